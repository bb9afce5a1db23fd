/*
 * Converts between typed text, Canvas pixels and configuration units. Every character is first
 * mapped to ASCII through asciiForm, so readWholeNumber, fitsTheCanvas and isTypedNumber accept
 * the same full-width input. formatNumber and pixelsAsUnits go the other way: they halve pixels
 * and print the result.
 */
#include "Numbers.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Full-width forms of the GBK code page that typed numbers may contain.
QChar asciiForm(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９')
        return QChar(u'0' + (u - u'０'));
    switch (u) {
    case u'＋': return QChar(u'+');
    case u'－': return QChar(u'-');
    case u'　': return QChar(u' ');
    default: return c;
    }
}

} // namespace

int evenUp(int value)
{
    return value % 2 != 0 ? value + 1 : value;
}

qint64 floorDivide(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    // The quotient is one too high only when the division is inexact and the signs differ. For
    // example, -7 / 2 gives -3 with remainder -1, so -4 is returned, while 7 / 2 stays 3.
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

int readWholeNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && asciiForm(text[i]) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (asciiForm(text[i]) == u'+' || asciiForm(text[i]) == u'-')) {
        negative = asciiForm(text[i]) == u'-';
        ++i;
    }
    // A negative number may reach 2147483648, so int's minimum can be read. The clamp in the loop
    // keeps magnitude at or below this limit, so magnitude * 10 stays far inside qint64, and
    // "-99999999999" yields -2147483648.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min())
                                  : qint64(std::numeric_limits<int>::max());
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const QChar c = asciiForm(text[i]);
        if (c < u'0' || c > u'9')
            break;
        magnitude = qMin(limit, magnitude * 10 + (c.unicode() - u'0'));
    }
    return int(negative ? -magnitude : magnitude);
}

bool fitsTheCanvas(QStringView text)
{
    // readWholeNumber saturates at the int range, far beyond the bound, so nothing wraps.
    return qAbs(qint64(readWholeNumber(text))) <= largestCanvasUnits;
}

bool isTypedNumber(QStringView text)
{
    QString ascii;
    ascii.reserve(text.size());
    for (const QChar c : text)
        ascii.append(asciiForm(c));
    const QStringView number = QStringView(ascii).trimmed();
    if (number.isEmpty())
        return false;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // A text with no digit passes only when it holds a letter, so "abc" passes but "+", "." and
    // "-." do not.
    if (std::none_of(number.begin(), number.end(), isDigit))
        return std::any_of(number.begin(), number.end(), [](QChar c) { return c.isLetter(); });

    qsizetype i = number.front() == u'+' || number.front() == u'-' ? 1 : 0;
    const qsizetype wholeStart = i;
    while (i < number.size() && isDigit(number[i]))
        ++i;
    const qsizetype wholeDigits = i - wholeStart;
    if (i == number.size())
        return wholeDigits == 1 || number[wholeStart] != u'0';
    if (number[i] != u'.')
        return false;
    const qsizetype fractionStart = ++i;
    while (i < number.size() && isDigit(number[i]))
        ++i;
    // Only digits may follow the point, so ".5" and "12." pass while "1.2.3" fails.
    return i == number.size() && wholeDigits + (i - fractionStart) > 0;
}

QString formatNumber(double value)
{
    char buffer[32];
    // "%.13g" keeps at most 13 significant digits and drops trailing zeros, so 12.5 prints "12.5".
    // The output is ASCII, so reading it as Latin-1 is exact.
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return QString::fromLatin1(buffer);
}

QString pixelsAsUnits(int pixels)
{
    return formatNumber(pixels / 2.0);
}
