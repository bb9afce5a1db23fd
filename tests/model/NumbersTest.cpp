/*
 * Table-driven checks of numeric and text-size helpers: evenUp, the lenient readWholeNumber,
 * formatNumber together with pixelsAsUnits, and gbkByteLength.
 */
#include "NumbersTest.h"

#include "model/GbkText.h"
#include "model/Numbers.h"

#include <QTest>
#include <cmath>
#include <limits>

void NumbersTest::evenUpRaisesOddValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("odd") << 225 << 226;
    QTest::newRow("even") << 310 << 310;
    // Odd values always rise to the next even value, so -3 gives -2 and -1 gives 0.
    QTest::newRow("negative odd") << -3 << -2;
    QTest::newRow("minus one") << -1 << 0;
}

void NumbersTest::evenUpRaisesOddValues()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(evenUp(value), expected);
}

void NumbersTest::readWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "12" << 12;
    QTest::newRow("decimals cut") << "12.7" << 12;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // Reading stops at the first character that is not a digit, so trailing text is ignored.
    QTest::newRow("trailing letters") << "42px" << 42;
    QTest::newRow("leading spaces") << "   7" << 7;
    QTest::newRow("minus one") << "-1" << -1;
    QTest::newRow("plus sign") << "+8" << 8;
    // A sign must be followed directly by a digit; otherwise the result is 0.
    QTest::newRow("sign then space") << "- 5" << 0;
    QTest::newRow("two signs") << "--5" << 0;
    // Full-width digits and signs and the ideographic space count like their ASCII forms, even
    // when mixed within one number.
    QTest::newRow("full-width digits") << "１２" << 12;
    QTest::newRow("full-width minus") << "－５" << -5;
    QTest::newRow("full-width plus") << "＋３" << 3;
    QTest::newRow("ideographic space") << "　９" << 9;
    QTest::newRow("mixed widths") << "1２3" << 123;
    // Out-of-range text clamps to the int limits instead of wrapping.
    QTest::newRow("too large") << "99999999999" << std::numeric_limits<int>::max();
    QTest::newRow("too small") << "-99999999999" << std::numeric_limits<int>::min();
}

void NumbersTest::readWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(::readWholeNumber(text), expected);
}

void NumbersTest::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("half") << 12.5 << "12.5";
    QTest::newRow("negative half") << -0.5 << "-0.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("large whole") << 1234567.0 << "1234567";
    // Up to thirteen significant digits are kept; 1e13 needs fourteen and switches to exponent
    // form.
    QTest::newRow("thirteen digits") << 1.0 / 3.0 << "0.3333333333333";
    QTest::newRow("beyond thirteen digits") << 1e13 << "1e+13";
}

void NumbersTest::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(::formatNumber(value), expected);
    // Two pixels make one unit, so every row that is a multiple of 0.5 below 1e6 is also checked
    // in pixels: 12.5 is 25 pixels and must print "12.5".
    if (value == std::floor(value * 2) / 2 && std::abs(value) < 1e6)
        QCOMPARE(pixelsAsUnits(int(value * 2)), expected);
}

void NumbersTest::gbkByteLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ASCII") << "abc" << 3;
    // Each Chinese character takes two bytes and each ASCII character one: 3 × 2 + 4 = 10.
    QTest::newRow("Chinese") << "喜羊羊.jpg" << 10;
    QTest::newRow("full-width digit") << "１" << 2;
    // § takes two bytes, a one and 开始 four, giving 7.
    QTest::newRow("colour code") << "§a开始" << 7;
    // CR and LF count as one byte each.
    QTest::newRow("line break") << "a\r\nb" << 4;
}

void NumbersTest::gbkByteLength()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(int(::gbkByteLength(text)), bytes);
}
