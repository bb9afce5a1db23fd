#include "TextLabel.h"

#include "model/GbkText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int lineHeight = 16;
constexpr int pixelsPerByte = 8;
// The handles' rim colour, dashed so that it reads on light and dark textures alike.
const QColor markColour(40, 70, 130);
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

void TextLabel::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

void TextLabel::paintEvent(QPaintEvent *)
{
    // Each character in a cell of the sizing rule (8 pixels a GBK byte, 16 a line): faces
    // differ in their own advances and line spacing, and the text must fill its box as the
    // box was sized, whichever face renders it.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList lines = m_caption.split(QStringLiteral("\r\n"));
    for (int line = 0; line < lines.size(); ++line) {
        const QString &text = lines[line];
        int left = 0;
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(at, length);
            const int cell = pixelsPerByte * int(gbkByteLength(character));
            painter.drawText(QRect(left, line * lineHeight, cell, lineHeight), Qt::AlignCenter, character);
            left += cell;
            at += length;
        }
    }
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
