#include "TextLabel.h"

#include "model/TextSizing.h"
#include "widgets/GbkCells.h"

#include <QMouseEvent>
#include <QPainter>

QFont canvasTextFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("SimHei"), QStringLiteral("WenQuanYi Micro Hei Mono"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(pixelsPerTextLine);
    return font;
}

TextLabel::TextLabel(QWidget *canvas, int textId) : QWidget(canvas), m_textId(textId)
{
    setObjectName(QStringLiteral("透明标签_文本"));
    setFont(canvasTextFont());
    setMouseTracking(true);
}

void TextLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList lines = m_caption.split(QStringLiteral("\r\n"));
    for (int line = 0; line < lines.size(); ++line)
        drawInGbkCells(painter, QPoint(0, line * pixelsPerTextLine), lines[line]);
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
