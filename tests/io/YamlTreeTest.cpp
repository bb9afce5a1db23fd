/*
 * Checks that plainYamlMapping either refuses a text or builds a tree identical to the one
 * yamlCppTree builds from the same text. Both trees are flattened by described() into indented
 * lines, so any difference in kind, line number, quoting or scalar shows in the comparison. The
 * accepted rows cover saved button and GUI files with CRLF line ends, comments and empty values.
 * The refused rows cover constructs the plain reader does not handle, such as blocks, flows,
 * anchors, tags, nested maps, a byte-order mark and lone carriage returns.
 */
#include "YamlTreeTest.h"

#include "io/YamlTree.h"

#include <QTest>

namespace {

// Recurses depth-first: sequence items are indented two spaces, a map key two spaces and its value
// four, so nesting shows by indent alone.
QString described(const YamlNode &node, int indent = 0)
{
    // The order here must match YamlNode's kind values, since the kind is used directly as an
    // index.
    static const char *const kinds[] = {"null", "scalar", "sequence", "map"};
    QString text = QString(indent, u' ') + QString::fromLatin1(kinds[int(node.kind)])
                   + QStringLiteral(" line %1").arg(node.line) + (node.quoted ? QStringLiteral(" quoted") : QString())
                   + QStringLiteral(" [%1]\n").arg(node.scalar);
    for (const YamlNode &item : node.items)
        text += described(item, indent + 2);
    for (const auto &[key, value] : node.pairs)
        text += described(key, indent + 2) + described(value, indent + 4);
    return text;
}

} // namespace

void YamlTreeTest::plainFilesReadAsYamlCppReadsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain"); // false: left to yaml-cpp
    // The QChar pointer constructor reads up to the terminating zero and keeps a leading U+FEFF,
    // so the byte-order-mark row reaches the reader unchanged.
    const auto row = [](const char *name, const char16_t *text, bool plain) {
        // Not fromUtf16, which drops a byte-order mark.
        QTest::newRow(name) << QString(reinterpret_cast<const QChar *>(text)) << plain;
    };
    row("a saved button", u"#此组件由Tarnel生成\r\nid: 1000\r\n\r\nname: '按钮1'\r\n\r\nurl: '[local]parts\\part0.png'\r\n"
                          u"url2: ''\r\n\r\nx: 0\r\ny: 60\r\n\r\ncommands:\r\n- ''\r\n\r\nasop: false\r\n\r\nto: ''\r\n\r\n"
                          u"hovertext: 'hovertext/big/button/1000_2000'",
        true);
    row("a saved GUI", u"gui: '[local]gui\\chest.png'\r\n\r\nx: -1\r\n\r\nbuttons:\r\n- big/2_1002\r\n- big/4_1004\r\n\r\n"
                       u"image:\r\n\r\ntext:\r\n",
        true);
    row("an indented list with comments", u"text:\r\n  # first\r\n  - 'a'\r\n\r\n# between\r\n  - b # after\r\nx: 1\n", true);
    row("empty values placed where the next node begins", u"a:\r\n\r\n# c\r\nb: 1\r\nc: # nothing\r\n\r\n", true);
    row("an empty value at the end without a line end", u"a: 1\r\nb:", true);
    row("null words", u"to: ~\r\nn: null\r\nN: NULL\r\nq: 'null'\r\nd: \"~\"", true);
    // The same values are accepted in the next row; here the trailing "e: [x" flow opener alone
    // makes the whole text refused.
    row("plain values", u"x:  5   # five\r\nname: a  b c\r\nurl: x'y\"z\r\nneg: -1\r\nd: a#b\r\nc: a:b\r\ne: [x", false);
    row("plain values without a flow", u"x:  5   # five\r\nname: a  b c\r\nurl: x'y\"z\r\nneg: -1\r\nd: a#b\r\nc: a:b", true);
    row("quoted values", u"a: 'it''s # no comment'\r\nb: \"l\\nn\\t\\\\ \\\" \\x41\\x01 \\/\"  # c\r\nc: ''\r\nd: \"\"", true);
    row("keys that are numbers or yes", u"5: x\r\ntrue: y\r\nx_y: z", true);
    row("a key twice", u"x: 1\r\nx: 2", true);
    row("line feeds only", u"a: 1\nb:\n- x\n", true);

    // Every row from here on must be refused.
    row("a block", u"a: |\n  x\n", false);
    row("a continued plain value", u"a: b\n  c\n", false);
    row("a quoted value over two lines", u"a: 'b\n  c'\n", false);
    row("a flow list", u"a: [1, 2]\n", false);
    row("an anchor", u"a: &x 1\nb: *x\n", false);
    row("a tag", u"a: !!str 1\n", false);
    row("a key null", u"null: 1\n", false);
    row("a nested mapping", u"a:\n  b: 1\n", false);
    row("an empty item", u"a:\n- \n- x\n", false);
    row("a document marker", u"---\na: 1\n", false);
    row("a list under a valued key", u"a: 1\n- x\n", false);
    row("list items indented unlike", u"a:\n  - x\n- y\n", false);
    row("comments only", u"# only\n", false);
    row("a list as the document", u"- x\n", false);
    row("a byte-order mark", u"\uFEFFa: 1\n", false);
    row("an escape left out", u"a: \"\\u00e9\"\n", false);
    row("a second colon", u"a: b: c\n", false);
    row("text after the closing quote", u"a: 'b' c\n", false);
    row("a colon without a space", u"a:b\n", false);
    row("a quoted key", u"'a': 1\n", false);
    row("a tab in a value", u"a: b\tc\n", false);
    row("a carriage return alone", u"a: 1\rb: 2\n", false);
    // A carriage return is accepted only as part of CRLF, so one at the very end is refused.
    row("a carriage return at the end", u"a: 1\r\nb:\r", false);
}

void YamlTreeTest::plainFilesReadAsYamlCppReadsThem()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    const std::optional<YamlNode> read = plainYamlMapping(text);
    // plainYamlMapping must return a value exactly when the row's plain column is true.
    QCOMPARE(read.has_value(), plain);
    if (read)
        QCOMPARE(described(*read), described(yamlCppTree(text, 3)));
}
