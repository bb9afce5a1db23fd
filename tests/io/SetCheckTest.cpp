/*
 * Tests checkSets against a small set under Quillon/ built in a temporary folder. Each row starts
 * from the clean set, rewrites or removes some files, and names the GUI files to check. Every run
 * also writes two textures. The row then compares the lines reported, the exit status and whether
 * a notice was given.
 */
#include "SetCheckTest.h"

#include "io/SetCheck.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Files = QList<std::pair<QString, QByteArray>>;

/// A clean set below Quillon/ whose textures are in textures/.
const Files cleanSet{
    {"Quillon/gui/m.yml", "gui: '[local]bg.png'\nx: -1\ny: -1\nwidth: 50\nhigh: 40\nbuttons:\n- m/b1\ntext:\n- m/t1\n"},
    {"Quillon/button/m/b1.yml",
     "url: '[local]a.png'\nurl2: '[local]a.png'\nx: 1\ny: 2\nwidth: 8\nhigh: 8\nasop: true\nto: 'm'\n"},
    {"Quillon/text/m/t1.yml", "x: 1\ny: 2\ntext:\n- 'hi'\n"},
};

// Makes the parent folders first, then writes the whole array. Because of the short-circuit order,
// the file is never opened if its folder cannot be made, and a short write counts as failure.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void SetCheckTest::findings_data()
{
    QTest::addColumn<Files>("changes");      // over the clean set; an empty text removes a file
    QTest::addColumn<QStringList>("checked"); // below the test folder
    QTest::addColumn<bool>("textures");       // whether a textures folder is given
    // In these rows, 0 means nothing was found. 1 means findings inside files that were read,
    // including files a GUI lists. 2 means a checked GUI file itself could not be read as one.
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QStringList>("lines");   // "{dir}" stands for the test folder

    const QStringList gui{"Quillon/gui/m.yml"};
    const QByteArray button = "url: '[local]a.png'\nx: 1\ny: 2\nwidth: 8\nhigh: 8\n";
    const QString b1 = QStringLiteral("Quillon/button/m/b1.yml");

    QTest::newRow("clean") << Files{} << gui << true << 0 << QStringList{};
    QTest::newRow("clean, textures unchecked") << Files{} << gui << false << 0 << QStringList{};
    QTest::newRow("wrong type") << Files{{b1, button + "asop: maybe\nx: 23a\n"}} << gui << true << 1
                                << QStringList{"button/m/b1.yml:7: 键“x”重复，以此处的值为准",
                                               "button/m/b1.yml:7: “x”应为数字，却是“23a”",
                                               "button/m/b1.yml:6: “asop”应为true或false，却是“maybe”"};
    QTest::newRow("out of range") << Files{{b1, "url: '[local]a.png'\nx: 1\ny: .nan\nwidth: 8\nhigh: 8\n"}} << gui
                                  << true << 1 << QStringList{"button/m/b1.yml:3: “y”的值“.nan”超出±1000000或不是有限数"};
    QTest::newRow("missing key") << Files{{"Quillon/text/m/t1.yml", "x: 1\ny: 2\n"}} << gui << true << 1
                                 << QStringList{"text/m/t1.yml: 缺少插件需要的键“text”"};
    QTest::newRow("a click action to no GUI") << Files{{b1, button + "to: 'shop'\n"}} << gui << true << 1
                                              << QStringList{"button/m/b1.yml:6: “to”指向的GUI“shop”不在Quillon目录的gui文件夹中"};
    QTest::newRow("unknown key") << Files{{b1, button + "colour: red\n"}} << gui << true << 1
                                 << QStringList{"button/m/b1.yml:6: 不认识的键“colour”，未保留"};
    QTest::newRow("missing texture") << Files{{b1, "url: '[local]gone.png'\nx: 1\ny: 2\nwidth: 8\nhigh: 8\n"}} << gui
                                     << true << 1 << QStringList{"button/m/b1.yml: 贴图缺失或无法解码：[local]gone.png"};
    // With no textures folder given, the missing texture goes unreported and the status stays 0.
    // The notice is then expected instead.
    QTest::newRow("missing texture, textures unchecked")
        << Files{{b1, "url: '[local]gone.png'\nx: 1\ny: 2\nwidth: 8\nhigh: 8\n"}} << gui << false << 0 << QStringList{};
    // An empty text removes b1.yml, so the reference in gui/m.yml no longer resolves. The expected
    // path in the message uses backslashes.
    QTest::newRow("a listed file missing") << Files{{b1, {}}} << gui << true << 1
                                           << QStringList{"button/m/b1.yml: 无法读取文件：button\\m\\b1.yml"};
    QTest::newRow("a listed file broken") << Files{{b1, "x: 'a\n"}} << gui << true << 1
                                          << QStringList{"button/m/b1.yml:1: 第4列格式有误：引号未闭合（文件在引号内结束）"};
    // A broken GUI file gives status 2, while the same kind of break in a file the GUI lists gave
    // 1 in the previous row.
    QTest::newRow("GUI file broken")
        << Files{{"Quillon/gui/m.yml", "buttons:\n\t- m/b1\n"}} << gui << true << 2
        << QStringList{"gui/m.yml:2: 第1列格式有误：缩进有误（制表符（Tab）不能用于缩进或键值之间）"};
    // A top-level sequence is not a mapping, so the GUI file is refused outright.
    QTest::newRow("GUI file no mapping") << Files{{"Quillon/gui/m.yml", "- a\n"}} << gui << true << 2
                                         << QStringList{"gui/m.yml:1: 不是键值形式的配置，未读取"};
    // Findings about a checked path itself name it in full, hence "{dir}". Findings inside the set
    // name files relative to Quillon/.
    QTest::newRow("missing GUI file") << Files{} << QStringList{"Quillon/gui/none.yml"} << true << 2
                                      << QStringList{"{dir}/Quillon/gui/none.yml: 文件不存在"};
    QTest::newRow("a folder") << Files{} << QStringList{"Quillon/gui"} << true << 2
                              << QStringList{"{dir}/Quillon/gui: 不是普通文件，未读取"};
    QTest::newRow("outside a gui folder") << Files{} << QStringList{b1} << true << 2
                                          << QStringList{"{dir}/" + b1 + ": 不在Quillon目录的gui文件夹中"};
    // m.yml is clean (0), none.yml is missing (2) and n.yml lacks "gui" (1), so the overall status
    // is 2. Lines come in the order the files were given.
    QTest::newRow("several files, the worst status wins")
        << Files{{"Quillon/gui/n.yml", "x: 1\ny: 1\nwidth: 1\nhigh: 1\n"}}
        << QStringList{"Quillon/gui/m.yml", "Quillon/gui/none.yml", "Quillon/gui/n.yml"} << true << 2
        << QStringList{"{dir}/Quillon/gui/none.yml: 文件不存在", "gui/n.yml: 缺少插件需要的键“gui”"};
}

void SetCheckTest::findings()
{
    QFETCH(Files, changes);
    QFETCH(QStringList, checked);
    QFETCH(bool, textures);
    QFETCH(int, exitStatus);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    for (const auto &[relative, bytes] : cleanSet)
        QVERIFY(write(root + relative, bytes));
    // Changes are applied after the whole clean set is written, so a row can overwrite or delete
    // any clean file.
    for (const auto &[relative, bytes] : changes) {
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(root + relative));
        else
            QVERIFY(write(root + relative, bytes));
    }
    // The textures folder and both images exist in every row. Only "gone.png" is ever missing, and
    // rows with textures false simply do not pass the folder.
    QVERIFY(QDir().mkpath(root + QStringLiteral("textures")));
    for (const char *name : {"textures/bg.png", "textures/a.png"})
        QVERIFY(QImage(QSize(8, 8), QImage::Format_RGB32).save(root + QString::fromLatin1(name)));

    QStringList files;
    for (const QString &file : checked)
        files << root + file;
    // An empty QString stands for no textures folder, which is the unchecked case.
    const SetCheckOutcome outcome = checkSets(files, textures ? root + QStringLiteral("textures/") : QString());
    // dir.path() has no trailing slash, so "{dir}/…" in a row expands to the same path as root
    // plus the relative name.
    lines.replaceInStrings(QStringLiteral("{dir}"), dir.path());
    QCOMPARE(outcome.lines, lines);
    QCOMPARE(outcome.exitStatus, exitStatus);
    // Said once, and only when textures went unchecked.
    QCOMPARE(outcome.notice.isEmpty(), textures || exitStatus == 2);
}
