/*
 * Tests readRegularFile and checkRegularFile against real files made in a new QTemporaryDir for
 * each row, which removes them when the row ends. readWholeOrRefused writes a file of the row's
 * size, then checks the refusal kind and the bytes handed back, and also reads the folder itself.
 * regularAsQtTells builds a file, a folder and three symbolic links, and requires checkRegularFile
 * to agree with QFileInfo::isFile.
 */
#include "RegularFileTest.h"

#include "io/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Refusal = RegularFileBytes::Refusal;

void RegularFileTest::readWholeOrRefused_data()
{
    QTest::addColumn<qint64>("size"); // -1: no file
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<int>("refusal");
    QTest::newRow("empty") << qint64(0) << qint64(16) << int(Refusal::None);
    // 4 << 20 is 4 MiB.
    QTest::newRow("small") << qint64(5) << qint64(4 << 20) << int(Refusal::None);
    QTest::newRow("larger than a read at once") << qint64(300'000) << qint64(4 << 20) << int(Refusal::None);
    // The bound is inclusive: exactly 70,000 bytes pass a bound of 70,000, while 70,001 are
    // TooLarge.
    QTest::newRow("exactly the bound") << qint64(70'000) << qint64(70'000) << int(Refusal::None);
    QTest::newRow("one byte past the bound") << qint64(70'001) << qint64(70'000) << int(Refusal::TooLarge);
    QTest::newRow("missing") << qint64(-1) << qint64(16) << int(Refusal::Missing);
}

void RegularFileTest::readWholeOrRefused()
{
    QFETCH(qint64, size);
    QFETCH(qint64, bound);
    QFETCH(int, refusal);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.yml"));
    QByteArray bytes;
    // Cycling a to z makes the content depend on position, so bytes read out of order or repeated
    // would not compare equal.
    for (qint64 i = 0; i < size; ++i)
        bytes.append(char('a' + i % 26));
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), size);
    }
    const RegularFileBytes read = readRegularFile(path, bound);
    QCOMPARE(int(read.refusal), refusal);
    // Any refusal must come with empty bytes rather than a partial read.
    QCOMPARE(read.bytes, refusal == int(Refusal::None) ? bytes : QByteArray());
    // Whatever the row, the folder itself is refused as NotRegular.
    QCOMPARE(int(readRegularFile(dir.path(), bound).refusal), int(Refusal::NotRegular));
}

void RegularFileTest::regularAsQtTells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("regular");
    QTest::newRow("a file") << "file.yml" << true;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("nothing") << "missing.yml" << false;
    QTest::newRow("a link to a file") << "link.yml" << true;
    QTest::newRow("a link to a folder") << "folderlink" << false;
    QTest::newRow("a link to nothing") << "dangling.yml" << false;
}

void RegularFileTest::regularAsQtTells()
{
    QFETCH(QString, name);
    QFETCH(bool, regular);
    const QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file.yml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Links are made to the file, the folder and gone.yml, which is never created, so dangling.yml
    // points at nothing.
    QFile::link(dir.filePath(QStringLiteral("file.yml")), dir.filePath(QStringLiteral("link.yml")));
    QFile::link(dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral("folderlink")));
    QFile::link(dir.filePath(QStringLiteral("gone.yml")), dir.filePath(QStringLiteral("dangling.yml")));

    const QString path = dir.filePath(name);
    // Links are followed, so a link counts as regular exactly when its target is a file, as
    // QFileInfo::isFile reports; file.yml is empty, far under the 1 << 20 bound.
    QCOMPARE(checkRegularFile(path, 1 << 20) == FileCheck::Regular, regular);
    QCOMPARE(QFileInfo(path).isFile(), regular);
}
