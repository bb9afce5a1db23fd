/*
 * Paints a tooltip: the whole widget black, the border pictures stretched along its edges, then
 * every run of the lines tooltipLines gives. setHoverText parses only when the text changes and
 * keeps the lines for every later paint. A run sits at the text origin, moved down
 * pixelsPerTextLine per line and across pixelsPerGbkByte per GBK byte of its column.
 */
#include "TooltipView.h"

#include "GbkCells.h"
#include "document/TextSizing.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Where the page's padding puts the first character.
const QPoint textTopLeft(19, 16);

// Where the page's style stretches each border picture in a box of `size`.
QRect borderRect(const QString &id, QSize size)
{
    // For a 200 × 100 box: left is (6,6,2,88), top is (8,6,186,2), right is (194,6,2,88) and
    // bottom is (8,92,186,2). Any id other than the first three gets the bottom strip.
    if (id == u"left")
        return QRect(6, 6, 2, size.height() - 12);
    if (id == u"top")
        return QRect(8, 6, size.width() - 14, 2);
    if (id == u"right")
        return QRect(size.width() - 6, 6, 2, size.height() - 12);
    return QRect(8, size.height() - 8, size.width() - 14, 2);
}

// Only bold and italic change the face; drawRun draws underline and strike itself, as one bar.
QFont fontFor(TooltipFormat format)
{
    QFont font = tooltipFont();
    font.setBold(format == TooltipFormat::Bold);
    font.setItalic(format == TooltipFormat::Italic);
    return font;
}

} // namespace

QFont tooltipFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("WenQuanYi Micro Hei Mono")});
    font.setPixelSize(pixelsPerTextLine);
    return font;
}

TooltipView::TooltipView(QWidget *parent) : QWidget(parent), m_borders(borderPictures())
{
    // paintEvent fills every pixel black first, so Qt need not clear the background before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TooltipView::setHoverText(const QString &hoverText)
{
    if (hoverText == m_hoverText)
        return;
    m_hoverText = hoverText;
    m_lines = tooltipLines(hoverText);
    update();
}

void TooltipView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    drawBorder(painter);
    for (int line = 0; line < m_lines.size(); ++line) {
        const QPoint lineTopLeft = textTopLeft + QPoint(0, line * pixelsPerTextLine);
        for (const TooltipRun &run : m_lines[line])
            drawRun(painter, run, lineTopLeft);
    }
}

void TooltipView::drawBorder(QPainter &painter) const
{
    // Stretched as a browser stretches a picture: smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const BorderPicture &picture : m_borders)
        painter.drawImage(borderRect(picture.id, size()), picture.image);
}

void TooltipView::drawRun(QPainter &painter, const TooltipRun &run, QPoint lineTopLeft) const
{
    const QFont font = fontFor(run.format);
    painter.setFont(font);
    painter.setPen(run.colour);
    const QPoint topLeft = lineTopLeft + QPoint(run.column * pixelsPerGbkByte, 0);
    const int width = drawInGbkCells(painter, topLeft, run.text);
    if (run.format != TooltipFormat::Underline && run.format != TooltipFormat::Strike)
        return;
    // One line under or through the whole run, as the page's tags draw it, not a piece per cell.
    const QFontMetrics metrics(font);
    // The font's height is centred in the line box, and the baseline lies one ascent below that
    // top.
    const int baseline = topLeft.y() + (pixelsPerTextLine - metrics.height()) / 2 + metrics.ascent();
    // The underline position counts down from the baseline, the strike-out position up from it.
    const int y = run.format == TooltipFormat::Underline ? baseline + metrics.underlinePos()
                                                         : baseline - metrics.strikeOutPos();
    // The bar is at least one pixel thick and as wide as drawInGbkCells reported.
    painter.fillRect(QRect(topLeft.x(), y, width, qMax(1, metrics.lineWidth())), run.colour);
}
