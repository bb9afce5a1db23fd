/*
 * Table tests of the number and text helpers. evenUp raises odd values to the next even one.
 * readWholeNumber reads a leading integer, accepting full-width digits, signs and spaces, and
 * clamps it to the int range. isTypedNumber accepts only a plain decimal, optionally signed and
 * surrounded by spaces. formatNumber prints at most thirteen significant digits and agrees with
 * pixelsAsUnits on halves, and gbkByteLength counts a text's bytes in GBK.
 */
#include "NumbersTest.h"

#include "document/GbkText.h"
#include "document/Numbers.h"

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
    // Raising means going toward positive infinity, so -3 becomes -2, not -4.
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
    // The fraction is cut off, not rounded: 12.7 reads as 12.
    QTest::newRow("decimals cut") << "12.7" << 12;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("trailing letters") << "42px" << 42;
    QTest::newRow("leading spaces") << "   7" << 7;
    QTest::newRow("minus one") << "-1" << -1;
    QTest::newRow("plus sign") << "+8" << 8;
    // The sign must touch the digits; otherwise nothing is read and the result is 0.
    QTest::newRow("sign then space") << "- 5" << 0;
    QTest::newRow("two signs") << "--5" << 0;
    QTest::newRow("full-width digits") << "１２" << 12;
    QTest::newRow("full-width minus") << "－５" << -5;
    QTest::newRow("full-width plus") << "＋３" << 3;
    QTest::newRow("ideographic space") << "　９" << 9;
    QTest::newRow("mixed widths") << "1２3" << 123;
    // Values beyond the int range are clamped to its ends rather than wrapped.
    QTest::newRow("too large") << "99999999999" << std::numeric_limits<int>::max();
    QTest::newRow("too small") << "-99999999999" << std::numeric_limits<int>::min();
}

void NumbersTest::readWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(::readWholeNumber(text), expected);
}

void NumbersTest::isTypedNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("whole") << "12" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("minus one") << "-1" << true;
    QTest::newRow("plus sign") << "+8" << true;
    QTest::newRow("half") << "12.5" << true;
    QTest::newRow("zero point five") << "-0.5" << true;
    QTest::newRow("point, no fraction") << "12." << true;
    QTest::newRow("fraction only") << ".5" << true;
    QTest::newRow("spaces around") << " 7 " << true;
    QTest::newRow("full-width") << "　－１２　" << true;
    // Text with no digits at all is accepted, since it reads as 0.
    QTest::newRow("word without digits counts as 0") << "abc" << true;
    QTest::newRow("letter o for a zero") << "4o" << false;
    QTest::newRow("full-width letter o") << "４ｏ" << false;
    QTest::newRow("letter before digits") << "x5" << false;
    QTest::newRow("unit after digits") << "42px" << false;
    QTest::newRow("two dots") << "1.2.3" << false;
    QTest::newRow("point alone") << "." << false;
    QTest::newRow("sign alone") << "-" << false;
    QTest::newRow("two signs") << "--5" << false;
    QTest::newRow("sign then space") << "- 5" << false;
    QTest::newRow("digits apart") << "1 2" << false;
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("hexadecimal") << "0x10" << false;
    QTest::newRow("leading zero, octal to the plug-in") << "010" << false;
    QTest::newRow("underscore") << "1_000" << false;
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces only") << "   " << false;
}

void NumbersTest::isTypedNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(::isTypedNumber(text), expected);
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
    // 1/3 is printed with thirteen significant digits; 1e13 would need fourteen digits as a whole
    // number, so it switches to exponent form.
    QTest::newRow("thirteen digits") << 1.0 / 3.0 << "0.3333333333333";
    QTest::newRow("beyond thirteen digits") << 1e13 << "1e+13";
}

void NumbersTest::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(::formatNumber(value), expected);
    // For whole and half values under a million, twice the value in pixels must print the same:
    // 12.5 units is 25 pixels, and both print "12.5".
    if (value == std::floor(value * 2) / 2 && std::abs(value) < 1e6)
        QCOMPARE(pixelsAsUnits(int(value * 2)), expected);
}

void NumbersTest::gbkByteLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ASCII") << "abc" << 3;
    // The three Chinese characters take 2 bytes each and ".jpg" takes 4, giving 10.
    QTest::newRow("Chinese") << "喜羊羊.jpg" << 10;
    QTest::newRow("full-width digit") << "１" << 2;
    // The section sign takes 2 bytes, "a" takes 1 and the two characters take 4, giving 7.
    QTest::newRow("colour code") << "§a开始" << 7;
    // CR and LF count one byte each.
    QTest::newRow("line break") << "a\r\nb" << 4;
}

void NumbersTest::gbkByteLength()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(int(::gbkByteLength(text)), bytes);
}
