/*
 * Measures a caption's lines in GBK bytes through gbkByteLength and turns that into pixels.
 */
#include "TextSizing.h"

#include "GbkText.h"

#include <QStringList>

QSize textBoxSize(const QString &caption)
{
    if (caption.isEmpty())
        return {0, 0};
    QStringList lines = caption.split(QStringLiteral("\r\n"));
    // A trailing CR LF leaves an empty last piece, which is dropped. So "ab\r\ncde" is 24 wide and
    // 32 high, and "ab\r\n" is one line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    qsizetype longest = 0;
    for (const QString &line : std::as_const(lines))
        longest = qMax(longest, gbkByteLength(line));
    return {int(longest) * pixelsPerGbkByte, int(lines.size()) * pixelsPerTextLine};
}
