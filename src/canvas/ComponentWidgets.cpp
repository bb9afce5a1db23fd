#include "ComponentWidgets.h"

#include <QPainter>
#include <QStyle>

ComponentPicture::ComponentPicture(QWidget *canvas, int componentIndex)
    : PictureBox(canvas), m_componentIndex(componentIndex)
{
    setObjectName(QStringLiteral("图片框_样板"));
}

void ComponentPicture::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(m_componentIndex, event);
}

ComponentOverlay::ComponentOverlay(ComponentPicture *picture, int componentIndex)
    : QLabel(picture), m_componentIndex(componentIndex)
{
    setObjectName(QStringLiteral("透明标签_按钮名称"));
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText); // the button's name as typed
    setMouseTracking(true);
}

void ComponentOverlay::mousePressEvent(QMouseEvent *event)
{
    emit pressed(m_componentIndex, event);
}

void ComponentOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(m_componentIndex, event);
}

void ComponentOverlay::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(m_componentIndex, event);
}

void ComponentOverlay::paintEvent(QPaintEvent *event)
{
    if (m_magnification == 1) {
        QLabel::paintEvent(event);
        return;
    }
    // The label's own drawing, in its unmagnified box, enlarged: the name grows with the
    // picture without a face of its own for every scale.
    QPainter painter(this);
    painter.scale(m_magnification, m_magnification);
    const QRect box(0, 0, width() / m_magnification, height() / m_magnification);
    style()->drawItemText(&painter, box, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
}
