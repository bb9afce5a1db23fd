/*
 * Tests writeConfigFile and ConfigFileBatch against the real file system. A link planted at the
 * path or at a temporary name is replaced, never written through, and the old file's permission
 * bits survive a rewrite. A file already holding the bytes is not touched. A batch keeps each
 * replacement beside its old file until commit, which puts them in place together and returns the
 * paths it could not replace. Several checks depend on Unix links, inode numbers, FIFOs or the
 * Linux /proc folder and are skipped elsewhere.
 */
#include "ConfigFileTest.h"

#include "io/ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <sys/stat.h>

namespace {

// Reads a whole file, or returns the marker (missing) when it cannot be opened, so a failed open
// shows in a comparison instead of looking like empty bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// True only if the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The nine owner, group and other bits; the ReadUser-style flags QFile also reports are masked
// off, so comparisons see only the mode.
const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::WriteOther | QFile::ExeOther;

/// The names in a folder, hidden ones included.
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/// How many files this process holds open.
qsizetype openFileCount()
{
    // Each entry of /proc/self/fd is one open descriptor; this count is only compared with another
    // taken the same way, so only the difference matters.
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

QFile::Permissions modeOf(const QString &path)
{
    return QFile::permissions(path) & modeBits;
}

} // namespace

void ConfigFileTest::plantedLinkIsNotFollowed_data()
{
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<bool>("oldFile");

    // The name the temporary file once had, beside a file that exists or not yet.
    QTest::newRow("old temporary name, file replaced") << "menu.yml.part" << true;
    QTest::newRow("old temporary name, new file") << "menu.yml.part" << false;
    // The file itself: the link is replaced, not written through.
    QTest::newRow("the file itself") << "menu.yml" << false;
}

void ConfigFileTest::plantedLinkIsNotFollowed()
{
#ifndef Q_OS_UNIX
    QSKIP("planting links needs no privilege only on Unix");
#endif
    QFETCH(QString, linkName);
    QFETCH(bool, oldFile);

    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    QVERIFY(writeFile(victim, "precious"));
    // The victim gets mode 0600 so that a permission change passed through the link would show in
    // modeOf.
    QVERIFY(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner));
    const QString folder = dir.filePath(QStringLiteral("gui"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/menu.yml");
    if (oldFile)
        QVERIFY(writeFile(path, "old\r\n"));
    const QString link = folder + u'/' + linkName;
    QVERIFY(QFile::link(victim, link));

    QVERIFY(writeConfigFile(path, "new\r\n"));

    QCOMPARE(readFile(victim), QByteArray("precious"));
    QCOMPARE(modeOf(victim), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readFile(path), QByteArray("new\r\n"));
    QVERIFY(!QFileInfo(path).isSymLink());
    // Nothing left behind but the file and what was planted.
    QStringList expected{QStringLiteral("menu.yml")};
    // In the row whose link stands at menu.yml itself, the link has been replaced, so only
    // menu.yml is expected.
    if (link != path)
        expected << linkName;
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name),
             expected);
}

void ConfigFileTest::permissions_data()
{
    QTest::addColumn<int>("oldMode"); // octal; -1: no old file

    QTest::newRow("new file: as any new file") << -1;
    QTest::newRow("0640 stays") << 0640;
    QTest::newRow("0600 stays") << 0600;
    QTest::newRow("0666 stays, whatever the umask") << 0666;
    QTest::newRow("0604 stays") << 0604;
}

void ConfigFileTest::permissions()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows keeps only a read-only mark");
#endif
    QFETCH(int, oldMode);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("menu.yml"));
    QFile::Permissions expected;
    if (oldMode < 0) {
        // What the system gives any new file here.
        const QString plain = dir.filePath(QStringLiteral("plain"));
        QVERIFY(writeFile(plain, "x"));
        expected = modeOf(plain);
        // If new files already get 0600, a writer that forced 0600 would pass as well, so the row
        // would prove nothing.
        if (expected == (QFile::ReadOwner | QFile::WriteOwner))
            QSKIP("the umask keeps every new file to its owner: nothing to tell apart");
    } else {
        QVERIFY(writeFile(path, "old\r\n"));
        const QFile::Permissions bits[] = {QFile::ExeOther,  QFile::WriteOther, QFile::ReadOther,
                                           QFile::ExeGroup,  QFile::WriteGroup, QFile::ReadGroup,
                                           QFile::ExeOwner,  QFile::WriteOwner, QFile::ReadOwner};
        // Bit n of the octal mode maps to bits[n], other-execute first: 0640 sets bits 8, 7 and 5,
        // giving ReadOwner, WriteOwner and ReadGroup.
        for (int bit = 0; bit < 9; ++bit) {
            if (oldMode & (1 << bit))
                expected |= bits[bit];
        }
        QVERIFY(QFile::setPermissions(path, expected));
        // Confirms the mode really took before the rewrite, so a mismatch below belongs to
        // writeConfigFile.
        QCOMPARE(modeOf(path), expected);
    }

    QVERIFY(writeConfigFile(path, "new\r\n"));
    QCOMPARE(readFile(path), QByteArray("new\r\n"));
    QCOMPARE(modeOf(path), expected);
}

void ConfigFileTest::fileHoldingTheBytesIsLeftAlone_data()
{
    QTest::addColumn<QString>("place"); // what stands at the path
    QTest::addColumn<bool>("leftAlone");

    QTest::newRow("the same bytes") << "same" << true;
    // The bytes differ but the length is the same, so a size check alone would not pass this row.
    QTest::newRow("other bytes of the same length") << "other" << false;
    // A link to the same bytes is still replaced by a plain file, and lstat sees the link's own
    // inode, so the inode changes.
    QTest::newRow("a link to the same bytes") << "link" << false;
}

void ConfigFileTest::fileHoldingTheBytesIsLeftAlone()
{
#ifndef Q_OS_UNIX
    QSKIP("inode numbers tell a replaced file only on Unix");
#else
    QFETCH(QString, place);
    QFETCH(bool, leftAlone);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("menu.yml"));
    const QByteArray bytes("x: 1\r\n");
    if (place == u"link") {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("elsewhere.yml")), bytes));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.yml")), path));
    } else {
        QVERIFY(writeFile(path, place == u"same" ? bytes : QByteArray("x: 2\r\n")));
    }
    struct stat before;
    // lstat rather than stat, so a link is measured as itself and not as its target.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);

    QVERIFY(writeConfigFile(path, bytes));
    struct stat after;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    // An unchanged inode means the file was left in place; a replacement by rename gives the path
    // a new inode.
    QCOMPARE(after.st_ino == before.st_ino, leftAlone);
    QCOMPARE(readFile(path), bytes);
    QVERIFY(!QFileInfo(path).isSymLink());
#endif
}

void ConfigFileTest::batchReplacesTheOldFilesTogetherAtCommit()
{
#ifndef Q_OS_LINUX
    QSKIP("counts the open files in /proc");
#else
    QTemporaryDir dir;
    const QString replaced = dir.filePath(QStringLiteral("a.yml"));
    const QString fresh = dir.filePath(QStringLiteral("b.yml"));
    const QString unchanged = dir.filePath(QStringLiteral("c.yml"));
    QVERIFY(writeFile(replaced, "old\r\n"));
    QVERIFY(writeFile(unchanged, "same\r\n"));
    // Lets any pending pool work finish, so that the count before is taken in the same quiet state
    // as the count after.
    QThreadPool::globalInstance()->waitForDone();
    const qsizetype openBefore = openFileCount();
    {
        ConfigFileBatch batch;
        QVERIFY(batch.write(replaced, "new\r\n"));
        QVERIFY(batch.write(fresh, "fresh\r\n"));
        QVERIFY(batch.write(unchanged, "same\r\n"));
        // A new file is there at once; the old one stays until the commit, its
        // replacement waiting beside it.
        QCOMPARE(readFile(fresh), QByteArray("fresh\r\n"));
        QCOMPARE(readFile(replaced), QByteArray("old\r\n"));
        // Four names: a.yml, b.yml, c.yml and one pending replacement beside a.yml; c.yml was
        // given the bytes it already holds, so it gets none.
        QCOMPARE(namesIn(dir.path()).size(), 4);

        // An empty list means every pending file was put in place.
        QCOMPARE(batch.commit(dir.path()), QStringList());
        QCOMPARE(readFile(replaced), QByteArray("new\r\n"));
        QCOMPARE(readFile(unchanged), QByteArray("same\r\n"));
        QCOMPARE(namesIn(dir.path()), (QStringList{QStringLiteral("a.yml"), QStringLiteral("b.yml"), QStringLiteral("c.yml")}));
    }
    // The old file, held open through its replacement, is let go.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(openFileCount(), openBefore);
#endif
}

void ConfigFileTest::droppedBatchLeavesTheOldFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.yml"));
    QVERIFY(writeFile(path, "old\r\n"));
    {
        ConfigFileBatch batch;
        QVERIFY(batch.write(path, "new\r\n"));
    }
    // Without a commit the pending replacement is discarded: the old bytes stay and no extra file
    // remains.
    QCOMPARE(readFile(path), QByteArray("old\r\n"));
    QCOMPARE(namesIn(dir.path()), QStringList{QStringLiteral("a.yml")});
}

void ConfigFileTest::batchNamesTheFileItCouldNotReplace_data()
{
    QTest::addColumn<QString>("takenBy");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("a folder: stays") << "folder" << false;
    // Opened to be held through the rename, a FIFO must not stop the commit.
    QTest::newRow("a FIFO: replaced") << "fifo" << true;
}

void ConfigFileTest::batchNamesTheFileItCouldNotReplace()
{
#ifndef Q_OS_UNIX
    QSKIP("nothing waits for the commit elsewhere");
#else
    QFETCH(QString, takenBy);
    QFETCH(bool, replaced);

    QTemporaryDir dir;
    const QString taken = dir.filePath(QStringLiteral("a.yml"));
    const QString other = dir.filePath(QStringLiteral("b.yml"));
    QVERIFY(writeFile(taken, "old\r\n"));
    QVERIFY(writeFile(other, "old\r\n"));
    ConfigFileBatch batch;
    QVERIFY(batch.write(taken, "new\r\n"));
    QVERIFY(batch.write(other, "new\r\n"));
    // Between the write and the commit something else takes the file's place.
    QVERIFY(QFile::remove(taken));
    if (takenBy == u"folder")
        QVERIFY(QDir().mkdir(taken));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(taken).constData(), 0600), 0);

    // Only the folder row names a.yml as not replaced; b.yml is replaced in both rows.
    QCOMPARE(batch.commit(dir.path()), replaced ? QStringList() : QStringList{taken});
    if (replaced)
        QCOMPARE(readFile(taken), QByteArray("new\r\n"));
    else
        QVERIFY(QFileInfo(taken).isDir());
    QCOMPARE(readFile(other), QByteArray("new\r\n"));
    QCOMPARE(namesIn(dir.path()), (QStringList{QStringLiteral("a.yml"), QStringLiteral("b.yml")}));
#endif
}
