/*
 * Tests splicedFile, which takes a file's bytes and encoding plus the writer's rendering of the
 * document before and after an edit. It returns bytes where only what differs between those
 * renderings is changed in the file. Comments, quoting, unknown keys, line breaks, byte-order
 * mark, indentation and encoding are kept elsewhere. The row table covers individual cases, and
 * the second test checks that splicing into the writer's own text reproduces its output. The last
 * test covers files that cannot be spliced.
 */
#include "SplicedFileTest.h"

#include "document/AttributeBag.h"
#include "io/ConfigText.h"
#include "io/SplicedFile.h"
#include "support/BagOf.h"

#include <QStringEncoder>
#include <QTest>

// Registers TextEncoding so it can be a QTest column type and a QFETCH target.
Q_DECLARE_METATYPE(TextEncoding)

namespace {

// Re-encodes a UTF-8 literal as GBK bytes, so GBK rows can be written as readable source text.
QByteArray gbk(const char *utf8)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(QString::fromUtf8(utf8));
}

} // namespace

void SplicedFileTest::changedValuesOnly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("before"); // the writer's rendering of what was read
    QTest::addColumn<QString>("after"); // and of the document now
    QTest::addColumn<QByteArray>("expected");

    const TextEncoding utf8 = TextEncoding::Utf8;
    // The renderings use CRLF and begin with "#mark", while the files use LF and their own
    // comments. The expected bytes follow the file, never the writer's line breaks or comments.
    const QString head = QStringLiteral("#mark\r\nx: 10\r\ny: 4\r\n");
    QTest::newRow("nothing changed: comments, quotes and unknown keys stay")
        << QByteArray("# why\nx: 0x0A   # left edge\ny: \"4\"\nowner: me\n") << utf8 << head << head
        << QByteArray("# why\nx: 0x0A   # left edge\ny: \"4\"\nowner: me\n");
    // "0x0A" reads as 10, matching the writer's "x: 10". Changing it to 12 replaces only the value
    // text; the spacing and "# left edge" survive.
    QTest::newRow("a value changed in place, its comment kept")
        << QByteArray("# why\nx: 0x0A   # left edge\ny: \"4\"\nowner: me\n") << utf8 << head
        << QStringLiteral("#mark\r\nx: 12\r\ny: 4\r\n")
        << QByteArray("# why\nx: 12   # left edge\ny: \"4\"\nowner: me\n");
    // EF BB BF is the UTF-8 byte-order mark. It and the CRLF endings are copied through while only
    // y's value changes.
    QTest::newRow("CR LF and a byte-order mark stay")
        << QByteArray("\xEF\xBB\xBFx: 10\r\ny: 4\r\n") << utf8 << head << QStringLiteral("#mark\r\nx: 10\r\ny: 5\r\n")
        << QByteArray("\xEF\xBB\xBFx: 10\r\ny: 5\r\n");
    // The bare "name:" reads as empty, which the writer shows as ''. Setting it inserts the
    // separating space to give "name: 'Shop'".
    QTest::newRow("an empty value gets its space")
        << QByteArray("name:\nx: 1\n") << utf8 << QStringLiteral("name: ''\r\nx: 1\r\n")
        << QStringLiteral("name: 'Shop'\r\nx: 1\r\n") << QByteArray("name: 'Shop'\nx: 1\n");
    // The later x wins when read (3, as in the before rendering), so that occurrence is the one
    // edited and "x: 1" is left alone.
    QTest::newRow("a key written twice: the last one is changed")
        << QByteArray("x: 1\ny: 2\nx: 3\n") << utf8 << QStringLiteral("x: 3\r\ny: 2\r\n")
        << QStringLiteral("x: 7\r\ny: 2\r\n") << QByteArray("x: 1\ny: 2\nx: 7\n");
    // asop goes directly after y, where the writer places it, with the writer's blank line, and
    // ahead of "# end".
    QTest::newRow("a key the file lacks goes after the one the writer puts before it")
        << QByteArray("url: 'a'\nx: 1\ny: 2\n# end\n") << utf8
        << QStringLiteral("url: 'a'\r\nx: 1\r\ny: 2\r\n")
        << QStringLiteral("url: 'a'\r\nx: 1\r\ny: 2\r\n\r\nasop: true\r\n")
        << QByteArray("url: 'a'\nx: 1\ny: 2\n\nasop: true\n# end\n");
    QTest::newRow("a file without a last line break keeps that")
        << QByteArray("x: 1\ny: 2") << utf8 << QStringLiteral("x: 1\r\ny: 2\r\n")
        << QStringLiteral("x: 1\r\ny: 2\r\n\r\nhovertext: 'h/1'")
        << QByteArray("x: 1\ny: 2\n\nhovertext: 'h/1'");
    // commands goes with its comment, both item lines and one of the two blank lines around it.
    // "asop: yes" stays because both renderings give true.
    QTest::newRow("a key the writer drops goes with its lines")
        << QByteArray("x: 1\n\ncommands:   # what it runs\n  - 'a'\n  - 'b'\n\nasop: yes\n") << utf8
        << QStringLiteral("x: 1\r\n\r\ncommands:\r\n- 'a'\r\n- 'b'\r\n\r\nasop: true\r\n")
        << QStringLiteral("x: 1\r\n\r\nasop: true\r\n") << QByteArray("x: 1\n\nasop: yes\n");
    // With no line break at the end, the blank line before the dropped key goes too, leaving "x:
    // 1\r\n" with its CRLF.
    QTest::newRow("the last key dropped, and the blank line before it")
        << QByteArray("x: 1\r\n\r\nhovertext: 'h/1'") << utf8 << QStringLiteral("x: 1\r\n\r\nhovertext: 'h/1'")
        << QStringLiteral("x: 1\r\n") << QByteArray("x: 1\r\n");
    // m/b leaves together with the comment line above it. The new m/d takes the items' "  - "
    // indentation, and the blank line the writer puts before image is not added.
    QTest::newRow("a list keeps the lines of the items it keeps")
        << QByteArray("buttons:\n  - m/a   # the door\n  # the shop:\n  - 'm/b'\n  - m/c\nimage:\n- m/i\n") << utf8
        << QStringLiteral("buttons:\r\n- m/a\r\n- m/b\r\n- m/c\r\n\r\nimage:\r\n- m/i\r\n")
        << QStringLiteral("buttons:\r\n- m/a\r\n- m/c\r\n- m/d\r\n\r\nimage:\r\n- m/i\r\n")
        << QByteArray("buttons:\n  - m/a   # the door\n  - m/c\n  - m/d\nimage:\n- m/i\n");
    // Reordering moves each item's whole line, so each trailing comment stays with its item.
    QTest::newRow("a list in a new order moves whole lines")
        << QByteArray("buttons:\n- m/a # first\n- m/b # second\n") << utf8
        << QStringLiteral("buttons:\r\n- m/a\r\n- m/b\r\n") << QStringLiteral("buttons:\r\n- m/b\r\n- m/a\r\n")
        << QByteArray("buttons:\n- m/b # second\n- m/a # first\n");
    // The block scalar is replaced by the writer's block list as a whole. The blank line after it,
    // outside the value, is kept.
    QTest::newRow("a multi-line value replaced by the writer's")
        << QByteArray("commands: |\n  say hi\n  say bye\n\nx: 1\n") << utf8
        << QStringLiteral("commands:\r\n- 'say hi'\r\n- 'say bye'\r\nx: 1\r\n")
        << QStringLiteral("commands:\r\n- 'say hi'\r\nx: 1\r\n")
        << QByteArray("commands:\n- 'say hi'\n\nx: 1\n");
    // A flow list is rewritten in the writer's block form, and its trailing "# caption" does not
    // survive.
    QTest::newRow("a flow list becomes the writer's block list")
        << QByteArray("text: [one, two] # caption\nx: 1\n") << utf8
        << QStringLiteral("text:\r\n- 'one'\r\n- 'two'\r\nx: 1\r\n")
        << QStringLiteral("text:\r\n- 'one'\r\n- 'three'\r\nx: 1\r\n")
        << QByteArray("text:\n- 'one'\n- 'three'\nx: 1\n");
    const QString image = QStringLiteral("width: 8\r\nhigh: 8\r\nxshow: 8\r\nyshow: 8\r\n");
    const QString resized = QStringLiteral("width: 10\r\nhigh: 6\r\nxshow: 10\r\nyshow: 6\r\n");
    // xshow 8.0 equals width 8, so it follows to 10. yshow 24 differs from high 8, so it keeps its
    // value.
    QTest::newRow("shown sizes follow the size only where they equalled it")
        << QByteArray("width: 8\nhigh: 8\nxshow: 8.0\nyshow: 24\n") << utf8 << image << resized
        << QByteArray("width: 10\nhigh: 6\nxshow: 10\nyshow: 24\n");
    // The after rendering has xshow and yshow, but the file lacks them, so they are not added.
    QTest::newRow("shown sizes the file lacks are not added")
        << QByteArray("width: 8\nhigh: 8\n") << utf8 << image << resized << QByteArray("width: 10\nhigh: 6\n");
    QTest::newRow("GBK: the rest stays in its bytes")
        << gbk("# 商店\nname: '药水'\nx: 1\n") << TextEncoding::Gbk
        << QStringLiteral("name: '药水'\r\nx: 1\r\n") << QStringLiteral("name: '系统'\r\nx: 1\r\n")
        << gbk("# 商店\nname: '系统'\nx: 1\n");
    // 0xE9 is not valid UTF-8. The comment holding it is copied byte for byte while x changes.
    QTest::newRow("a stray byte in a comment stays as it was")
        << QByteArray("# caf\xE9\nname: '\xE5\xBC\x80'\nx: 1\n") << utf8
        << QStringLiteral("name: '开'\r\nx: 1\r\n") << QStringLiteral("name: '开'\r\nx: 2\r\n")
        << QByteArray("# caf\xE9\nname: '\xE5\xBC\x80'\nx: 2\n");
    // The whole file is indented by two spaces, so the added key and its list item get the same
    // two spaces.
    QTest::newRow("keys indented as a whole stay indented")
        << QByteArray("  x: 1\n  y: 2\n") << utf8 << QStringLiteral("x: 1\r\ny: 2\r\n")
        << QStringLiteral("x: 1\r\ny: 2\r\ncommands:\r\n- 'a'\r\n")
        << QByteArray("  x: 1\n  y: 2\n  commands:\n  - 'a'\n");
}

void SplicedFileTest::changedValuesOnly()
{
    QFETCH(QByteArray, file);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QByteArray, expected);

    // An empty optional means the change could not be spliced into this file.
    const std::optional<SplicedFile> spliced = splicedFile(file, encoding, before, after);
    QVERIFY(spliced);
    QCOMPARE(spliced->bytes, expected);
    // Every row's new values exist in its encoding, so nothing is reported as unencodable.
    QVERIFY(spliced->unencodable.isEmpty());
}

void SplicedFileTest::writersOwnFormFollowsTheWriter_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // empty: the key taken out

    QTest::newRow("name") << "name" << "商店 'VIP'";
    QTest::newRow("moved") << "x" << "40.5";
    QTest::newRow("commands added") << "command" << "say hi\\n\\say bye";
    QTest::newRow("a line break in the name") << "name" << "two\nlines";
    QTest::newRow("asop added") << "asop" << "true";
    QTest::newRow("to added") << "to" << "shop";
    QTest::newRow("to taken out") << "to" << "";
    QTest::newRow("url2 taken out") << "url2" << "";
}

void SplicedFileTest::writersOwnFormFollowsTheWriter()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    // Spliced into the writer's own text, the changes give what the writer writes.
    AttributeBag bag = bagOf({{"url", "[local]a.png"}, {"type", "bt"}, {"x", "1"}, {"y", "2"}, {"name", "n"},
                              {"url2", "[local]b.png"}, {"to", "menu"}});
    // The file handed to splicedFile is the before text itself. So the splice must reproduce after
    // exactly, including whatever the differing string argument and the changed key alter.
    const QString before = ConfigText::buttonFile(bag, QStringLiteral("1234567"), {16, 16})
                           + ConfigText::hoverReference(QStringLiteral("h/1"));
    // An empty value removes the key; any other value sets it, adding the key if absent.
    bag = value.isEmpty() ? bagRemove(bag, key) : bagSet(bag, key, value);
    const QString after = ConfigText::buttonFile(bag, QStringLiteral("7654321"), {16, 16})
                          + ConfigText::hoverReference(QStringLiteral("h/1"));
    const std::optional<SplicedFile> spliced = splicedFile(before.toUtf8(), TextEncoding::Utf8, before, after);
    QVERIFY(spliced);
    QCOMPARE(QString::fromUtf8(spliced->bytes), after);
}

void SplicedFileTest::whatLibyamlCannotReadIsNotSpliced()
{
    const QString before = QStringLiteral("x: 1\r\n");
    const QString after = QStringLiteral("x: 2\r\n");
    // The three files are an unclosed flow list, a top-level sequence and two documents split by
    // "---".
    for (const QByteArray &file : {QByteArray("x: [1\n"), QByteArray("- a\n- b\n"), QByteArray("x: 1\n---\nx: 2\n")}) {
        // With a real change asked for, none of these files can be spliced.
        QVERIFY(!splicedFile(file, TextEncoding::Utf8, before, after));
        // Nothing changed: the file stays as it is, whatever it holds.
        const std::optional<SplicedFile> kept = splicedFile(file, TextEncoding::Utf8, before, before);
        QVERIFY(kept);
        QCOMPARE(kept->bytes, file);
    }
}
