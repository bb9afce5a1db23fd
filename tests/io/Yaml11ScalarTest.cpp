/*
 * Checks, through table-driven Qt Test rows, how Yaml11::numberText, Yaml11::number and
 * Yaml11::boolean resolve plain scalars by YAML 1.1 rules. For numbers, one expected text column
 * drives all three checks: the shown text, whether a number was found at all, and the numeric
 * value. For booleans, an int column folds true, false and "no boolean" into one comparison.
 */
#include "Yaml11ScalarTest.h"

#include "io/Yaml11Scalar.h"

#include <QTest>
#include <cmath>

void Yaml11ScalarTest::numbers_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("text"); // what a box shows; "-" when it is no number

    QTest::newRow("decimal kept") << "28" << "28";
    QTest::newRow("negative kept") << "-1" << "-1";
    QTest::newRow("half kept") << "83.5" << "83.5";
    QTest::newRow("zero") << "0" << "0";
    // A leading zero reads as octal, so 010 is 1 × 8 = 8.
    QTest::newRow("octal") << "010" << "8";
    QTest::newRow("octal with a sign") << "-017" << "-15";
    QTest::newRow("not octal: 8 and 9 are no octal digits") << "089" << "-";
    QTest::newRow("hex") << "0x1A" << "26";
    QTest::newRow("hex with a sign") << "-0x1A" << "-26";
    QTest::newRow("hex lower case") << "0xff" << "255";
    QTest::newRow("upper-case X is text") << "0X1A" << "-";
    QTest::newRow("binary") << "0b101" << "5";
    QTest::newRow("binary digit 2") << "0b102" << "-";
    QTest::newRow("underscores") << "1_000" << "1000";
    QTest::newRow("plus sign") << "+5" << "5";
    // Base 60 adds the parts by sixties: 1:30 is 1 × 60 + 30 = 90.
    QTest::newRow("base 60") << "1:30" << "90";
    QTest::newRow("float with underscores") << "1_2.5" << "12.5";
    QTest::newRow("float with exponent") << "1.5e+2" << "150";
    QTest::newRow("exponent without a dot is text") << "1e3" << "-";
    QTest::newRow("leading dot") << ".5" << "0.5";
    QTest::newRow("trailing letters") << "23a" << "-";
    QTest::newRow("a lone dot") << "." << "-";
    QTest::newRow("a lone sign") << "-" << "-";
    QTest::newRow("empty hex") << "0x" << "-";
    QTest::newRow("infinity") << ".inf" << ".inf";
    QTest::newRow("negative infinity") << "-.Inf" << "-.inf";
    QTest::newRow("not a number") << ".NaN" << ".nan";
    QTest::newRow("mixed-case inf is text") << ".iNf" << "-";
    QTest::newRow("full-width digits are text") << "１２" << "-";
    // The shown text keeps every digit of a value too large for a 64-bit integer.
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << "99999999999999999999";
}

void Yaml11ScalarTest::numbers()
{
    QFETCH(QString, plain);
    QFETCH(QString, text);
    // value_or turns "no number" into "-", so a single column can compare both outcomes.
    const std::optional<QString> shown = Yaml11::numberText(plain);
    QCOMPARE(shown.value_or(QStringLiteral("-")), text);
    // number must find a value in exactly the rows where numberText finds one, so the two
    // functions agree on what counts as a number.
    QCOMPARE(Yaml11::number(plain).has_value(), text != u"-");
    // Rows naming inf or nan skip the value check, which compares only ordinary decimals, for
    // example 26.0 for "0x1A" and 90.0 for "1:30".
    if (shown && !plain.contains(QLatin1String("inf"), Qt::CaseInsensitive)
        && !plain.contains(QLatin1String("nan"), Qt::CaseInsensitive))
        QCOMPARE(*Yaml11::number(plain), text.toDouble());
}

void Yaml11ScalarTest::booleans_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("value"); // 1 true, 0 false, -1 no boolean

    // Each word is accepted in lower case, with a capital first letter and in all capitals.
    for (const char *yes : {"y", "Y", "yes", "Yes", "YES", "on", "On", "ON", "true", "True", "TRUE"})
        QTest::newRow(yes) << yes << 1;
    for (const char *no : {"n", "N", "no", "No", "NO", "off", "Off", "OFF", "false", "False", "FALSE"})
        QTest::newRow(no) << no << 0;
    // Mixed case, digits and other words resolve to no boolean.
    for (const char *other : {"tRUE", "yES", "1", "0", "", "t", "ja"})
        QTest::newRow(other) << other << -1;
}

void Yaml11ScalarTest::booleans()
{
    QFETCH(QString, plain);
    QFETCH(int, value);
    const std::optional<bool> resolved = Yaml11::boolean(plain);
    // The optional folds into 1, 0 or -1 so it can be compared with the value column.
    QCOMPARE(resolved ? int(*resolved) : -1, value);
}
