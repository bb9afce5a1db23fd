/*
 * Lays text out one character per cell, each cell as wide as the character's GBK byte count
 * allows, so the width depends on encoded length rather than the font's advances.
 */
#include "GbkCells.h"

#include "document/GbkText.h"
#include "document/TextSizing.h"

#include <QPainter>
#include <QRect>

int drawInGbkCells(QPainter &painter, QPoint topLeft, QStringView text)
{
    int left = topLeft.x();
    for (qsizetype at = 0; at < text.size();) {
        // A surrogate pair stays one character; a high surrogate at the very end is drawn alone.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QStringView character = text.mid(at, length);
        // A character of 2 GBK bytes gets a cell 2 × pixelsPerGbkByte wide.
        const int cell = pixelsPerGbkByte * int(gbkByteLength(character));
        painter.drawText(QRect(left, topLeft.y(), cell, pixelsPerTextLine), Qt::AlignCenter, character.toString());
        left += cell;
        at += length;
    }
    return left - topLeft.x();
}
