/*
 * Tests ConfigurationWriter from composition to files. Buttons, images and texts are written into
 * a save folder as one YAML file per element, along with hover-text files and a GUI file listing
 * them. File names come from a fixed seed, so the paths are known in advance. WriterRun holds the
 * folder, the composition, scripted prompts and the collected report lines. The tests compare
 * bytes, report lines and the references stored back into each bag, and check how a second save,
 * planted links, unencodable characters and failing writes are handled. A few checks call
 * writeConfigFile and the pause helpers directly.
 */
#include "ConfigWriterTest.h"

#include "document/Random.h"
#include "io/ConfigFile.h"
#include "io/ConfigurationWriter.h"
#include "io/OpenedSetFiles.h"
#include "support/BagOf.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// What the seed draws, in order: a stem number (0..9999), the two halves of a button id
// (100..1000, 10086..1008611), then stem numbers again. Each component draws its stem
// number first, a button then its id; a text draws its stem number.
constexpr quint32 seed = 7;
// The draws of seed 7 in turn: stem1 for the first element, the id for a first button, then stem4,
// stem5 and stem6 for later elements. Any change in draw order shifts every expected path.
const QString stem1 = QStringLiteral("7345");
const QString buttonId = QStringLiteral("663187063");
const QString stem4 = QStringLiteral("4645");
const QString stem5 = QStringLiteral("7784");
const QString stem6 = QStringLiteral("8801");

// Background path with a backslash, x and y of -1, width 88 and height 83.5; guiHeadLines shows
// them written out with the backslash turned to /.
const GuiSettingsTexts guiSettings{QStringLiteral("[local]gui\\bg.png"), QStringLiteral("-1"), QStringLiteral("-1"),
                                   QStringLiteral("88"), QStringLiteral("83.5")};

// Turns key/value pairs into a bag's text through bagOf, the form AttributeBag is built from.
QString bagText(std::initializer_list<std::pair<const char *, QString>> values)
{
    return bagOf(values).text();
}

/// The lines, each ended with CR LF, the random parts filled in.
QByteArray crlf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    // Only stem1, the id, stem4 and stem5 are filled in; stem6 is inserted by hand where a test
    // needs it.
    text.replace(QStringLiteral("{r}"), stem1).replace(QStringLiteral("{id}"), buttonId);
    text.replace(QStringLiteral("{r4}"), stem4).replace(QStringLiteral("{r5}"), stem5);
    return text.toUtf8();
}

/// The same without the CR LF after the last line.
QByteArray crlfOpenEnd(const QStringList &lines)
{
    // Used for element files whose last line is a hover-text reference, which the writer leaves
    // without a CR LF.
    return crlf(lines).chopped(2);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

#ifdef Q_OS_UNIX
/// While it lives, no file of this process can grow past a few bytes: a write beyond
/// fails as on a full disk, even for a user whom permissions do not stop.
class WritesFail
{
public:
    WritesFail()
    {
        // SIGXFSZ is ignored so that going past the size limit makes the write fail with an error
        // instead of ending the process; the 4-byte soft limit lies below the 13 bytes written
        // under it.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit small = m_limit;
        small.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~WritesFail()
    {
        // The limit is lifted before the default SIGXFSZ action returns, so no write in between
        // can end the process.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};
#endif

/// A composition, a Quillon folder and a writer whose reports are collected.
struct WriterRun
{
    WriterRun() { QDir().mkpath(saveFolder()); }

    QString saveFolder() const { return dir.filePath(QStringLiteral("Quillon")) + u'/'; }
    // Maps a backslash-separated relative path, as the writer's reports give it, to its place
    // under the save folder.
    QString path(const QString &relative) const { return configFilePath(saveFolder(), relative); }
    QByteArray file(const QString &relative) const { return readFile(path(relative)); }

    // Adds a component at (8, 8) with no picture and returns the index the composition gives it,
    // which bag() and the composition accessors take.
    int component(const QString &bag, QSize pixels = {64, 32})
    {
        return composition.addComponent({AttributeBag(bag), QRect(QPoint(8, 8), pixels), QImage()});
    }
    int text(const QString &bag, const QString &caption)
    {
        return composition.addText({AttributeBag(bag), caption, QRect(8, 8, 16, 16)});
    }
    QString bag(int index, const char *key) const
    {
        return bagGet(composition.component(index).bag, QString::fromUtf8(key));
    }

    // Each save builds a fresh writer over the same composition, prompts and random source, so a
    // second save continues the draws and sees what the first stored in the bags.
    WriteOutcome save(ExportEncoding encoding = ExportEncoding::Utf8, const QString &guiName = QStringLiteral("menu"),
                      int pauseMilliseconds = 0)
    {
        ConfigurationWriter writer(
            composition, prompts, random, [this](const QString &line) { reports << line; }, pauseMilliseconds);
        return writer.write({saveFolder(), guiName, encoding}, guiSettings);
    }

    /// Every file below the save folder, relative, sorted.
    QStringList files() const
    {
        QStringList found;
        // Paths come back with / separators, so tests that build the expected list from backslash
        // paths convert them first.
        QDirIterator it(saveFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(saveFolder()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

    QTemporaryDir dir;
    Composition composition;
    ScriptedPrompts prompts;
    Random random{seed};
    QStringList reports;
};

// Its backslash stays as written in element files, as buttonHead shows.
const QString buttonUrl = QStringLiteral("[local]gui\\b.png");

} // namespace

void ConfigWriterTest::elementFiles_data()
{
    QTest::addColumn<bool>("isText");
    QTest::addColumn<QString>("bag");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("hoverFile");
    QTest::addColumn<QByteArray>("hoverExpected");

    // The lines every button file starts with: the generator comment, the id drawn from the seed,
    // the name and the url.
    const QStringList buttonHead{"#此组件由Tarnel生成", "id: {id}", "", "name: '开始'", "", "url: '[local]gui\\b.png'"};
    const QStringList buttonPlace{"", "x: 10", "y: -1", "", "width: 32", "high: 16"};

    // A button without url2 gets url2 equal to its url, and width and height are half its 64 × 32
    // pixels.
    QTest::newRow("button without url2 or actions")
        << false << bagText({{"url", buttonUrl}, {"type", "bt"}, {"x", "10"}, {"y", "-1"}, {"name", "开始"}})
        << QSize(64, 32) << QString() << "button\\menu\\1_{r}.yml"
        << crlf(buttonHead + QStringList{"url2: '[local]gui\\b.png'"} + buttonPlace) << QString() << QByteArray();

    // Commands: a blank line between two is kept, the piece after the last break is not.
    QTest::newRow("button with url2, commands, asop, close and to")
        << false
        << bagText({{"url", buttonUrl}, {"type", "bt"}, {"x", "10"}, {"y", "-1"}, {"name", "开始"},
                    {"url2", "[local]gui\\b2.png"}, {"command", "say hi\\n\\\\n\\say bye\\n\\"}, {"asop", "true"},
                    {"close", "false"}, {"to", "shop"}})
        << QSize(64, 32) << QString() << "button\\menu\\1_{r}.yml"
        << crlf(buttonHead + QStringList{"url2: '[local]gui\\b2.png'"} + buttonPlace
                + QStringList{"", "commands:", "- 'say hi'", "- ''", "- 'say bye'", "", "asop: true", "",
                              "close: false", "", "to: 'shop'"})
        << QString() << QByteArray();

    QTest::newRow("button with close only and a hover text")
        << false
        << bagText({{"url", buttonUrl}, {"type", "bt"}, {"x", "10"}, {"y", "-1"}, {"name", "开始"},
                    {"close", "true"}, {"hovertext", "§a绿色\\n\\第二行"}})
        << QSize(64, 32) << QString() << "button\\menu\\1_{r}.yml"
        << crlfOpenEnd(buttonHead + QStringList{"url2: '[local]gui\\b.png'"} + buttonPlace
                       + QStringList{"", "close: true", "", "hovertext: 'hovertext/menu/button/1_{r}'"})
        << "text\\hovertext\\menu\\button\\1_{r}.yml"
        << crlf({"#此hovertext由Tarnel生成", "text:", "- '§a绿色'", "- '第二行'"});

    // Width and height are half the pixel size, and xshow and yshow repeat them: 175 × 64 pixels
    // gives 87.5 and 32.
    QTest::newRow("image of 175 x 64 pixels")
        << false << bagText({{"url", "[local]gui\\i.png"}, {"type", "img"}, {"x", "3"}, {"y", "4"}}) << QSize(175, 64)
        << QString() << "image\\menu\\1_{r}.yml"
        << crlf({"#此组件由Tarnel生成", "image: '[local]gui\\i.png'", "", "x: 3", "y: 4", "", "width: 87.5",
                 "high: 32", "", "xshow: 87.5", "yshow: 32"})
        << QString() << QByteArray();

    QTest::newRow("image with a hover text")
        << false << bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "-1"}, {"y", "-1"}, {"hovertext", "看"}})
        << QSize(2, 2) << QString() << "image\\menu\\1_{r}.yml"
        << crlfOpenEnd({"#此组件由Tarnel生成", "image: '[local]i.png'", "", "x: -1", "y: -1", "", "width: 1", "high: 1",
                        "", "xshow: 1", "yshow: 1", "", "hovertext: 'hovertext/menu/image/1_{r}'"})
        << "text\\hovertext\\menu\\image\\1_{r}.yml" << crlf({"#此hovertext由Tarnel生成", "text:", "- '看'"});

    // Each CR LF in the caption starts a new list item; the empty middle line stays as '', and the
    // trailing break adds nothing.
    QTest::newRow("text of several lines")
        << true << bagText({{"id", "1"}, {"x", "5"}, {"y", "6.5"}}) << QSize() << "第一行\r\n\r\nlast\r\n"
        << "text\\menu\\1_{r}.yml" << crlf({"#此文本组件由Tarnel生成", "x: 5", "y: 6.5", "text:", "- '第一行'", "- ''", "- 'last'"})
        << QString() << QByteArray();

    QTest::newRow("text with a hover text")
        << true << bagText({{"id", "1"}, {"x", "5"}, {"y", "6"}, {"hovertext", "a\\n\\b"}}) << QSize() << "标题"
        << "text\\menu\\1_{r}.yml"
        << crlfOpenEnd({"#此文本组件由Tarnel生成", "x: 5", "y: 6", "text:", "- '标题'", "",
                        "hovertext: 'hovertext/menu/text/1_{r}'"})
        << "text\\hovertext\\menu\\text\\1_{r}.yml" << crlf({"#此hovertext由Tarnel生成", "text:", "- 'a'", "- 'b'"});

    // YAML's own escape inside '…'; nothing else changes, colons included.
    QTest::newRow("single quotes doubled")
        << false
        << bagText({{"url", "[local]it's.png"}, {"type", "bt"}, {"x", "0"}, {"y", "0"}, {"name", "Steve's: menu"},
                    {"command", "say 'hi'"}, {"to", "a'b"}, {"hovertext", "don't"}})
        << QSize(2, 2) << QString() << "button\\menu\\1_{r}.yml"
        << crlfOpenEnd({"#此组件由Tarnel生成", "id: {id}", "", "name: 'Steve''s: menu'", "", "url: '[local]it''s.png'",
                        "url2: '[local]it''s.png'", "", "x: 0", "y: 0", "", "width: 1", "high: 1", "", "commands:",
                        "- 'say ''hi'''", "", "to: 'a''b'", "", "hovertext: 'hovertext/menu/button/1_{r}'"})
        << "text\\hovertext\\menu\\button\\1_{r}.yml" << crlf({"#此hovertext由Tarnel生成", "text:", "- 'don''t'"});
}

void ConfigWriterTest::elementFiles()
{
    QFETCH(bool, isText);
    QFETCH(QString, bag);
    QFETCH(QSize, pixels);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QFETCH(QByteArray, expected);
    QFETCH(QString, hoverFile);
    QFETCH(QByteArray, hoverExpected);

    WriterRun run;
    if (isText)
        run.text(bag, caption);
    else
        run.component(bag, pixels);
    // failedFiles counts files that could not be written; zero means the element's files and the
    // GUI file all went out.
    const WriteOutcome outcome = run.save();
    QCOMPARE(outcome.failedFiles, 0);

    // Only stem1 appears in file names here, since each row has a single element drawing one stem.
    const auto filled = [](QString relative) { return relative.replace(QStringLiteral("{r}"), stem1); };
    QCOMPARE(run.file(filled(file)), expected);
    // Besides the element file and any hover file, the only file written is the GUI file.
    QStringList written{filled(file), QStringLiteral("gui\\menu.yml")};
    if (!hoverFile.isEmpty()) {
        QCOMPARE(run.file(filled(hoverFile)), hoverExpected);
        written << filled(hoverFile);
    }
    for (QString &relative : written)
        relative.replace(u'\\', u'/');
    written.sort();
    QCOMPARE(run.files(), written);

    // The bag records where the files went.
    const AttributeBag stored = isText ? run.composition.text(1).bag : run.composition.component(1).bag;
    QCOMPARE(bagGet(stored, u"src"), QStringLiteral("menu/1_") + stem1);
    const QString hoverReference = filled(hoverFile).mid(5).chopped(4).replace(u'\\', u'/');
    QCOMPARE(bagGet(stored, u"src_hovertext"), hoverReference);
}

namespace {

const QStringList guiHeadLines{"#此GUI由Tarnel生成", "gui: '[local]gui/bg.png'", "", "x: -1", "y: -1", "", "width: 88",
                               "high: 83.5", "", "xshow: 88", "yshow: 83.5", ""};

enum Elements { ButtonImageText, ButtonAndImage, NoElements, OneImage };

} // namespace

void ConfigWriterTest::guiFile_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("guiName");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("summary");

    // Each list names an element by the src stored in its bag; the image got stem4 and the text
    // stem5 because the button drew stem1 and its id first.
    QTest::newRow("buttons, images and texts")
        << int(ButtonImageText) << "menu" << "gui/menu.yml"
        << crlf(guiHeadLines + QStringList{"", "buttons:", "- menu/1_{r}", "", "image:", "- menu/1_{r4}", "", "text:",
                                           "- menu/1_{r5}"})
        << "共生成3个组件，成功3个，失败0个";
    QTest::newRow("buttons and images only")
        << int(ButtonAndImage) << "menu" << "gui/menu.yml"
        << crlf(guiHeadLines + QStringList{"", "buttons:", "- menu/1_{r}", "", "image:", "- menu/1_{r4}"})
        << "共生成2个组件，成功2个，失败0个";
    QTest::newRow("no components") << int(NoElements) << "menu" << "gui/menu.yml" << crlf(guiHeadLines)
                                   << "共生成0个组件，成功0个，失败0个";
    // The backslash keeps its meaning in paths and becomes "/" in the GUI file.
    QTest::newRow("name with a backslash")
        << int(OneImage) << "sub\\menu" << "gui/sub/menu.yml"
        << crlf(guiHeadLines + QStringList{"", "image:", "- sub/menu/1_{r}"}) << "共生成1个组件，成功1个，失败0个";
}

void ConfigWriterTest::guiFile()
{
    QFETCH(int, elements);
    QFETCH(QString, guiName);
    QFETCH(QString, file);
    QFETCH(QByteArray, expected);
    QFETCH(QString, summary);

    WriterRun run;
    const QString image = bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}});
    if (elements == ButtonImageText || elements == ButtonAndImage) {
        run.component(bagText({{"url", buttonUrl}, {"type", "bt"}, {"x", "1"}, {"y", "2"}}));
        run.component(image);
    }
    if (elements == ButtonImageText)
        run.text(bagText({{"id", "1"}, {"x", "1"}, {"y", "2"}}), QStringLiteral("字"));
    if (elements == OneImage)
        run.component(image);

    // The report's last line totals the components made, succeeded and failed.
    run.save(ExportEncoding::Utf8, guiName);
    QCOMPARE(readFile(run.saveFolder() + file), expected);
    QCOMPARE(run.reports.last(), summary);
    if (elements == OneImage) {
        QVERIFY(QFile::exists(run.saveFolder() + QStringLiteral("image/sub/menu/1_") + stem1 + QStringLiteral(".yml")));
        // The bag keeps the backslash in src, while the GUI file lists sub/menu; only the file
        // path splits on it.
        QCOMPARE(run.bag(1, "src"), QStringLiteral("sub\\menu/1_") + stem1);
    }
}

void ConfigWriterTest::reportLines()
{
    WriterRun run;
    run.component(bagText({{"url", buttonUrl}, {"type", "bt"}, {"x", "1"}, {"y", "2"}, {"hovertext", "h"}}));
    run.component(bagText({{"url", "[local]x.png"}, {"type", "other"}})); // neither kind: skipped silently
    // The skipped component still takes a draw: the image gets stem5 and the text stem6, not stem4
    // and stem5 as in guiFile, and the image is reported with ID 3, its place among all
    // components.
    run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}}));
    run.text(bagText({{"id", "1"}, {"x", "1"}, {"y", "2"}, {"hovertext", "h"}}), QStringLiteral("字"));
    run.save();

    const QStringList expected{
        "生成GUI基础配置...",
        "开始保存第1个按钮(ID:1)",
        "设置按钮ID：1",
        "生成按钮基础配置",
        "生成按钮悬浮文字",
        "写出文本悬浮文字：text\\hovertext\\menu\\button\\1_" + stem1 + ".yml",
        "写出按钮配置文件：button\\menu\\1_" + stem1 + ".yml",
        "第1个按钮保存正常",
        "开始保存第1个图片(ID:3)",
        "生成图片基础配置",
        "写出图片配置文件：image\\menu\\1_" + stem5 + ".yml",
        "第1个图片保存正常",
        "开始保存第1个文本(ID:1)",
        "写出文本悬浮文字：text\\hovertext\\menu\\text\\1_" + stem6 + ".yml",
        "写出文本配置文件：text\\menu\\1_" + stem6 + ".yml",
        "第1个文本保存正常",
        "组件保存完毕",
        "开始生成GUI配置路径",
        "创建目录：gui",
        "写出GUI配置：buttons",
        "写出GUI配置：image",
        "写出GUI配置：text",
        "写出GUI文件：gui\\menu.yml",
        "GUI保存正常",
        "已全部保存完毕",
        "共生成3个组件，成功3个，失败0个",
    };
    QCOMPARE(run.reports, expected);
}

void ConfigWriterTest::encodings_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("expected");

    // "#此hovertext由Tarnel生成", "text:", "- '中文'", each with CR LF.
    const QByteArray gbk = QByteArray::fromHex(
        "23b4cb686f76657274657874d3c95461726e656cc9fab3c90d0a746578743a0d0a2d2027d6d0cec4270d0a");
    const QByteArray utf8 = QByteArray::fromHex("23e6ada4686f76657274657874e794b15461726e656ce7949fe688900d0a746578743a0d0a2d"
                                                "2027e4b8ade69687270d0a");
    QTest::newRow("ANSI") << int(ExportEncoding::Ansi) << gbk;
    QTest::newRow("UTF8 without a byte-order mark") << int(ExportEncoding::Utf8) << utf8;
    // NotChosen must write the very bytes that ANSI writes.
    QTest::newRow("no choice is ANSI") << int(ExportEncoding::NotChosen) << gbk;
}

void ConfigWriterTest::encodings()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, expected);

    WriterRun run;
    run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}, {"hovertext", "中文"}}));
    const WriteOutcome outcome = run.save(ExportEncoding(encoding));
    QCOMPARE(outcome.failedFiles, 0);
    // Only the hover-text file carries the non-ASCII text, so its bytes show which encoding was
    // used.
    QCOMPARE(run.file(QStringLiteral("text\\hovertext\\menu\\image\\1_") + stem1 + QStringLiteral(".yml")), expected);
}

void ConfigWriterTest::unencodableCharacterFailsItsFile()
{
    WriterRun run;
    run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}, {"hovertext", "a😀b😀"}}));
    const WriteOutcome outcome = run.save(ExportEncoding::Ansi);

    const QString hoverFile = QStringLiteral("text\\hovertext\\menu\\image\\1_") + stem1 + QStringLiteral(".yml");
    // Under ANSI each character that cannot be encoded is written as ?, and the file is still
    // written.
    QVERIFY(run.file(hoverFile).endsWith("- 'a?b?'\r\n"));
    QVERIFY(run.reports.contains(hoverFile + QStringLiteral(" 含ANSI无法保存的字符“😀”，已写为?，可改用UTF8保存")));
    // The file counts as failed: the image's success line is missing, the GUI file still reports
    // success, and the totals give 0 succeeded and 1 failed.
    QVERIFY(!run.reports.contains(QStringLiteral("第1个图片保存正常")));
    QVERIFY(run.reports.contains(QStringLiteral("GUI保存正常")));
    QCOMPARE(run.reports.mid(run.reports.size() - 2),
             QStringList({"保存未完成:1个文件写出失败", "共生成1个组件，成功0个，失败1个"}));
    QCOMPARE(outcome.failedFiles, 1);
    QCOMPARE(ConfigurationWriter::completionMessage(outcome), QStringLiteral("保存未完成:1个文件写出失败"));
}

void ConfigWriterTest::secondSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("removeImageFile");
    QTest::addColumn<bool>("sameButtonFiles");
    QTest::addColumn<bool>("sameImageFile");
    QTest::addColumn<int>("fileCount");

    // The first save writes four files: button, its hover text, image and GUI. Cancel adds a
    // second button, hover and image file, making seven. OK keeps four, and an image file removed
    // by hand is written anew under a new name.
    QTest::newRow("OK rewrites the same files") << int(Prompts::Answer::Ok) << false << true << true << 4;
    QTest::newRow("Cancel writes a second set") << int(Prompts::Answer::Cancel) << false << false << false << 7;
    QTest::newRow("OK with a recorded file gone") << int(Prompts::Answer::Ok) << true << true << false << 4;
}

void ConfigWriterTest::secondSave()
{
    QFETCH(int, answer);
    QFETCH(bool, removeImageFile);
    QFETCH(bool, sameButtonFiles);
    QFETCH(bool, sameImageFile);
    QFETCH(int, fileCount);

    WriterRun run;
    run.component(bagText({{"url", buttonUrl}, {"type", "bt"}, {"x", "1"}, {"y", "2"}, {"hovertext", "h"}}));
    run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}}));
    run.save();
    QVERIFY(run.prompts.asked.isEmpty()); // nothing recorded yet, nothing to ask
    const QStringList firstFiles = run.files();
    const QString buttonSrc = run.bag(1, "src");
    const QString hoverSrc = run.bag(1, "src_hovertext");
    const QString imageSrc = run.bag(2, "src");
    if (removeImageFile)
        QVERIFY(QFile::remove(run.path(QStringLiteral("image\\") + imageSrc + QStringLiteral(".yml"))));

    run.prompts.messageAnswers << Prompts::Answer(answer);
    run.reports.clear();
    // The second save finds the src references in the bags and asks whether to overwrite them; the
    // scripted answer decides.
    run.save();

    // Asked once per save, however many components carry a reference.
    QCOMPARE(run.prompts.asked.size(), 1);
    QCOMPARE(run.prompts.asked[0].title, QStringLiteral("小问题╮(￣▽￣\")╭"));
    QCOMPARE(run.prompts.asked[0].text,
             QStringLiteral("您使用了外部配置，或已保存过一次，点击确定覆盖原有配置，点击取消创建新配置"));
    QCOMPARE(run.prompts.asked[0].buttons, Prompts::Buttons::OkCancel);
    // The choice taken is reported as the second line of the save.
    QCOMPARE(run.reports.at(1), answer == int(Prompts::Answer::Ok) ? QStringLiteral("覆盖原有配置")
                                                                    : QStringLiteral("创建新配置"));

    QCOMPARE(run.bag(1, "src") == buttonSrc, sameButtonFiles);
    QCOMPARE(run.bag(1, "src_hovertext") == hoverSrc, sameButtonFiles);
    QCOMPARE(run.bag(2, "src") == imageSrc, sameImageFile);
    if (sameButtonFiles)
        QVERIFY(run.reports.contains(QStringLiteral("写出文本配置文件：button\\") + buttonSrc + QStringLiteral(".yml")));
    const QStringList files = run.files();
    QCOMPARE(files.size(), fileCount);
    // Every file of the first save is still there, except the image file this row removed itself.
    for (const QString &first : firstFiles)
        QVERIFY2(files.contains(first) || (removeImageFile && first.startsWith(QStringLiteral("image/"))), qPrintable(first));
    const QByteArray gui = run.file(QStringLiteral("gui\\menu.yml"));
    // The GUI file lists whichever src each bag ends up with, the image last.
    QVERIFY(gui.contains("\r\n- " + run.bag(1, "src").toUtf8() + "\r\n"));
    QVERIFY(gui.endsWith("\r\n- " + run.bag(2, "src").toUtf8() + "\r\n"));
}

void ConfigWriterTest::recordedFileOutsideTheFolderIsNeverWritten_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::newRow("up and out") << "../../victim";
    QTest::newRow("absolute") << "/tmp/victim";
    QTest::newRow("backslash up") << "menu\\..\\..\\..\\victim";
}

void ConfigWriterTest::recordedFileOutsideTheFolderIsNeverWritten()
{
    QFETCH(QString, recorded);
    WriterRun run;
    run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}}));
    run.save();
    // As a hand-edited set opened again could hand over, a file the overwrite would reach.
    const QString victim = recorded.startsWith(u'/') ? run.dir.filePath(QStringLiteral("abs/victim.yml"))
                                                     : QFileInfo(run.path(QStringLiteral("image\\") + recorded
                                                                          + QStringLiteral(".yml")))
                                                           .absoluteFilePath();
    const QString reference = recorded.startsWith(u'/') ? run.dir.filePath(QStringLiteral("abs/victim")) : recorded;
    QDir().mkpath(QFileInfo(victim).path());
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();
    run.composition.setComponentBag(1, bagSet(run.composition.component(1).bag, u"src", reference));

    run.prompts.messageAnswers << Prompts::Answer::Ok;
    run.save();
    QCOMPARE(readFile(victim), QByteArray("precious"));
    // Instead of writing outside, the writer gives the image a fresh menu/1_ name and writes that
    // file inside the folder.
    QVERIFY(run.bag(1, "src").startsWith(QStringLiteral("menu/1_")));
    QVERIFY(QFileInfo::exists(run.path(QStringLiteral("image\\") + run.bag(1, "src") + QStringLiteral(".yml"))));
}

void ConfigWriterTest::linkedFolderOnTheWay_data()
{
    QTest::addColumn<QString>("link");     // below the Quillon folder, planted after a first save
    QTest::addColumn<QString>("target");   // below the temporary folder
    QTest::addColumn<QString>("recorded"); // the image's "src" then; empty: as the first save left it
    QTest::addColumn<QString>("refused");  // the file the save refuses; empty: none

    // In each row a link takes the place of a folder the save uses, and the row names the file the
    // save must then refuse. In the last row the link points back inside the save folder, so
    // nothing is refused.
    QTest::newRow("a recorded file through a folder leading out")
        << "image/evil" << "elsewhere" << "evil/secret" << "image\\evil/secret.yml";
    QTest::newRow("a new file's folder leading out") << "image/menu" << "elsewhere" << "" << "image\\menu\\1_";
    QTest::newRow("the hover texts' folder leading out")
        << "text/hovertext" << "elsewhere" << "" << "text\\hovertext\\menu\\image\\1_";
    QTest::newRow("a folder that stays inside") << "image/menu" << "Quillon/image/kept" << "" << "";
}

void ConfigWriterTest::linkedFolderOnTheWay()
{
#ifndef Q_OS_UNIX
    QSKIP("planting links needs no privilege only on Unix");
#endif
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, recorded);
    QFETCH(QString, refused);

    WriterRun run;
    run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}, {"hovertext", "h"}}));
    run.save();
    // What a set opened before the link was planted hands over.
    const QString linked = run.saveFolder() + link;
    // The folder the first save made is removed so the link can take its name.
    QVERIFY(QDir(linked).removeRecursively());
    const QString elsewhere = run.dir.filePath(target);
    QVERIFY(QDir().mkpath(elsewhere));
    QFile secret(elsewhere + QStringLiteral("/secret.yml"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("precious");
    secret.close();
    QVERIFY(QFile::link(elsewhere, linked));
    if (!recorded.isEmpty())
        run.composition.setComponentBag(1, bagSet(run.composition.component(1).bag, u"src", recorded));

    run.prompts.messageAnswers << Prompts::Answer::Ok;
    run.reports.clear();
    // The bag still carries references from the first save, so the save asks again, and OK sends
    // it back to the recorded places.
    const WriteOutcome outcome = run.save();
    const QStringList written = QDir(elsewhere).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    if (refused.isEmpty()) {
        QCOMPARE(outcome.failedFiles, 0);
        QCOMPARE(written.size(), 2); // the secret and the image's file, inside all the same
        return;
    }
    QCOMPARE(written, QStringList{QStringLiteral("secret.yml")});
    QCOMPARE(readFile(elsewhere + QStringLiteral("/secret.yml")), QByteArray("precious"));
    // The refused file counts as one failed file, and it fails its component too.
    QCOMPARE(outcome.failedFiles, 1);
    QCOMPARE(outcome.failedComponents, 1);
    // Exactly one report line names the refused file; the row gives only its path up to the random
    // part of the name.
    const QStringList refusal = run.reports.filter(QStringLiteral("写出失败：") + refused);
    QVERIFY2(refusal.size() == 1, qPrintable(run.reports.join(u'\n')));
    QVERIFY2(refusal.first().contains(QStringLiteral("链接")), qPrintable(refusal.first()));
    QCOMPARE(run.reports.filter(QStringLiteral("第1个图片保存正常")).size(), 0);
    QCOMPARE(run.reports.last(), QStringLiteral("共生成1个组件，成功0个，失败1个"));
    QCOMPARE(ConfigurationWriter::completionMessage(outcome), QStringLiteral("保存未完成:1个文件写出失败"));
}

void ConfigWriterTest::copiedComponentGetsItsOwnFile()
{
    WriterRun run;
    const int original =
        run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}, {"hovertext", "h"}}));
    run.save();
    run.component(run.composition.component(original).bag.text()); // a copy carries the references too

    run.prompts.messageAnswers << Prompts::Answer::Ok;
    run.save();
    // On overwrite the original keeps its files, while the copy's duplicated references are
    // replaced by names of its own.
    QCOMPARE(run.bag(1, "src"), QStringLiteral("menu/1_") + stem1);
    QVERIFY(run.bag(2, "src") != run.bag(1, "src"));
    QVERIFY(run.bag(2, "src_hovertext") != run.bag(1, "src_hovertext"));
    QCOMPARE(run.files().size(), 5); // two images, two hover texts, the GUI
    const QByteArray gui = run.file(QStringLiteral("gui\\menu.yml"));
    // The GUI lists both images in component order.
    QVERIFY(gui.endsWith("image:\r\n- " + run.bag(1, "src").toUtf8() + "\r\n- " + run.bag(2, "src").toUtf8() + "\r\n"));
}

void ConfigWriterTest::failedReplaceKeepsTheOldFile()
{
    QTemporaryDir dir;
#ifdef Q_OS_UNIX
    const QString path = dir.filePath(QStringLiteral("menu.yml"));
#else
    // The name leaves no room for the temporary file QSaveFile writes beside it.
    const QString path = dir.filePath(QString(250, u'x') + QStringLiteral(".yml"));
#endif
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    {
        // The new content cannot be made ready; the old file must survive that.
#ifdef Q_OS_UNIX
        const WritesFail failing;
#endif
        QVERIFY(!writeConfigFile(path, "new content\r\n"));
    }
    QCOMPARE(readFile(path), QByteArray("old\r\n"));
    // Only one file is left: the old one, with no temporary file beside it; Hidden also lists
    // names that start with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    const QString fresh = dir.filePath(QStringLiteral("a/b/c.yml"));
    // With the limit gone, a write into folders that do not exist yet succeeds, so writeConfigFile
    // creates them.
    QVERIFY(writeConfigFile(fresh, "new\r\n"));
    QCOMPARE(readFile(fresh), QByteArray("new\r\n"));
}

void ConfigWriterTest::pauseLetsEventsRun()
{
    WriterRun run;
    const QString image = bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}});
    run.component(image);
    run.component(image);
    bool eventRan = false;
    QObject context;
    // Queued, the lambda runs only when the event loop gets a turn, and here that can only happen
    // inside the writer's pauses.
    QMetaObject::invokeMethod(&context, [&] { eventRan = true; }, Qt::QueuedConnection);
    bool ranBeforeFirstComponent = false;
    ConfigurationWriter writer(
        run.composition, run.prompts, run.random,
        [&](const QString &line) {
            if (line.startsWith(QStringLiteral("开始保存第1个")))
                ranBeforeFirstComponent = eventRan;
        },
        20);

    QElapsedTimer clock;
    clock.start();
    writer.write({run.saveFolder(), QStringLiteral("menu"), ExportEncoding::Utf8}, guiSettings);
    QVERIFY(ranBeforeFirstComponent);
    QVERIFY(clock.elapsed() >= 3 * 20); // before each component and before the GUI file
}

void ConfigWriterTest::noPauseLetsEventsRunEachFrame()
{
    // An event that posts itself again each time it runs counts the turns of the loop.
    QObject context;
    int turns = 0;
    std::function<void()> count = [&] {
        ++turns;
        QMetaObject::invokeMethod(&context, count, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&context, count, Qt::QueuedConnection);

    PauseFunction pause = letEventsRunEachFrame();
    pause(0);
    QCOMPARE(turns, 1); // the first pause always lets events run
    int calls = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 40) {
        pause(0);
        ++calls;
    }
    // Over 40 ms, pause(0) must let events run more than once but less than once per ten calls;
    // each turn of the loop runs the self-posting lambda once.
    QVERIFY2(turns > 1 && turns * 10 < calls, qPrintable(QStringLiteral("%1 turns in %2 pauses").arg(turns).arg(calls)));
    // A pause asked for always lets events run.
    const int before = turns;
    pause(1);
    QVERIFY(turns > before);
}

void ConfigWriterTest::fileThatCannotBeReplacedAtTheEndIsReported()
{
#ifndef Q_OS_UNIX
    QSKIP("files are replaced one by one elsewhere");
#else
    WriterRun run;
    run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "1"}, {"y", "2"}}));
    run.component(bagText({{"url", "[local]i.png"}, {"type", "img"}, {"x", "3"}, {"y", "4"}}));
    run.save();
    const QString relative = QStringLiteral("image\\") + run.bag(1, "src") + QStringLiteral(".yml");
    const QString path = run.path(relative);
    const QByteArray first = run.file(relative);
    // The bytes the composition keeps for this file after the first save.
    const KeptFiles::File keptFirst = run.composition.keptFiles().files.value(keptFileKey(path));
    // Both images change, so the second save has to rewrite both files.
    for (int index : {1, 2}) {
        const AttributeBag bag = run.composition.component(index).bag;
        run.composition.setElementBag(ElementRef::component(index), bagSet(bag, u"x", QStringLiteral("9")));
    }

    // Just before the GUI file, the last pause, a folder takes the first image's place.
    int pauses = 0;
    run.prompts.messageAnswers << Prompts::Answer::Ok;
    run.reports.clear();
    ConfigurationWriter writer(
        run.composition, run.prompts, run.random, [&](const QString &line) { run.reports << line; }, 0,
        [&](int) {
            // The third pause is the one before the GUI file, the two components having used the
            // first two.
            if (++pauses == 3) {
                QVERIFY(QFile::remove(path));
                QVERIFY(QDir().mkdir(path));
            }
        });
    // The writer is given a pause of its own that counts calls instead of waiting.
    const WriteOutcome outcome = writer.write({run.saveFolder(), QStringLiteral("menu"), ExportEncoding::Utf8}, guiSettings);

    QCOMPARE(outcome.failedFiles, 1);
    QCOMPARE(outcome.failedComponents, 1);
    // The failure is reported against the first image's path, and the totals count one component
    // succeeded and one failed.
    QVERIFY(run.reports.contains(QStringLiteral("写出失败：") + relative));
    QCOMPARE(run.reports.last(), QStringLiteral("共生成2个组件，成功1个，失败1个"));
    QVERIFY(run.reports.contains(QStringLiteral("保存未完成:1个文件写出失败")));
    QVERIFY(QFileInfo(path).isDir());
    // The second image's file still got its new x.
    QVERIFY(run.file(QStringLiteral("image\\") + run.bag(2, "src") + QStringLiteral(".yml")).contains("x: 9"));
    // What the next save splices into is what the disk still holds.
    const KeptFiles::File kept = run.composition.keptFiles().files.value(keptFileKey(path));
    // After the failed replace, the kept bytes are still those of the first save, the same bytes
    // the first save wrote to the file.
    QCOMPARE(kept.bytes, keptFirst.bytes);
    QCOMPARE(kept.bytes, first);
    // No temporary file of the writer is left anywhere in the folder.
    QVERIFY(!run.files().join(u' ').contains(QStringLiteral(".tarnel-")));
#endif
}
