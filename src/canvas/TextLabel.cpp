#include "TextLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int lineHeight = 16;
} // namespace

QFont canvasTextFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("SimHei"), QStringLiteral("WenQuanYi Micro Hei Mono"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(lineHeight);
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
    // Lines at the sizing rule's pitch rather than the face's own line spacing, which is
    // taller and would push the last line out of the box.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList lines = m_caption.split(QStringLiteral("\r\n"));
    for (int line = 0; line < lines.size(); ++line)
        painter.drawText(QRect(0, line * lineHeight, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         lines[line]);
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
