#include "TextSizingTest.h"

#include "document/TextSizing.h"

#include <QTest>

void TextSizingTest::textBoxSize_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");

    // A break that ends the last line adds no further line, so the box is 32 high, and the widest
    // line, cde, makes it 24 wide.
    QTest::newRow("two lines, the last ended by a break") << "ab\r\ncde\r\n" << QSize(24, 32);
    QTest::newRow("two Chinese characters") << "文本" << QSize(32, 16);
    QTest::newRow("empty: no line") << "" << QSize(0, 0);
    QTest::newRow("a lone break: one empty line") << "\r\n" << QSize(0, 16);
    QTest::newRow("empty lines between breaks count") << "a\r\n\r\n\r\nb" << QSize(8, 64);
    QTest::newRow("the widest line wins, mixed scripts") << "abcde\r\n中文ab" << QSize(48, 32);
    // The lone \n counts as a fifth character of width 8.
    QTest::newRow("a lone line feed is no break") << "ab\ncd" << QSize(40, 16);
}

void TextSizingTest::textBoxSize()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QCOMPARE(::textBoxSize(caption), size);
}
