/*
 * Checks that a ResolvedFolder, built from a path that is itself a symbolic link, tells which
 * paths resolve inside it, and that resolvesInside agrees when given the folder's real path. Each
 * row builds a fresh temporary tree with real files under set/sub and elsewhere. It adds links out
 * of set (to a file, to nothing, to a folder) and one back into it. The asked path is joined onto
 * the temporary folder unresolved, so every "..", link or missing part is left to the code under
 * test. Repeated queries check that an answer does not shift with what was asked before.
 */
#include "ResolvedPathTest.h"

#include "io/ResolvedPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

void ResolvedPathTest::folderHoldsPath_data()
{
    QTest::addColumn<QString>("path"); // below the temporary folder; "set" is the folder asked about
    QTest::addColumn<bool>("inside");
    QTest::newRow("file") << QStringLiteral("set/sub/a.yml") << true;
    QTest::newRow("missing file") << QStringLiteral("set/sub/none.yml") << true;
    QTest::newRow("missing folder") << QStringLiteral("set/none/deeper/a.yml") << true;
    // The ".." after sub lands on set itself, and the folder counts as holding itself.
    QTest::newRow("the folder itself") << QStringLiteral("set/sub/..") << true;
    QTest::newRow("file link leading out") << QStringLiteral("set/sub/out.yml") << false;
    // The link points at nothing.yml beside set, which does not exist; a link that resolves to
    // nothing is outside.
    QTest::newRow("dangling file link") << QStringLiteral("set/sub/dangling.yml") << false;
    QTest::newRow("folder link leading out") << QStringLiteral("set/away/a.yml") << false;
    // none.yml exists nowhere, but the folder part away already resolves to elsewhere, so the
    // answer is outside.
    QTest::newRow("missing file behind a link leading out") << QStringLiteral("set/away/none.yml") << false;
    QTest::newRow("folder link staying in") << QStringLiteral("set/near/a.yml") << true;
    // "link/.." is the parent of where the link leads, not the folder holding the link.
    QTest::newRow("climbing out of a link") << QStringLiteral("set/away/../a.yml") << false;
    // near leads to set/sub, its parent is set, and sub/a.yml below that is inside.
    QTest::newRow("climbing within") << QStringLiteral("set/near/../sub/a.yml") << true;
    QTest::newRow("climbing out") << QStringLiteral("set/../elsewhere/a.yml") << false;
}

void ResolvedPathTest::folderHoldsPath()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, path);
    QFETCH(bool, inside);
    // The temporary tree is removed when dir goes out of scope at the end of each row.
    const QTemporaryDir dir;
    const QDir base(dir.path());
    QVERIFY(base.mkpath(QStringLiteral("set/sub")) && base.mkpath(QStringLiteral("elsewhere")));
    // Opening for writing creates each file empty; QFile closes it when written is destroyed at
    // the end of each pass.
    for (const QString &file : {QStringLiteral("set/sub/a.yml"), QStringLiteral("elsewhere/a.yml"),
                                QStringLiteral("elsewhere/b.yml")}) {
        QFile written(base.filePath(file));
        QVERIFY(written.open(QIODevice::WriteOnly));
    }
    // QFile::link takes the target first and the link's name second.
    QVERIFY(QFile::link(base.filePath(QStringLiteral("elsewhere/b.yml")), base.filePath(QStringLiteral("set/sub/out.yml"))));
    QVERIFY(QFile::link(base.filePath(QStringLiteral("nothing.yml")), base.filePath(QStringLiteral("set/sub/dangling.yml"))));
    QVERIFY(QFile::link(base.filePath(QStringLiteral("elsewhere")), base.filePath(QStringLiteral("set/away"))));
    QVERIFY(QFile::link(base.filePath(QStringLiteral("set/sub")), base.filePath(QStringLiteral("set/near"))));

    // The folder is named through a link as well: both sides are resolved.
    QVERIFY(QFile::link(base.filePath(QStringLiteral("set")), base.filePath(QStringLiteral("linked"))));
    const ResolvedFolder folder(base.filePath(QStringLiteral("linked")));
    const QString asked = base.filePath(path);
    QCOMPARE(folder.holds(asked), inside);
    // Asked again once its folder is known, and after the neighbours in that folder.
    QCOMPARE(folder.holds(asked), inside);
    // The neighbours' answers are ignored; they only come between the earlier queries and the last
    // one.
    for (const QString &neighbour : {QStringLiteral("set/sub/a.yml"), QStringLiteral("set/away/a.yml")})
        folder.holds(base.filePath(neighbour));
    QCOMPARE(folder.holds(asked), inside);
    QCOMPARE(resolvesInside(asked, base.filePath(QStringLiteral("set"))), inside);
#else
    QSKIP("QFile::link makes shortcuts on Windows, not links");
#endif
}
