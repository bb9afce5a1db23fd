/*
 * Converts colour and format codes between the "&" and "§" signs, and checks which sign a text
 * uses. One test serves all three functions: a sign counts only when a code character follows it,
 * so a sign at the end of the text or before any other character stays as text.
 */
#include "HoverCodes.h"

namespace {

constexpr QChar sectionSign = u'§';
constexpr QChar ampersandSign = u'&';

bool isCode(QChar c)
{
    // Lowering first lets "A" and "a" count alike, so "&C" is a code just as "&c" is.
    const char16_t letter = c.toLower().unicode();
    return (letter >= u'0' && letter <= u'9') || (letter >= u'a' && letter <= u'f')
           || (letter >= u'k' && letter <= u'o') || letter == u'r';
}

bool startsCode(const QString &text, qsizetype at, QChar sign)
{
    // The bounds test means a sign in the last place never starts a code.
    return text.at(at) == sign && at + 1 < text.size() && isCode(text.at(at + 1));
}

QString withSign(QString text, QChar from, QChar to)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Only the sign is replaced; the code character after it keeps its case.
        if (startsCode(text, at, from))
            text[at] = to;
    }
    return text;
}

} // namespace

namespace HoverCodes {

QString fromAmpersands(QString text)
{
    return withSign(std::move(text), ampersandSign, sectionSign);
}

QString toAmpersands(QString text)
{
    return withSign(std::move(text), sectionSign, ampersandSign);
}

bool writtenWithAmpersands(const QString &text)
{
    bool any = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A single "§" code is enough to fail, whatever "&" codes come before it.
        if (startsCode(text, at, sectionSign))
            return false;
        any = any || startsCode(text, at, ampersandSign);
    }
    return any;
}

} // namespace HoverCodes
