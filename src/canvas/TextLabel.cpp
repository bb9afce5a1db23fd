/*
 * Paints a canvas text's caption in GBK character cells, scaled by the magnification, with a
 * dashed rim while it is marked. Its mouse events are forwarded as signals tagged with its text
 * id.
 */
#include "TextLabel.h"

#include "model/TextSizing.h"
#include "widgets/GbkCells.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// The handles' rim colour, dashed so that it reads on light and dark textures alike.
const QColor markColour(40, 70, 130);
} // namespace

QFont canvasTextFont()
{
    QFont font;
    // The families are tried in order, so the first one installed is used.
    font.setFamilies({QStringLiteral("SimHei"), QStringLiteral("WenQuanYi Micro Hei Mono"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(pixelsPerTextLine);
    return font;
}

TextLabel::TextLabel(QWidget *canvas, int textId) : QWidget(canvas), m_textId(textId)
{
    setObjectName(QStringLiteral("透明标签_文本"));
    setFont(canvasTextFont());
    // Mouse tracking lets moves without a pressed button reach mouseMoveEvent, and so the moved
    // signal.
    setMouseTracking(true);
}

void TextLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TextLabel::setMarked(bool marked)
{
    // Setting the same mark again skips the repaint.
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

void TextLabel::setMagnification(int factor)
{
    m_magnification = factor;
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The cells are document pixels; the face scales with them, so the caption keeps its box.
    if (m_magnification != 1)
        painter.scale(m_magnification, m_magnification);
    // Lines are split at CRLF and set pixelsPerTextLine apart, in document pixels.
    const QStringList lines = m_caption.split(QStringLiteral("\r\n"));
    for (int line = 0; line < lines.size(); ++line)
        drawInGbkCells(painter, QPoint(0, line * pixelsPerTextLine), lines[line]);
    // The rim is drawn after the scale is reset, so it stays one screen pixel wide. The -1
    // adjustment keeps its right and bottom edges inside the widget.
    painter.resetTransform();
    if (m_marked) {
        painter.setPen(QPen(markColour, 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    emit pressed(m_textId, event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(m_textId, event);
}

void TextLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(m_textId, event);
}
