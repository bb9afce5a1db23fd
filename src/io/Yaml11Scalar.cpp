/*
 * Reads plain YAML 1.1 scalars as numbers or booleans and gives a number a canonical text. number
 * tries the fast shortDecimal path first, then ".nan", then strips one sign and tries the integer
 * forms (binary, hex, octal, decimal, sexagesimal) before the float forms. Every number is held as
 * a double, so integers past 2^53 are rounded. numberText keeps plain decimal text as it stands
 * and rewrites other forms from the value it reads.
 */
#include "Yaml11Scalar.h"

#include "document/Numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

/// The digits of `digits` (no sign, "_" allowed) in `base`; nothing on a stray character.
std::optional<double> digitsValue(QStringView digits, int base)
{
    // Accumulated as a double, so long digit strings round rather than overflow.
    double value = 0;
    bool any = false;
    for (const QChar c : digits) {
        if (c == u'_')
            continue;
        const char16_t code = c.unicode();
        // A character that is no digit maps to `base`, so it fails the next test: "g" in hex gives
        // 16, which is not below 16.
        const int digit = code >= u'0' && code <= u'9'   ? code - u'0'
                          : code >= u'a' && code <= u'f' ? code - u'a' + 10
                          : code >= u'A' && code <= u'F' ? code - u'A' + 10
                                                         : base;
        if (digit >= base)
            return std::nullopt;
        value = value * base + digit;
        any = true;
    }
    // Digits that are all "_", or none at all as after a bare "0x", give nothing.
    return any ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> unsignedInt(QStringView text)
{
    static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9_]*)$"));
    // Octal is tried before decimal, so "017" reads as 15; a lone "0" is left to the decimal
    // pattern, and "08" matches neither.
    static const QRegularExpression octal(QStringLiteral("^0[0-7_]+$"));
    static const QRegularExpression sexagesimal(QStringLiteral("^[1-9][0-9_]*(:[0-5]?[0-9])+$"));
    // The prefixes are lower case only: "0x1F" gives 31, while "0X1F" gives nothing here.
    if (text.startsWith(u"0b"))
        return digitsValue(text.mid(2), 2);
    if (text.startsWith(u"0x"))
        return digitsValue(text.mid(2), 16);
    if (octal.match(text).hasMatch())
        return digitsValue(text.mid(1), 8);
    if (decimal.match(text).hasMatch())
        return digitsValue(text, 10);
    if (sexagesimal.match(text).hasMatch()) {
        double value = 0;
        // The pattern guarantees each part has digits, so the dereference holds: "1:30" gives
        // 1×60+30 = 90.
        for (const QStringView part : text.split(u':'))
            value = value * 60 + *digitsValue(part, 10);
        return value;
    }
    return std::nullopt;
}

std::optional<double> unsignedFloat(QStringView text)
{
    // A dot is required and an exponent needs its sign: "1.5e+3" matches, while "1.5e3" and "1e+3"
    // do not.
    static const QRegularExpression plain(QStringLiteral("^([0-9][0-9_]*)?\\.[0-9_]*([eE][-+][0-9]+)?$"));
    static const QRegularExpression sexagesimal(QStringLiteral("^[0-9][0-9_]*(:[0-5]?[0-9])+\\.[0-9_]*$"));
    static const QRegularExpression infinity(QStringLiteral("^\\.(inf|Inf|INF)$"));
    if (infinity.match(text).hasMatch())
        return std::numeric_limits<double>::infinity();
    if (plain.match(text).hasMatch()) {
        QString digits = text.toString().remove(u'_');
        // "." and ".e+1" hold no digit.
        if (!digits.contains(QRegularExpression(QStringLiteral("^[0-9]*\\.?[0-9]*[0-9]"))))
            return std::nullopt;
        bool ok = false;
        const double value = digits.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    if (sexagesimal.match(text).hasMatch()) {
        const qsizetype dot = text.lastIndexOf(u'.');
        double value = 0;
        const QList<QStringView> parts = text.left(dot).split(u':');
        for (const QStringView part : parts)
            value = value * 60 + *digitsValue(part, 10);
        const QString fraction = QStringLiteral("0.") + text.mid(dot + 1).toString().remove(u'_');
        // "1:30.5" gives 90 + 0.5 = 90.5; with nothing after the dot the fraction adds 0.
        return value + (fraction == u"0." ? 0.0 : fraction.toDouble());
    }
    return std::nullopt;
}

/// A whole number as a save writes it ("-12", "0"; no sign "+", no "_", no leading
/// zero), short enough to be exact as a double: most numbers a set holds, read without
/// the patterns below.
std::optional<double> shortDecimal(QStringView plain)
{
    const QStringView digits = plain.startsWith(u'-') ? plain.mid(1) : plain;
    // At most 15 digits keeps the value below 10^15, well within a double's exact range.
    if (digits.isEmpty() || digits.size() > 15 || (digits.size() > 1 && digits.at(0) == u'0'))
        return std::nullopt;
    double value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // The sizes differ only when a "-" was taken off, so "-12" gives -12 and "-0" gives -0.0.
    return digits.size() == plain.size() ? value : -value;
}

// Comparison is exact and case-sensitive, so "tRUE" is neither true nor false.
bool isOneOf(QStringView plain, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *word : words) {
        if (plain == QStringView(word))
            return true;
    }
    return false;
}

} // namespace

namespace Yaml11 {

std::optional<double> number(QStringView plain)
{
    if (const std::optional<double> value = shortDecimal(plain))
        return value;
    static const QRegularExpression nan(QStringLiteral("^\\.(nan|NaN|NAN)$"));
    if (nan.match(plain).hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    const bool negative = plain.startsWith(u'-');
    // Only one sign is taken off, and "+" is accepted here though shortDecimal rejects it; "-.inf"
    // becomes negative infinity.
    const QStringView magnitude = plain.startsWith(u'-') || plain.startsWith(u'+') ? plain.mid(1) : plain;
    std::optional<double> value = unsignedInt(magnitude);
    if (!value)
        value = unsignedFloat(magnitude);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

std::optional<bool> boolean(QStringView plain)
{
    if (isOneOf(plain, {u"y", u"Y", u"yes", u"Yes", u"YES", u"true", u"True", u"TRUE", u"on", u"On", u"ON"}))
        return true;
    if (isOneOf(plain, {u"n", u"N", u"no", u"No", u"NO", u"false", u"False", u"FALSE", u"off", u"Off", u"OFF"}))
        return false;
    return std::nullopt;
}

std::optional<QString> numberText(QStringView plain)
{
    // What the editor writes itself reads back as the same text.
    if (shortDecimal(plain))
        return plain.toString();
    const std::optional<double> value = number(plain);
    if (!value)
        return std::nullopt;
    static const QRegularExpression decimal(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?$"));
    // Decimal text is kept as written, so "1.50" stays "1.50" rather than becoming "1.5".
    if (decimal.match(plain).hasMatch())
        return plain.toString();
    if (std::isnan(*value))
        return QStringLiteral(".nan");
    if (std::isinf(*value))
        return *value > 0 ? QStringLiteral(".inf") : QStringLiteral("-.inf");
    // Whole values under 10^15 get integer text: "0x1F" gives "31", "1:30" gives "90", "+5" gives
    // "5" and "017" gives "15".
    if (std::abs(*value) < 1e15 && *value == std::floor(*value))
        return QString::number(qint64(*value));
    // Values left here include fractions not written as plain decimals, such as ".5", and integers
    // of at least 10^15.
    return formatNumber(*value);
}

} // namespace Yaml11
