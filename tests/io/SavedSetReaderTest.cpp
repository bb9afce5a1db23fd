/*
 * Exercises readSavedSet, which reads a GUI file and the button, image and text files it
 * references from a Quillon-style folder. It returns a SavedSet of records, problems, findings, an
 * encoding and a cancel flag. Each test builds its own QTemporaryDir and fills it either through
 * ConfigurationWriter (fillComposition, then writeSet) or with hand-written bytes via writeFile,
 * then reads and compares. Values are checked through valueOf, which turns paths such as
 * "buttons1.x" into strings, and problems through kindName plus file, line and column, so a
 * failing row prints the mismatching entry. tree snapshots a folder so two saves, or a folder
 * before and after reading, compare byte for byte.
 */
#include "SavedSetReaderTest.h"

#include "document/Random.h"
#include "document/TextSizing.h"
#include "io/ConfigurationWriter.h"
#include "io/SavedSetReader.h"
#include "support/BagOf.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// writeSet seeds a fresh Random with this number on every call, so two saves of equal compositions
// draw the same random values and their trees can be compared byte for byte.
constexpr quint32 seed = 11;
// The backslash places the GUI in a sub-folder: the saved GUI file is read back from
// gui/shop/main.yml.
const QString guiName = QStringLiteral("shop\\main");
// In the order path, x, y, width, height, as roundTrip compares them with the GUI fields read
// back.
const GuiSettingsTexts guiSettings{QStringLiteral("[local]gui\\bg.png"), QStringLiteral("-1"), QStringLiteral("3"),
                                   QStringLiteral("88"), QStringLiteral("83.5")};

// Splits the bag's text on CRLF, skipping empty lines, and keeps the part before each line's first
// colon, so a value holding colons still yields one key; "x:10\r\ny:-1" gives x and y.
QStringList bagKeys(const AttributeBag &bag)
{
    QStringList keys;
    for (const QString &line : bag.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        keys << line.section(u':', 0, 0);
    return keys;
}

/// Every file and folder below `folder`, with the bytes of the files.
QMap<QString, QByteArray> tree(const QString &folder)
{
    // Folders map to "(folder)" and files that cannot be opened to "(unreadable)", so a snapshot
    // notices a file appearing, vanishing, changing or turning into a folder; QMap keeps keys
    // sorted, so keys() of two trees compare as sorted lists.
    QMap<QString, QByteArray> found;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QString relative = QDir(folder).relativeFilePath(path);
        found.insert(relative, it.fileInfo().isDir() ? QByteArray("(folder)")
                                                     : (file.open(QIODevice::ReadOnly) ? file.readAll() : "(unreadable)"));
    }
    return found;
}

/// Buttons first, then images, then texts: the order a read gives them back in, so a
/// second save draws the same stems and ids.
void fillComposition(Composition &composition)
{
    // The values mix CJK text, single quotes, § codes, backslash sequences and negative or
    // fractional positions, so quoting and escaping are exercised on both saves. roundTrip looks
    // these up as components 1 to 4 and texts 1 and 2, and compares only rect sizes, never the 8,8
    // origin.
    composition.addComponent({bagOf({{"url", "[local]gui\\b.png"}, {"type", "bt"}, {"x", "10"}, {"y", "-1"},
                                     {"name", "开始 'go'"}, {"url2", "[local]gui\\b2.png"},
                                     {"command", "say hi\\n\\\\n\\say 'bye'"}, {"to", "shop"}, {"asop", "true"},
                                     {"close", "false"}, {"hovertext", "§a绿色\\n\\第二行 it's"}}),
                              QRect(8, 8, 25, 31), QImage()});
    composition.addComponent({bagOf({{"url", "[local]gui\\c.png"}, {"type", "bt"}, {"x", "12.5"}, {"y", "0"},
                                     {"name", "二"}, {"url2", "[local]gui\\c.png"}, {"close", "true"}}),
                              QRect(8, 8, 64, 32), QImage()});
    composition.addComponent({bagOf({{"url", "[local]icons\\i.png"}, {"type", "img"}, {"x", "-1"}, {"y", "3.5"},
                                     {"hovertext", "看"}}),
                              QRect(8, 8, 24, 24), QImage()});
    composition.addComponent(
        {bagOf({{"url", "[local]icons\\j.png"}, {"type", "img"}, {"x", "0"}, {"y", "0"}}), QRect(8, 8, 101, 7), QImage()});
    // The CRLF caption is sized with textBoxSize because roundTrip expects the read rect to have
    // exactly this size.
    const QString caption = QStringLiteral("标题\r\n第二行");
    composition.addText({bagOf({{"id", "1"}, {"x", "5"}, {"y", "6"}, {"hovertext", "a\\n\\§bb"}}), caption,
                         QRect(QPoint(8, 8), textBoxSize(caption))});
    composition.addText({bagOf({{"id", "2"}, {"x", "0"}, {"y", "0"}}), QStringLiteral("it's"),
                         QRect(QPoint(8, 8), textBoxSize(QStringLiteral("it's")))});
}

// Saves into folder under the shared GUI name and settings; the message callback drops everything,
// so only the written files show the result.
void writeSet(Composition &composition, const QString &folder, ExportEncoding encoding)
{
    ScriptedPrompts prompts; // asked whether to write over: Cancel, a new set
    Random random(seed);
    ConfigurationWriter writer(composition, prompts, random, [](const QString &) {}, 0);
    writer.write({folder, guiName, encoding}, guiSettings);
}

/// The same value of every key either bag holds. A save records references with the
/// GUI name as typed ("\" for a sub-folder); the files name them with "/", which a save
/// takes as well.
void compareBags(const AttributeBag &read, const AttributeBag &written)
{
    // Compares over the union of both bags' keys, so a key held by one side only is still checked;
    // for keys starting with src, a written "shop\x" is expected back as "shop/x".
    QStringList keys = bagKeys(written) + bagKeys(read);
    keys.removeDuplicates();
    for (const QString &key : keys) {
        QString expected = bagGet(written, key);
        if (key.startsWith(QLatin1String("src")))
            expected.replace(u'\\', u'/');
        QVERIFY2(bagGet(read, key) == expected,
                 qPrintable(key + QStringLiteral(": ") + bagGet(read, key) + QStringLiteral(" != ") + expected));
    }
}

// Gives each ReadProblem kind the name the data tables use in their expected "kind file
// line:column" strings; a kind not listed gives an empty string, which matches no expected entry.
QString kindName(ReadProblem::Kind kind)
{
    switch (kind) {
    case ReadProblem::Kind::Unreadable: return QStringLiteral("Unreadable");
    case ReadProblem::Kind::Syntax: return QStringLiteral("Syntax");
    case ReadProblem::Kind::UnknownKey: return QStringLiteral("UnknownKey");
    case ReadProblem::Kind::Refused: return QStringLiteral("Refused");
    case ReadProblem::Kind::BadValue: return QStringLiteral("BadValue");
    case ReadProblem::Kind::TooLarge: return QStringLiteral("TooLarge");
    case ReadProblem::Kind::DuplicateKey: return QStringLiteral("DuplicateKey");
    case ReadProblem::Kind::MissingKey: return QStringLiteral("MissingKey");
    case ReadProblem::Kind::WrongType: return QStringLiteral("WrongType");
    case ReadProblem::Kind::OutOfRange: return QStringLiteral("OutOfRange");
    case ReadProblem::Kind::UnknownTarget: return QStringLiteral("UnknownTarget");
    case ReadProblem::Kind::MissingTexture: return QStringLiteral("MissingTexture");
    case ReadProblem::Kind::Encoding: return QStringLiteral("Encoding");
    }
    return {};
}

/// "buttons1.name", "images2.width", "texts1.caption", "gui.x", "count.buttons".
QString valueOf(const SavedSet &set, const QString &path)
{
    // owner is everything before the first dot and field everything after it, so "texts1.caption"
    // gives "texts1" and "caption".
    const QString owner = path.section(u'.', 0, 0);
    const QString field = path.section(u'.', 1);
    if (owner == u"gui") {
        const QMap<QString, QString> gui{{QStringLiteral("path"), set.gui.path},   {QStringLiteral("x"), set.gui.x},
                                         {QStringLiteral("y"), set.gui.y},         {QStringLiteral("width"), set.gui.width},
                                         {QStringLiteral("height"), set.gui.height}};
        // An unknown GUI field gives "(no such field)" rather than an empty string, so it cannot
        // pass for an absent value.
        return gui.value(field, QStringLiteral("(no such field)"));
    }
    if (owner == u"count") {
        // Any field other than buttons or images counts texts.
        const size_t count = field == u"buttons" ? set.buttons.size()
                             : field == u"images" ? set.images.size()
                                                  : set.texts.size();
        return QString::number(count);
    }
    // Only the owner's last character is the number: "buttons2" gives index 1 in list "buttons".
    const int index = QStringView(owner).right(1).toInt() - 1;
    const QString list = owner.chopped(1);
    if (list == u"texts") {
        if (index >= int(set.texts.size()))
            return QStringLiteral("(missing)");
        const TextRecord &text = set.texts.at(index);
        return field == u"caption" ? text.caption : bagGet(text.bag, field);
    }
    // Any list name other than texts or buttons reads images.
    const std::vector<ComponentRecord> &records = list == u"buttons" ? set.buttons : set.images;
    if (index >= int(records.size()))
        return QStringLiteral("(missing)");
    const ComponentRecord &record = records.at(index);
    // Width and height come from the record's rect, not its bag, so they show the size the reader
    // computed.
    if (field == u"width")
        return QString::number(record.rect.width());
    if (field == u"height")
        return QString::number(record.rect.height());
    return bagGet(record.bag, field);
}

/// Writes `bytes` below `folder`, making the folders on the way.
bool writeFile(const QString &folder, const QString &relative, const QByteArray &bytes)
{
    // folder ends in a slash, so cleanPath resolves a leading ".." in relative against it:
    // "../outside.yml" lands beside the Quillon folder. The result is false if making the folders,
    // opening or writing every byte fails.
    const QString path = QDir::cleanPath(folder + relative);
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// A valid file of `head`, padded with a comment to exactly `size` bytes.
QByteArray paddedTo(const QByteArray &head, qint64 size)
{
    // The '#' opens a YAML comment after head's last line break. With a 10-byte head and size 20,
    // bytes is 11, the pad is 20 - 11 - 1 = 8 'x's, and the closing '\n' makes 20. The result
    // reaches size only when size is at least head.size() + 2.
    QByteArray bytes = head + '#';
    bytes += QByteArray(int(size - bytes.size() - 1), 'x');
    return bytes + '\n';
}

QByteArray gbk(const QString &text)
{
    // Lets hand-written files hold GBK bytes whose encoding the reader has to detect.
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

} // namespace

void SavedSetReaderTest::roundTrip_data()
{
    // Both export encodings must survive a save, a read and a second save.
    QTest::addColumn<ExportEncoding>("encoding");
    QTest::newRow("UTF8") << ExportEncoding::Utf8;
    QTest::newRow("ANSI") << ExportEncoding::Ansi;
}

void SavedSetReaderTest::roundTrip()
{
    QFETCH(ExportEncoding, encoding);
    QTemporaryDir dir;
    // The trailing slash matters: the GUI file path is built by appending to this string.
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    QVERIFY(QDir().mkpath(folder));
    Composition composition;
    fillComposition(composition);
    writeSet(composition, folder, encoding);

    const SavedSet set = readSavedSet(folder, folder + QStringLiteral("gui/shop/main.yml"));
    // value(0) returns a default problem on an empty list, where first() is not allowed.
    QVERIFY2(set.problems.isEmpty(), qPrintable(set.problems.value(0).message));

    QCOMPARE(set.gui.path, guiSettings.path);
    QCOMPARE(set.gui.x, guiSettings.x);
    QCOMPARE(set.gui.y, guiSettings.y);
    QCOMPARE(set.gui.width, guiSettings.width);
    QCOMPARE(set.gui.height, guiSettings.height);

    // fillComposition added two buttons, two images and two texts; each must come back as a record
    // of its kind.
    QCOMPARE(int(set.buttons.size()), 2);
    QCOMPARE(int(set.images.size()), 2);
    QCOMPARE(int(set.texts.size()), 2);
    // Components 1 and 2 were added as buttons, 3 and 4 as images, matching set.buttons followed
    // by set.images.
    for (int i = 0; i < 4; ++i) {
        const ComponentRecord &written = composition.component(i + 1);
        const ComponentRecord &read = i < 2 ? set.buttons.at(i) : set.images.at(i - 2);
        compareBags(read.bag, written.bag);
        QCOMPARE(read.rect.size(), written.rect.size());
    }
    for (int id = 1; id <= 2; ++id) {
        const TextRecord &written = composition.text(id);
        const TextRecord &read = set.texts.at(id - 1);
        compareBags(read.bag, written.bag);
        QCOMPARE(read.caption, written.caption);
        QCOMPARE(read.rect.size(), written.rect.size());
    }

    // Saving what was read writes the same files, byte for byte.
    Composition reread;
    // Records go back in as buttons, images, texts, the order fillComposition used, so the second
    // save assigns the same ids and, with a fresh Random of the same seed, draws the same file
    // stems.
    for (const ComponentRecord &record : set.buttons)
        reread.addComponent(record);
    for (const ComponentRecord &record : set.images)
        reread.addComponent(record);
    for (const TextRecord &record : set.texts)
        reread.addText(record);
    QTemporaryDir again;
    const QString secondFolder = again.filePath(QStringLiteral("Quillon")) + u'/';
    QVERIFY(QDir().mkpath(secondFolder));
    writeSet(reread, secondFolder, encoding);
    // Both trees use paths relative to their own folder, so the two temporary locations do not
    // show up in the keys.
    const QMap<QString, QByteArray> first = tree(folder);
    const QMap<QString, QByteArray> second = tree(secondFolder);
    QCOMPARE(second.keys(), first.keys());
    for (const QString &file : first.keys())
        QVERIFY2(second.value(file) == first.value(file), qPrintable(file));
}

// Each row writes hand-made YAML into a Quillon folder and reads gui/m.yml. Problem files are
// named relative to that folder with backslashes; a missing file is reported at 0:0. The rows
// expect component sizes twice the file's numbers: width 12.5 reads as 25 and high 8 as 16. The
// GUI's own width and height come back unchanged.
void SavedSetReaderTest::handWrittenFiles_data()
{
    QTest::addColumn<QByteArrayList>("files"); // path below the Quillon folder, bytes, …
    QTest::addColumn<QStringList>("values");   // "where=value"
    QTest::addColumn<QStringList>("problems"); // "kind file line:column"

    // A complete button file that rows reuse as the valid neighbour of a broken one.
    const QByteArray button = "url: '[local]b.png'\nname: 'n'\nx: 1\ny: 2\nwidth: 5\nhigh: 6\n";

    // Double-quoted escapes become plain quotes, and a list item with a trailing comment keeps its
    // reference. The commands list joins into one command with the backslash-n-backslash
    // separator. The GUI path's slash comes back as a backslash, and url2 is empty when the file
    // has none.
    QTest::newRow("double quotes, comments, another key order, LF")
        << QByteArrayList{"gui/m.yml",
                          "# written by hand\nbuttons:\n  - m/b1   # the first\nhigh: 40\nwidth: \"50\"\nx: 3\ny: 4\n"
                          "gui: \"[local]gui/bg.png\"\n",
                          "button/m/b1.yml",
                          "url: \"[local]b.png\"\nname: \"say \\\"hi\\\"\"\n# a note\ncommands:\n  - \"say hi\"\n"
                          "  - 'it''s'\nx: 1 # placed\ny: 2\nwidth: 12.5\nhigh: 8\nasop: true\n"}
        << QStringList{"gui.path=[local]gui\\bg.png", "gui.x=3", "gui.y=4", "gui.width=50", "gui.height=40",
                       "count.buttons=1", "buttons1.type=bt", "buttons1.name=say \"hi\"", "buttons1.url=[local]b.png",
                       "buttons1.command=say hi\\n\\it's", "buttons1.x=1", "buttons1.y=2", "buttons1.width=25",
                       "buttons1.height=16", "buttons1.asop=true", "buttons1.src=m/b1", "buttons1.url2="}
        << QStringList{};

    QTest::newRow("CR LF, a byte-order mark, a hover text typed with &")
        << QByteArrayList{"gui/m.yml", "\xEF\xBB\xBFimage:\r\n- m/i1\r\ntext:\r\n- m/t1\r\n",
                          "image/m/i1.yml",
                          "image: '[local]i.png'\r\nx: 0\r\ny: 0\r\nwidth: 10\r\nhigh: 6\r\nxshow: 10\r\nyshow: 6\r\n"
                          "hovertext: 'hovertext/m/image/1_1'",
                          "text/hovertext/m/image/1_1.yml", "text:\r\n- '&a绿色'\r\n- '第二行'\r\n",
                          "text/m/t1.yml", "x: 5\r\ny: 6\r\ntext:\r\n- '标题'\r\n- ''\r\n- '二'\r\n"}
        << QStringList{"count.images=1", "images1.type=img", "images1.url=[local]i.png", "images1.width=20",
                       "images1.height=12", "images1.hovertext=§a绿色\\n\\第二行",
                       "images1.src_hovertext=hovertext/m/image/1_1", "images1.src=m/i1", "count.texts=1",
                       "texts1.caption=标题\r\n\r\n二", "texts1.id=1", "texts1.x=5", "texts1.src=m/t1"}
        << QStringList{};

    // & becomes § only before certain letters, upper or lower case. "&&a" gives "&§a" and "&C"
    // gives "§C". "AT&T", "&p", a lone "&" and a trailing one stay as typed. hovertext_sign
    // records that the file used &.
    QTest::newRow("a hover text with & that starts no code")
        << QByteArrayList{"gui/m.yml", "text:\n- m/t1\n", "text/m/t1.yml",
                          "x: 1\ny: 1\ntext:\n- 't'\nhovertext: 'h'\n", "text/h.yml",
                          "text:\n- 'AT&T Tom & Jerry &p &&a &C &k&O &r &'\n"}
        << QStringList{"texts1.hovertext=AT&T Tom & Jerry &p &§a §C §k§O §r &", "texts1.hovertext_sign=&"}
        << QStringList{};

    // Both files are entirely GBK, CRLF included; the CJK path and caption must decode back to the
    // same characters.
    QTest::newRow("GBK bytes")
        << QByteArrayList{"gui/m.yml", gbk(QStringLiteral("gui: '[local]背景.png'\r\ntext:\r\n- m/t1\r\n")),
                          "text/m/t1.yml", gbk(QStringLiteral("x: 1\r\ny: 1\r\ntext:\r\n- '中文标题'\r\n"))}
        << QStringList{"gui.path=[local]背景.png", "texts1.caption=中文标题"} << QStringList{};

    // Absent keys read as empty texts and a missing width as 0, while high 6 still gives height
    // 12. Only problems are compared here, and missing keys produce none; they are findings, which
    // readAsThePlugInReads checks.
    QTest::newRow("a missing key")
        << QByteArrayList{"gui/m.yml", "buttons:\n- m/b1\n", "button/m/b1.yml", "url: 'u'\nname: 'n'\nhigh: 6\n"}
        << QStringList{"count.buttons=1", "buttons1.name=n", "buttons1.x=", "buttons1.url2=", "buttons1.width=0",
                       "buttons1.height=12", "gui.width="}
        << QStringList{};

    // The unknown key is reported at its own line, column 0, and its value is not kept, while the
    // keys around it are.
    QTest::newRow("an unknown key")
        << QByteArrayList{"gui/m.yml", "buttons:\n- m/b1\n", "button/m/b1.yml",
                          "url: 'u'\nname: 'n'\ncolour: red\nx: 4\n"}
        << QStringList{"buttons1.name=n", "buttons1.x=4", "buttons1.colour="}
        << QStringList{"UnknownKey button\\m\\b1.yml 3:0"};

    // The broken file yields no record at all, so the next reference, m/b2, becomes buttons1.
    QTest::newRow("a syntax error")
        << QByteArrayList{"gui/m.yml", "buttons:\n- m/b1\n- m/b2\n", "button/m/b1.yml",
                          "name: 'a'\nx: [1, 2\ny: 3\n", "button/m/b2.yml", button}
        << QStringList{"count.buttons=1", "buttons1.src=m/b2", "buttons1.name=n"}
        // The open list takes "2 y" as one item and stops at the colon after it.
        << QStringList{"Syntax button\\m\\b1.yml 3:2"};

    // The missing file is reported at 0:0 and the list goes on to m/b1.
    QTest::newRow("a missing referenced file")
        << QByteArrayList{"gui/m.yml", "buttons:\n- m/gone\n- m/b1\n", "button/m/b1.yml", button}
        << QStringList{"count.buttons=1", "buttons1.src=m/b1"}
        << QStringList{"Unreadable button\\m\\gone.yml 0:0"};

    QTest::newRow("references leading out of the folder")
        << QByteArrayList{"gui/m.yml", "buttons:\n- ../../outside\n- /etc/hosts\n- m/b1\n", "../outside.yml",
                          button, "button/m/b1.yml", button + "hovertext: '../../../outside'\n"}
        << QStringList{"count.buttons=1", "buttons1.src=m/b1", "buttons1.hovertext=", "buttons1.src_hovertext="}
        << QStringList{"Refused gui\\m.yml 2:0", "Refused gui\\m.yml 3:0", "Refused button\\m\\b1.yml 7:0"};

    QTest::newRow("values of the wrong shape")
        << QByteArrayList{"gui/m.yml", "text:\n- ''\nbuttons:\n- m/b1\nimage: m/i1\n", "button/m/b1.yml",
                          "url: 'u'\nwidth: wide\nname: [a, b]\nhigh: 3\n"}
        << QStringList{"count.texts=0", "count.buttons=1", "count.images=0", "buttons1.url=u", "buttons1.width=0",
                       "buttons1.height=6", "buttons1.name="}
        << QStringList{"BadValue gui\\m.yml 2:0", "BadValue button\\m\\b1.yml 2:0",
                       "BadValue button\\m\\b1.yml 3:0", "BadValue gui\\m.yml 5:0"};
}

void SavedSetReaderTest::handWrittenFiles()
{
    QFETCH(QByteArrayList, files);
    QFETCH(QStringList, values);
    QFETCH(QStringList, problems);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    // Entries come in path, bytes pairs; the condition i + 1 < size skips a trailing path that has
    // no bytes.
    for (int i = 0; i + 1 < files.size(); i += 2) {
        const QString path = QDir::cleanPath(folder + QString::fromUtf8(files.at(i)));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(files.at(i + 1));
    }

    const SavedSet set = readSavedSet(folder, folder + QStringLiteral("gui/m.yml"));
    for (const QString &expected : values) {
        const QString where = expected.section(u'=', 0, 0);
        // Comparing whole "where=value" strings puts the path into any failure message.
        QCOMPARE(where + u'=' + valueOf(set, where), expected);
    }
    QStringList found;
    for (const ReadProblem &problem : set.problems) {
        found << QStringLiteral("%1 %2 %3:%4").arg(kindName(problem.kind), problem.file).arg(problem.line).arg(problem.column);
        // Every message must name its file, spelled as the problem's file field is.
        QVERIFY(problem.message.contains(problem.file));
    }
    QCOMPARE(found, problems);
}

// Like handWrittenFiles, plus findings (kind, file and line only) and pieces of text that the
// messages must contain in order, problems' messages first, then findings'. The rows cover how
// YAML 1.1 typed scalars are read and which checks land in findings rather than problems.
void SavedSetReaderTest::readAsThePlugInReads_data()
{
    QTest::addColumn<QByteArrayList>("files"); // path below the Quillon folder, bytes, …
    QTest::addColumn<QStringList>("values");   // "where=value"
    QTest::addColumn<QStringList>("problems"); // "kind file line:column"
    QTest::addColumn<QStringList>("findings"); // "kind file line"
    QTest::addColumn<QStringList>("says");     // in the messages, in order

    const QByteArray gui = "gui: 'g'\nx: 1\ny: 1\nwidth: 10\nhigh: 10\nbuttons:\n- m/b1\n";
    // A complete button file: mid(9) drops its url line, mid(14) drops url and x.
    const QByteArray button = "url: 'u'\nx: 1\ny: 2\nwidth: 5\nhigh: 6\n";

    // +5 gives 5, -0x1A -26, the sexagesimal 1:30 90, octal 010 8, and 0x1A 26. Width 0b101 is 5
    // and high 1_000 is 1000, read doubled as 10 and 2000. yes and Off are booleans.
    QTest::newRow("numbers and yes/no as YAML 1.1 resolves them")
        << QByteArrayList{"gui/m.yml", "gui: 'g'\nx: +5\ny: -0x1A\nwidth: 1:30\nhigh: 83.5\nbuttons:\n- m/b1\n",
                          "button/m/b1.yml",
                          "url: 'u'\nx: 010\ny: 0x1A\nwidth: 0b101\nhigh: 1_000\nasop: yes\nclose: Off\n"}
        << QStringList{"gui.x=5", "gui.y=-26", "gui.width=90", "gui.height=83.5", "buttons1.x=8", "buttons1.y=26",
                       "buttons1.width=10", "buttons1.height=2000", "buttons1.asop=true", "buttons1.close=false"}
        << QStringList{} << QStringList{} << QStringList{};

    // Quoted, the same shapes stay texts: each value is kept as written and its line gets a
    // WrongType finding, not a problem.
    QTest::newRow("quoted values are texts")
        << QByteArrayList{"gui/m.yml", gui, "button/m/b1.yml",
                          "url: 'u'\nx: '010'\ny: 2\nwidth: 5\nhigh: 6\nasop: \"true\"\nclose: 'no'\n"}
        << QStringList{"buttons1.x=010", "buttons1.asop=true", "buttons1.close=no"} << QStringList{}
        << QStringList{"WrongType button\\m\\b1.yml 2", "WrongType button\\m\\b1.yml 6",
                       "WrongType button\\m\\b1.yml 7"}
        << QStringList{"“x”应为数字，却是加了引号的文字“010”", "“asop”应为true或false"};

    QTest::newRow("a key written twice counts with its last value")
        << QByteArrayList{"gui/m.yml", gui + "x: 7\nx: 9\n", "button/m/b1.yml", button + "name: 'a'\nname: 'b'\n"}
        << QStringList{"gui.x=9", "buttons1.name=b"}
        << QStringList{"DuplicateKey gui\\m.yml 8:0", "DuplicateKey gui\\m.yml 9:0", "DuplicateKey button\\m\\b1.yml 7:0"}
        << QStringList{} << QStringList{"gui\\m.yml 第8行：键“x”重复"};

    // The list item indented with a tab fails at 3:1, and the button file is dropped.
    QTest::newRow("a tab in the indentation")
        << QByteArrayList{"gui/m.yml", gui, "button/m/b1.yml", "url: 'u'\ncommands:\n\t- 'say hi'\n" + button.mid(9)}
        << QStringList{"count.buttons=0"} << QStringList{"Syntax button\\m\\b1.yml 3:1"} << QStringList{}
        << QStringList{"第3行第1列格式有误：缩进有误"};

    // The tab after the colon fails at 2:3, again dropping the button.
    QTest::newRow("a tab between a key and its value")
        << QByteArrayList{"gui/m.yml", gui, "button/m/b1.yml", "url: 'u'\nx:\t28\n" + button.mid(14)}
        << QStringList{"count.buttons=0"} << QStringList{"Syntax button\\m\\b1.yml 2:3"} << QStringList{}
        << QStringList{};

    QTest::newRow("tabs in quotes, comments and blank lines are no fault")
        << QByteArrayList{"gui/m.yml", gui, "button/m/b1.yml", "url: 'u'\nname: 'a\tb'\n\t\n# \tnote\nx: 1 #\there\n" + button.mid(14)}
        << QStringList{"buttons1.name=a\tb", "buttons1.x=1"} << QStringList{} << QStringList{} << QStringList{};

    // 23a and maybe are kept as text with WrongType findings, while a list for y is a BadValue
    // problem and leaves y empty.
    QTest::newRow("values of the wrong type")
        << QByteArrayList{"gui/m.yml", gui, "button/m/b1.yml", "url: 'u'\nx: 23a\ny: [1, 2]\nwidth: 5\nhigh: 6\nasop: maybe\n"}
        << QStringList{"buttons1.x=23a", "buttons1.asop=maybe", "buttons1.y="}
        << QStringList{"BadValue button\\m\\b1.yml 3:0"}
        << QStringList{"WrongType button\\m\\b1.yml 2", "WrongType button\\m\\b1.yml 6"}
        << QStringList{"button\\m\\b1.yml 第2行：“x”应为数字，却是“23a”"};

    // All four lie beyond ±1000000: 20 digits, NaN, infinity and -1000001. Width and height read
    // as 0, and each line gets an OutOfRange finding.
    QTest::newRow("numbers out of range")
        << QByteArrayList{"gui/m.yml", gui, "button/m/b1.yml",
                          "url: 'u'\nx: 99999999999999999999\ny: .nan\nwidth: .inf\nhigh: -1000001\n"}
        << QStringList{"buttons1.width=0", "buttons1.height=0"} << QStringList{}
        << QStringList{"OutOfRange button\\m\\b1.yml 2", "OutOfRange button\\m\\b1.yml 3",
                       "OutOfRange button\\m\\b1.yml 4", "OutOfRange button\\m\\b1.yml 5"}
        << QStringList{"超出±1000000"};

    // Exactly 1000000 and -1000000 are accepted with no finding.
    QTest::newRow("a range's own edges are in it")
        << QByteArrayList{"gui/m.yml", gui, "button/m/b1.yml", "url: 'u'\nx: 1000000\ny: -1000000\nwidth: 5\nhigh: 6\n"}
        << QStringList{"buttons1.x=1000000"} << QStringList{} << QStringList{} << QStringList{};

    QTest::newRow("keys the plug-in needs")
        << QByteArrayList{"gui/m.yml", "gui: 'g'\nwidth: 10\nbuttons:\n- m/b1\nimage:\n- m/i1\ntext:\n- m/t1\n",
                          "button/m/b1.yml", "url: 'u'\nx: 1\ny: 2\nhovertext: 'h'\n", "text/h.yml", "# none\n",
                          "image/m/i1.yml", "x: 1\ny: 2\nwidth: 3\nhigh: 4\n", "text/m/t1.yml", "x: 1\n"}
        << QStringList{"count.buttons=1", "count.images=1", "count.texts=1"} << QStringList{}
        << QStringList{"MissingKey gui\\m.yml 0", "MissingKey gui\\m.yml 0", "MissingKey gui\\m.yml 0",
                       "MissingKey button\\m\\b1.yml 0", "MissingKey button\\m\\b1.yml 0",
                       "MissingKey text\\h.yml 0", "MissingKey image\\m\\i1.yml 0",
                       "MissingKey text\\m\\t1.yml 0", "MissingKey text\\m\\t1.yml 0"}
        << QStringList{"gui\\m.yml：缺少插件需要的键“x”", "“y”", "“high”", "“width”", "“high”", "“text”", "“image”",
                       "“y”", "“text”"};

    QTest::newRow("a click action leading to a GUI that is not there")
        << QByteArrayList{"gui/m.yml", gui + "- m/b2\n", "button/m/b1.yml", button + "to: 'shop/next'\n",
                          "button/m/b2.yml", button + "to: 'gone'\n", "gui/shop/next.yml", gui}
        << QStringList{"buttons1.to=shop/next", "buttons2.to=gone"} << QStringList{}
        << QStringList{"UnknownTarget button\\m\\b2.yml 6"} << QStringList{"“to”指向的GUI“gone”不在"};

    // An unclosed quote, an unclosed bracket and a wrongly indented key each drop their button
    // file. The expected pieces cover each parser message, the last one keeping the parser's own
    // words in parentheses.
    QTest::newRow("parser messages in a few words")
        << QByteArrayList{"gui/m.yml", gui + "- m/b2\n- m/b3\n", "button/m/b1.yml", "url: 'u\n",
                          "button/m/b2.yml", "x: [1, 2\n", "button/m/b3.yml", "x: 1\n  y: 2\n"}
        << QStringList{"count.buttons=0"}
        << QStringList{"Syntax button\\m\\b1.yml 1:6", "Syntax button\\m\\b2.yml 2:1", "Syntax button\\m\\b3.yml 2:4"}
        << QStringList{}
        << QStringList{"引号未闭合（", "括号未闭合（", "映射格式有误（illegal map value）"};
}

void SavedSetReaderTest::readAsThePlugInReads()
{
    QFETCH(QByteArrayList, files);
    QFETCH(QStringList, values);
    QFETCH(QStringList, problems);
    QFETCH(QStringList, findings);
    QFETCH(QStringList, says);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    for (int i = 0; i + 1 < files.size(); i += 2)
        QVERIFY(writeFile(folder, QString::fromUtf8(files.at(i)), files.at(i + 1)));

    const SavedSet set = readSavedSet(folder, folder + QStringLiteral("gui/m.yml"));
    for (const QString &expected : values) {
        const QString where = expected.section(u'=', 0, 0);
        QCOMPARE(where + u'=' + valueOf(set, where), expected);
    }
    QStringList found;
    QStringList messages;
    // Problems carry a column, findings only a line; messages gathers problem texts first and
    // finding texts after, the order says is matched against.
    for (const ReadProblem &problem : set.problems) {
        found << QStringLiteral("%1 %2 %3:%4").arg(kindName(problem.kind), problem.file).arg(problem.line).arg(problem.column);
        messages << problem.message;
    }
    QCOMPARE(found, problems);
    found.clear();
    for (const ReadProblem &finding : set.findings) {
        found << QStringLiteral("%1 %2 %3").arg(kindName(finding.kind), finding.file).arg(finding.line);
        messages << finding.message;
    }
    QCOMPARE(found, findings);
    // Each expected piece in its own message, in order.
    int at = 0;
    // Each piece searches forward from just past the message that held the previous piece. One
    // message can therefore never satisfy two pieces, and a piece found only in an earlier message
    // fails.
    for (const QString &piece : says) {
        while (at < messages.size() && !messages.at(at).contains(piece))
            ++at;
        QVERIFY2(at < messages.size(), qPrintable(piece + u'\n' + messages.join(u'\n')));
        ++at;
    }
}

// Each GUI file lies outside Quillon/gui: beside the folder, in its button folder, or reached by
// climbing out of gui with "..".
void SavedSetReaderTest::guiFileOutsideTheGuiFolder_data()
{
    QTest::addColumn<QString>("guiFile"); // below the temporary folder
    QTest::newRow("beside the Quillon folder") << QStringLiteral("m.yml");
    QTest::newRow("in another folder of it") << QStringLiteral("Quillon/button/m.yml");
    QTest::newRow("through ..") << QStringLiteral("Quillon/gui/../../m.yml");
}

void SavedSetReaderTest::guiFileOutsideTheGuiFolder()
{
    QFETCH(QString, guiFile);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    const QString path = dir.filePath(guiFile);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("gui: 'x'\nbuttons:\n- m/b1\n");
    file.close();

    // Exactly one Refused problem and an empty GUI path show the file's content was not read;
    // since button/m/b1.yml does not exist, the single problem also shows its reference was not
    // followed.
    const SavedSet set = readSavedSet(folder, path);
    QCOMPARE(set.problems.size(), 1);
    QCOMPARE(set.problems.first().kind, ReadProblem::Kind::Refused);
    QVERIFY(set.gui.path.isEmpty());
}

// Snapshots the whole temporary folder, including what sits above Quillon, before reading a good
// set, a broken GUI file and a missing one, and expects it unchanged byte for byte afterwards.
void SavedSetReaderTest::readingWritesNothing()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    QVERIFY(QDir().mkpath(folder));
    Composition composition;
    fillComposition(composition);
    writeSet(composition, folder, ExportEncoding::Utf8);
    // A broken file and a missing one must not be repaired or made either.
    QFile broken(folder + QStringLiteral("gui/broken.yml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("buttons:\n- shop/gone\n- [\n");
    broken.close();

    const QMap<QString, QByteArray> before = tree(dir.path());
    const SavedSet good = readSavedSet(folder, folder + QStringLiteral("gui/shop/main.yml"));
    const SavedSet bad = readSavedSet(folder, folder + QStringLiteral("gui/broken.yml"));
    const SavedSet missing = readSavedSet(folder, folder + QStringLiteral("gui/none.yml"));
    QCOMPARE(int(good.buttons.size()), 2);
    QCOMPARE(bad.problems.size(), 1);
    QCOMPARE(missing.problems.size(), 1);
    QCOMPARE(tree(dir.path()), before);
}

// The GUI file may be up to 16 MiB and the other files up to 4 MiB: the exact size is read, one
// byte more is TooLarge. A folder or a FIFO where a file is expected is Unreadable. buttons is the
// record count expected: an oversized hover text or an unreadable text file still leaves the
// button read.
void SavedSetReaderTest::filesThatAreNotRead_data()
{
    QTest::addColumn<QString>("special"); // below the Quillon folder
    QTest::addColumn<QString>("shape");   // "fifo", "folder" or "<bytes> bytes"
    QTest::addColumn<QString>("problem"); // "kind file", or empty when the file is read
    QTest::addColumn<QString>("says");
    QTest::addColumn<int>("buttons");

    constexpr qint64 mib = 1024 * 1024;
    // Gives shape strings such as "16777217 bytes", whose first word filesThatAreNotRead parses
    // back.
    const auto bytes = [](qint64 size) { return QStringLiteral("%1 bytes").arg(size); };
    QTest::newRow("GUI file over 16 MiB") << "gui/m.yml" << bytes(16 * mib + 1) << "TooLarge gui\\m.yml"
                                          << "过大（超过16 MiB）" << 0;
    QTest::newRow("GUI file of 16 MiB") << "gui/m.yml" << bytes(16 * mib) << "" << "" << 1;
    QTest::newRow("button file over 4 MiB") << "button/m/b1.yml" << bytes(4 * mib + 1)
                                            << "TooLarge button\\m\\b1.yml" << "过大（超过4 MiB）" << 0;
    QTest::newRow("button file of 4 MiB") << "button/m/b1.yml" << bytes(4 * mib) << "" << "" << 1;
    QTest::newRow("hover text file over 4 MiB") << "text/hover/b1.yml" << bytes(4 * mib + 1)
                                                << "TooLarge text\\hover\\b1.yml" << "过大（超过4 MiB）" << 1;
    QTest::newRow("a folder as the GUI file") << "gui/m.yml" << "folder" << "Unreadable gui\\m.yml"
                                              << "不是普通文件" << 0;
    QTest::newRow("a folder as a button file") << "button/m/b1.yml" << "folder" << "Unreadable button\\m\\b1.yml"
                                               << "不是普通文件" << 0;
    QTest::newRow("a FIFO as the GUI file") << "gui/m.yml" << "fifo" << "Unreadable gui\\m.yml" << "不是普通文件" << 0;
    QTest::newRow("a FIFO as a text file") << "text/m/t1.yml" << "fifo" << "Unreadable text\\m\\t1.yml"
                                           << "不是普通文件" << 1;
}

void SavedSetReaderTest::filesThatAreNotRead()
{
    QFETCH(QString, special);
    QFETCH(QString, shape);
    QFETCH(QString, problem);
    QFETCH(QString, says);
    QFETCH(int, buttons);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    const QMap<QString, QByteArray> files{
        {QStringLiteral("gui/m.yml"), "buttons:\n- m/b1\ntext:\n- m/t1\n"},
        {QStringLiteral("button/m/b1.yml"), "url: 'u'\nname: 'n'\nhovertext: 'hover/b1'\n"},
        {QStringLiteral("text/hover/b1.yml"), "text:\n- 'h'\n"},
        {QStringLiteral("text/m/t1.yml"), "x: 1\ny: 1\ntext:\n- 't'\n"}};
    // Every file except the special one is written as it stands, so each row breaks exactly one
    // file.
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (file.key() != special)
            QVERIFY(writeFile(folder, file.key(), file.value()));
    }
    const QString path = folder + special;
    if (shape == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (shape == u"fifo") {
#ifdef Q_OS_UNIX
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // mkfifo returns 0 on success; mode 0600 lets the owner read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
        QSKIP("no FIFOs here");
#endif
    } else {
        // The padded file keeps its valid head, so only its size decides whether it is read.
        QVERIFY(writeFile(folder, special, paddedTo(files.value(special), shape.section(u' ', 0, 0).toLongLong())));
    }

    // A FIFO opened for reading would hang here, with no writer at its other end.
    const SavedSet set = readSavedSet(folder, folder + QStringLiteral("gui/m.yml"));
    QStringList found;
    for (const ReadProblem &read : set.problems) {
        found << kindName(read.kind) + u' ' + read.file;
        QVERIFY2(read.message.contains(says), qPrintable(read.message));
    }
    QCOMPARE(found, problem.isEmpty() ? QStringList() : QStringList{problem});
    QCOMPARE(int(set.buttons.size()), buttons);
}

void SavedSetReaderTest::problemsPastTheLimitAreCounted_data()
{
    QTest::addColumn<int>("inGui");    // unknown keys in the GUI file
    QTest::addColumn<int>("inButton"); // and in its button file
    QTest::addColumn<int>("unlisted");
    QTest::addColumn<QString>("lastListed"); // "file line"

    QTest::newRow("one short of the limit") << 199 << 0 << 0 << "gui\\m.yml 201";
    QTest::newRow("at the limit") << 150 << 50 << 0 << "button\\m\\b1.yml 51";
    QTest::newRow("past it, over two files") << 150 << 300 << 250 << "button\\m\\b1.yml 51";
    QTest::newRow("eighty thousand") << 80000 << 0 << 79800 << "gui\\m.yml 202";
}

void SavedSetReaderTest::problemsPastTheLimitAreCounted()
{
    QFETCH(int, inGui);
    QFETCH(int, inButton);
    QFETCH(int, unlisted);
    QFETCH(QString, lastListed);

    // Builds "k1: v" to "k<count>: v", one unknown key per line; count 0 gives no bytes.
    const auto unknownKeys = [](int count) {
        QByteArray keys;
        for (int i = 1; i <= count; ++i)
            keys += "k" + QByteArray::number(i) + ": v\n";
        return keys;
    };
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    QVERIFY(writeFile(folder, QStringLiteral("gui/m.yml"), "buttons:\n- m/b1\n" + unknownKeys(inGui)));
    QVERIFY(writeFile(folder, QStringLiteral("button/m/b1.yml"), "name: 'n'\n" + unknownKeys(inButton)));

    const SavedSet set = readSavedSet(folder, folder + QStringLiteral("gui/m.yml"));
    QCOMPARE(set.problems.size(), qMin(inGui + inButton, listedProblemsLimit));
    QCOMPARE(set.unlistedProblems, unlisted);
    QCOMPARE(set.problems.first().line, 3);
    QCOMPARE(set.problems.last().file + u' ' + QString::number(set.problems.last().line), lastListed);
    // What lies past the problems is read all the same.
    QCOMPARE(int(set.buttons.size()), 1);
}

// The callback gets (done, known) after each step and returns false to stop. The six steps are the
// GUI file, two buttons, the image and two text references, the refused one included. Stopping at
// step 4 keeps both buttons and the image but no text. Stopping at step 6 still sets cancelled,
// though everything was read.
void SavedSetReaderTest::progressAndCancel_data()
{
    QTest::addColumn<int>("stopAt"); // the step whose answer stops the read; 0 for none
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("read"); // buttons, images, texts

    const QStringList all{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"};
    QTest::newRow("read through") << 0 << all << false << "2 1 1";
    QTest::newRow("stopped after the GUI file") << 1 << all.mid(0, 1) << true << "0 0 0";
    QTest::newRow("stopped after a button") << 2 << all.mid(0, 2) << true << "1 0 0";
    QTest::newRow("stopped after the image") << 4 << all.mid(0, 4) << true << "2 1 0";
    QTest::newRow("stopped at the last step") << 6 << all << true << "2 1 1";
}

void SavedSetReaderTest::progressAndCancel()
{
    QFETCH(int, stopAt);
    QFETCH(QStringList, steps);
    QFETCH(bool, cancelled);
    QFETCH(QString, read);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    const QByteArray button = "url: 'u'\nname: 'n'\n";
    // A refused reference is a step too: the bar counts the list's items.
    QVERIFY(writeFile(folder, QStringLiteral("gui/m.yml"),
                      "buttons:\n- m/b1\n- m/b2\nimage:\n- m/i1\ntext:\n- m/t1\n- ../../out\n"));
    QVERIFY(writeFile(folder, QStringLiteral("button/m/b1.yml"), button));
    QVERIFY(writeFile(folder, QStringLiteral("button/m/b2.yml"), button));
    QVERIFY(writeFile(folder, QStringLiteral("image/m/i1.yml"), "image: 'u'\n"));
    QVERIFY(writeFile(folder, QStringLiteral("text/m/t1.yml"), "text:\n- 't'\n"));

    QStringList told;
    // done starts at 1, so stopAt 0 never matches and that row reads through.
    const SavedSet set = readSavedSet(folder, folder + QStringLiteral("gui/m.yml"), [&](int done, int known) {
        told << QStringLiteral("%1/%2").arg(done).arg(known);
        return done != stopAt;
    });
    QCOMPARE(told, steps);
    QCOMPARE(set.cancelled, cancelled);
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(set.buttons.size()).arg(set.images.size()).arg(set.texts.size()), read);
}

// Each row plants links whose targets lie below the temporary folder. A reference that resolves
// outside Quillon through any link is Refused at the line that names it.
void SavedSetReaderTest::linksOnTheWay_data()
{
    QTest::addColumn<QStringList>("links");    // "link=target", both below the temporary folder
    QTest::addColumn<QByteArrayList>("files"); // path below the temporary folder, bytes, …
    QTest::addColumn<QStringList>("values");   // "where=value"
    QTest::addColumn<QStringList>("problems"); // "kind file line:column"

    const QByteArray image = "image: '[local]i.png'\nx: 1\ny: 2\nwidth: 4\nhigh: 4\n";
    const QByteArray secret = "image: '[local]secret.png'\nx: 9\n";
    const QByteArray hover = "text:\n- 'secret'\n";

    QTest::newRow("a linked folder leading out")
        << QStringList{"Quillon/image/evil=elsewhere"}
        << QByteArrayList{"Quillon/gui/m.yml", "image:\n- m/i1\n- evil/secret\n", "Quillon/image/m/i1.yml", image,
                          "elsewhere/secret.yml", secret}
        << QStringList{"count.images=1", "images1.src=m/i1"} << QStringList{"Refused gui\\m.yml 3:0"};

    QTest::newRow("a linked file leading out")
        << QStringList{"Quillon/button/m/b1.yml=elsewhere/secret.yml"}
        << QByteArrayList{"Quillon/gui/m.yml", "buttons:\n- m/b1\n", "elsewhere/secret.yml", secret}
        << QStringList{"count.buttons=0"} << QStringList{"Refused gui\\m.yml 2:0"};

    QTest::newRow("a hover text through a linked folder")
        << QStringList{"Quillon/text/hovertext=elsewhere"}
        << QByteArrayList{"Quillon/gui/m.yml", "image:\n- m/i1\n", "Quillon/image/m/i1.yml",
                          image + "hovertext: 'hovertext/h1'\n", "elsewhere/h1.yml", hover}
        << QStringList{"count.images=1", "images1.hovertext=", "images1.src_hovertext="}
        << QStringList{"Refused image\\m\\i1.yml 6:0"};

    // The link leads out even though elsewhere holds no t1.yml, so the answer is Refused rather
    // than Unreadable.
    QTest::newRow("a linked folder leading out, the file not there")
        << QStringList{"Quillon/text/m=elsewhere"}
        << QByteArrayList{"Quillon/gui/m.yml", "text:\n- m/t1\n"} << QStringList{"count.texts=0"}
        << QStringList{"Refused gui\\m.yml 2:0"};

    // With the gui folder itself leading out, the GUI file is refused as a whole at 0:0.
    QTest::newRow("the gui folder linked out")
        << QStringList{"Quillon/gui=elsewhere"} << QByteArrayList{"elsewhere/m.yml", "gui: 'x'\n"}
        << QStringList{"gui.path="} << QStringList{"Refused {gui file} 0:0"};

    // Links that land inside Quillon are followed: the image is read through image/m, the button
    // through its linked file.
    QTest::newRow("links that stay inside")
        << QStringList{"Quillon/image/m=Quillon/image/real", "Quillon/button/m/b1.yml=Quillon/button/b.yml"}
        << QByteArrayList{"Quillon/gui/m.yml", "image:\n- m/i1\nbuttons:\n- m/b1\n", "Quillon/image/real/i1.yml",
                          image, "Quillon/button/b.yml", "url: '[local]b.png'\nname: 'n'\n"}
        << QStringList{"count.images=1", "images1.src=m/i1", "images1.url=[local]i.png", "count.buttons=1",
                       "buttons1.name=n"}
        << QStringList{};
}

void SavedSetReaderTest::linksOnTheWay()
{
#ifndef Q_OS_UNIX
    QSKIP("planting links needs no privilege only on Unix");
#endif
    QFETCH(QStringList, links);
    QFETCH(QByteArrayList, files);
    QFETCH(QStringList, values);
    QFETCH(QStringList, problems);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    // elsewhere is created even when no row writes there, so links to it do not dangle.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
    for (int i = 0; i + 1 < files.size(); i += 2) {
        const QString path = dir.filePath(QString::fromUtf8(files.at(i)));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(files.at(i + 1));
    }
    for (const QString &link : links) {
        const QString path = dir.filePath(link.section(u'=', 0, 0));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::link(dir.filePath(link.section(u'=', 1)), path));
    }

    const QString guiFile = folder + QStringLiteral("gui/m.yml");
    const SavedSet set = readSavedSet(folder, guiFile);
    for (const QString &expected : values) {
        const QString where = expected.section(u'=', 0, 0);
        QCOMPARE(where + u'=' + valueOf(set, where), expected);
    }
    QStringList found;
    for (const ReadProblem &problem : set.problems) {
        // The GUI file is named by its full path, which changes with every temporary folder, so
        // the expected strings spell it {gui file}.
        const QString file = problem.file == guiFile ? QStringLiteral("{gui file}") : problem.file;
        found << QStringLiteral("%1 %2 %3:%4").arg(kindName(problem.kind), file).arg(problem.line).arg(problem.column);
        QVERIFY(problem.message.contains(problem.file));
    }
    QCOMPARE(found, problems);
}

void SavedSetReaderTest::encodingOfTheSet_data()
{
    QTest::addColumn<QByteArray>("name");     // the button's name as its file holds it
    QTest::addColumn<QByteArray>("hover");    // the hover text as its file holds it
    QTest::addColumn<QString>("readName");
    QTest::addColumn<QString>("readHover");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("otherwise"); // files read in the other encoding
    QTest::addColumn<QStringList>("problems");  // "kind file line:column"

    // U+FFFD, the character an undecodable byte is expected to become.
    const QString replaced(QChar(0xFFFD));
    // Their GBK bytes are valid UTF-8 as well ("ҩˮ", "ϵͳ").
    QCOMPARE(QString::fromUtf8(gbk(QStringLiteral("药水系统"))), QStringLiteral("ҩˮϵͳ"));

    // Although one file also decodes as UTF-8, the set as a whole reads as GBK.
    QTest::newRow("a GBK set with a file that is valid UTF-8")
        << gbk(QStringLiteral("药水")) << gbk(QStringLiteral("开始游戏")) << "药水" << "开始游戏" << "GBK"
        << QStringList{} << QStringList{};
    // A Latin-1 "é" in a comment, in a file whose other characters are UTF-8.
    QTest::newRow("a UTF-8 set with a stray byte")
        << QByteArray("开始' # caf\xE9") << QByteArray("系统") << "开始" << "系统" << "UTF-8" << QStringList{}
        << QStringList{"Encoding button\\m\\b1.yml 6:0"};
    QTest::newRow("a UTF-8 set") << QByteArray("药水") << QByteArray("系统") << "药水" << "系统" << "UTF-8"
                                 << QStringList{} << QStringList{};
    QTest::newRow("a GBK set") << gbk(QStringLiteral("开始游戏")) << gbk(QStringLiteral("中文标题")) << "开始游戏"
                               << "中文标题" << "GBK" << QStringList{} << QStringList{};
    QTest::newRow("ASCII only") << QByteArray("go") << QByteArray("hi") << "go" << "hi" << "UTF-8" << QStringList{}
                                << QStringList{};
    // Only the hover file is UTF-8; it is read as such and listed in readOtherwise, while the set
    // stays GBK.
    QTest::newRow("a UTF-8 file in a GBK set")
        << gbk(QStringLiteral("开始游戏，中文标题")) << QByteArray("系统开始") << "开始游戏，中文标题" << "系统开始"
        << "GBK" << QStringList{"text\\h\\b1.yml"} << QStringList{};
    QTest::newRow("a file valid in neither")
        << QByteArray("a\xFF") + gbk(QStringLiteral("药")) << gbk(QStringLiteral("中文标题")) << "a" + replaced + "药"
        << "中文标题" << "GBK" << QStringList{} << QStringList{"Encoding button\\m\\b1.yml 6:0"};
}

void SavedSetReaderTest::encodingOfTheSet()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, hover);
    QFETCH(QString, readName);
    QFETCH(QString, readHover);
    QFETCH(QString, encoding);
    QFETCH(QStringList, otherwise);
    QFETCH(QStringList, problems);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    QVERIFY(writeFile(folder, QStringLiteral("gui/m.yml"), "gui: 'g'\nx: 1\ny: 1\nwidth: 10\nhigh: 10\nbuttons:\n- m/b1\n"));
    QVERIFY(writeFile(folder, QStringLiteral("button/m/b1.yml"),
                      "url: 'u'\nx: 1\ny: 2\nwidth: 5\nhigh: 6\nname: '" + name + "'\nhovertext: 'h/b1'\n"));
    QVERIFY(writeFile(folder, QStringLiteral("text/h/b1.yml"), "text:\n- '" + hover + "'\n"));

    const SavedSet set = readSavedSet(folder, folder + QStringLiteral("gui/m.yml"));
    QCOMPARE(valueOf(set, QStringLiteral("buttons1.name")), readName);
    QCOMPARE(valueOf(set, QStringLiteral("buttons1.hovertext")), readHover);
    QCOMPARE(encodingName(set.encoding), encoding);
    QCOMPARE(set.readOtherwise, otherwise);
    QStringList found;
    for (const ReadProblem &problem : set.problems) {
        found << QStringLiteral("%1 %2 %3:%4").arg(kindName(problem.kind), problem.file).arg(problem.line).arg(problem.column);
        QVERIFY2(problem.message.contains(problem.file), qPrintable(problem.message));
    }
    QCOMPARE(found, problems);
}

// value is what the bag holds; line is how the written button file must spell it, followed by
// CRLF. In the command row, the bag's backslash-n-backslash separator splits into list items. A
// real line break inside an item is escaped in double quotes.
void SavedSetReaderTest::lineBreaksInValuesReadBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line"); // as the button file writes it

    QTest::newRow("a name") << "name" << "第一行\n第二行" << QByteArray("name: \"第一行\\n第二行\"");
    QTest::newRow("a target, quotes and backslashes")
        << "to" << "it's \"a\"\n\\b\r" << QByteArray("to: \"it's \\\"a\\\"\\n\\\\b\\r\"");
    QTest::newRow("a command") << "command" << "say a\nb\\n\\say c" << QByteArray("- \"say a\\nb\"\r\n- 'say c'");
}

void SavedSetReaderTest::lineBreaksInValuesReadBack()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, line);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quillon")) + u'/';
    QVERIFY(QDir().mkpath(folder));
    Composition composition;
    composition.addComponent({bagSet(bagOf({{"url", "[local]gui\\b.png"}, {"type", "bt"}, {"x", "1"}, {"y", "2"}}),
                                     key, value),
                              QRect(8, 8, 10, 10), QImage()});
    writeSet(composition, folder, ExportEncoding::Utf8);
    const QMap<QString, QByteArray> files = tree(folder);
    // The button file's name is drawn at random, so it is found by pattern; value(0) gives an
    // empty name when nothing matches, which fails the check below.
    const QString buttonFile = files.keys().filter(QRegularExpression(QStringLiteral("^button/.*\\.yml$"))).value(0);
    QVERIFY2(files.value(buttonFile).contains(line + "\r\n"), files.value(buttonFile).constData());

    const SavedSet set = readSavedSet(folder, folder + QStringLiteral("gui/shop/main.yml"));
    QVERIFY2(set.problems.isEmpty(), qPrintable(set.problems.value(0).message));
    QCOMPARE(int(set.buttons.size()), 1);
    // The value must come back exactly, line breaks, quotes and backslashes included.
    QCOMPARE(bagGet(set.buttons.front().bag, key), value);
}
