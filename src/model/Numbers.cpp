/*
 * Helpers for numbers typed into the panels and numbers shown in them. readWholeNumber reads a
 * leading integer the way a lenient parser would, accepting full-width digits, signs and spaces
 * and saturating at the int range; formatNumber and pixelsAsUnits turn pixels into half-size units
 * as text.
 */
#include "Numbers.h"

#include <cstdio>
#include <limits>

namespace {

// Full-width forms of the GBK code page that typed numbers may contain.
QChar asciiForm(QChar c)
{
    const char16_t u = c.unicode();
    // Full-width digits are contiguous, so their offset maps them straight across: '３' becomes
    // '3'.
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
    // Odd values go up by one: 3 gives 4, and -3 gives -2, since -3 % 2 is -1.
    return value % 2 != 0 ? value + 1 : value;
}

qint64 floorDivide(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    // C++ division truncates toward zero, so a remainder with mixed signs needs one step down: -7
    // / 2 is -3 with remainder -1, which gives -4.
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
    // The negative limit is 2147483648, so "-2147483648" reads exactly, while "99999999999" clamps
    // to 2147483647 at each step without overflow.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min())
                                  : qint64(std::numeric_limits<int>::max());
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const QChar c = asciiForm(text[i]);
        if (c < u'0' || c > u'9')
            break;
        magnitude = qMin(limit, magnitude * 10 + (c.unicode() - u'0'));
    }
    // Reading stops at the first non-digit, so "12ab" gives 12, and text with no digits, such as
    // "-", gives 0.
    return int(negative ? -magnitude : magnitude);
}

bool fitsTheCanvas(QStringView text)
{
    // readWholeNumber saturates at the int range, far beyond the bound, so nothing wraps.
    return qAbs(qint64(readWholeNumber(text))) <= largestCanvasUnits;
}

QString formatNumber(double value)
{
    char buffer[32];
    // %.13g drops trailing zeros, so 2.5 prints as "2.5" and 4.0 as "4".
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return QString::fromLatin1(buffer);
}

QString pixelsAsUnits(int pixels)
{
    // Two pixels make one unit: 7 pixels give "3.5".
    return formatNumber(pixels / 2.0);
}
