/*
 * Checks AttributeBag, a text of "key:value" lines ended by CRLF, through the free functions
 * bagGet, bagSet and bagRemove, which return a new bag and leave their input unchanged. The rows
 * pin the rules. A key matches only a whole key before the first colon, case-sensitively, and the
 * first matching line wins. Set drops that first line and appends the new one at the end. An
 * unterminated last line still counts as a line, and a lone CR stays inside its line.
 */
#include "AttributeBagTest.h"

#include "document/AttributeBag.h"

#include <QTest>

void AttributeBagTest::getAndSet_data()
{
    QTest::addColumn<QString>("bag");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // set when not null
    QTest::addColumn<QString>("expected"); // the value read, or the bag after the set

    // A null QString in the value column makes the row a read; an empty but non-null one, as in
    // "empty value set", makes it a write.
    const QString none;
    QTest::newRow("get from the empty bag") << "" << "x" << none << "";
    QTest::newRow("set in the empty bag") << "" << "x" << "3" << "x:3\r\n";
    QTest::newRow("whole key, not prefix") << "xx:5\r\nx:7\r\n" << "x" << none << "7";
    QTest::newRow("value with colons") << "url:[local]a:b.png\r\n" << "url" << none << "[local]a:b.png";
    QTest::newRow("empty value equals missing") << "type:\r\n" << "type" << none << "";
    QTest::newRow("set key moves to the end")
        << "url:a.png\r\ntype:img\r\nx:1\r\ny:2\r\n" << "x" << "5" << "url:a.png\r\ntype:img\r\ny:2\r\nx:5\r\n";
    QTest::newRow("first occurrence read") << "x:1\r\ny:2\r\nx:3\r\n" << "x" << none << "1";
    // Only the first x line is dropped, so the later x:3 stays in place and the new x:9 goes after
    // it.
    QTest::newRow("first occurrence removed") << "x:1\r\ny:2\r\nx:3\r\n" << "x" << "9" << "y:2\r\nx:3\r\nx:9\r\n";
    QTest::newRow("case-sensitive get") << "x:1\r\n" << "X" << none << "";
    QTest::newRow("case-sensitive set") << "x:1\r\n" << "X" << "2" << "x:1\r\nX:2\r\n";
    QTest::newRow("empty lines kept") << "x:1\r\n\r\nz:3\r\n" << "y" << "2" << "x:1\r\n\r\nz:3\r\ny:2\r\n";
    QTest::newRow("line without colon never matches") << "abc\r\n" << "abc" << "1" << "abc\r\nabc:1\r\n";
    QTest::newRow("unterminated last line is a line") << "x:1\r\ny:2" << "y" << none << "2";
    QTest::newRow("unterminated last line rewritten") << "x:1\r\ny:2" << "z" << "3" << "x:1\r\ny:2\r\nz:3\r\n";
    QTest::newRow("lone CR stays in its line") << "x:1\r2\r\ny:3\r\n" << "x" << none << "1\r2";
    QTest::newRow("unterminated last line replaced") << "x:1\r\ny:2" << "y" << "5" << "x:1\r\ny:5\r\n";
    QTest::newRow("unterminated first line replaced") << "y:2\r\nx:1" << "y" << "5" << "x:1\r\ny:5\r\n";
    // A CR with no LF after it does not end the line, so set first closes that line with CRLF,
    // giving "x:1\r\r\n" before "z:3\r\n".
    QTest::newRow("CR at the end is no line end") << "x:1\r" << "z" << "3" << "x:1\r\r\nz:3\r\n";
    QTest::newRow("empty value set") << "name:ok\r\n" << "name" << "" << "name:\r\n";
    QTest::newRow("Chinese value") << "name:开始游戏\r\n" << "name" << none << "开始游戏";
}

void AttributeBagTest::getAndSet()
{
    QFETCH(QString, bag);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    const AttributeBag original(bag);
    if (value.isNull()) {
        QCOMPARE(bagGet(original, key), expected);
    } else {
        QCOMPARE(bagSet(original, key, value).text(), expected);
        QCOMPARE(original.text(), bag); // pure: the input stays as it was
    }
}

void AttributeBagTest::removeTakesTheFirstLineOnly()
{
    const AttributeBag bag(QStringLiteral("src:a\r\nx:1\r\nsrc:b\r\n"));
    QCOMPARE(bagRemove(bag, u"src").text(), QStringLiteral("x:1\r\nsrc:b\r\n"));
    // A key that is absent leaves the text exactly as it was.
    QCOMPARE(bagRemove(bag, u"none").text(), bag.text());
}

void AttributeBagTest::setThenGetRoundTrips()
{
    AttributeBag bag;
    bag = bagSet(bag, u"url", u"[local]gui\\a:b.png");
    bag = bagSet(bag, u"type", u"img");
    bag = bagSet(bag, u"x", u"-1");
    // Setting url a second time drops its earlier line and appends the new one, which is why url
    // ends up last.
    bag = bagSet(bag, u"url", u"[local]c.png");
    QCOMPARE(bag.text(), QStringLiteral("type:img\r\nx:-1\r\nurl:[local]c.png\r\n"));
    QCOMPARE(bagGet(bag, u"url"), QStringLiteral("[local]c.png"));
    QCOMPARE(bagGet(bag, u"x"), QStringLiteral("-1"));
}
