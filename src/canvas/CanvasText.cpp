/*
 * Builds the Canvas's text font, draws text captions line by line, and draws button names centred
 * in their box.
 */
#include "CanvasText.h"

#include "GbkCells.h"
#include "document/TextSizing.h"

#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <QStyle>

QFont canvasTextFont()
{
    QFont font;
    // Families are tried in order when an earlier one is missing.
    font.setFamilies({QStringLiteral("SimHei"), QStringLiteral("WenQuanYi Micro Hei Mono"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(pixelsPerTextLine);
    return font;
}

void drawTextCaption(QPainter &painter, const QString &caption)
{
    const QStringList lines = caption.split(QStringLiteral("\r\n"));
    // Line n starts n × pixelsPerTextLine below the origin; only CR LF splits lines.
    for (int line = 0; line < lines.size(); ++line)
        drawInGbkCells(painter, QPoint(0, line * pixelsPerTextLine), lines[line]);
}

void drawButtonCaption(QPainter &painter, const QRect &box, const QString &caption, const QPalette &palette,
                       bool enabled, bool magnified)
{
    int flags = Qt::AlignCenter;
    // When not magnified, tabs expand and the direction follows the caption's own, as in plain
    // label drawing.
    if (!magnified) {
        flags |= Qt::TextExpandTabs;
        flags |= caption.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    }
    QApplication::style()->drawItemText(&painter, box, flags, palette, enabled, caption, QPalette::WindowText);
}
