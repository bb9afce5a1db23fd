#include "ComponentWidgets.h"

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

void ComponentOverlay::setMagnification(int factor)
{
    m_magnification = factor;
    applyFace();
}

void ComponentOverlay::setCaption(const QString &caption)
{
    setText(caption);
    applyFace();
}

void ComponentOverlay::applyFace()
{
    // Most overlays (images) have no caption: a zoom spares them a change of face.
    if (m_faceMagnification == m_magnification || text().isEmpty())
        return;
    m_faceMagnification = m_magnification;
    if (m_magnification == 1) {
        setFont(QFont()); // the Canvas's own face again, followed as before
        return;
    }
    QFont enlarged = parentWidget()->font();
    if (enlarged.pixelSize() > 0)
        enlarged.setPixelSize(enlarged.pixelSize() * m_magnification);
    else
        enlarged.setPointSizeF(enlarged.pointSizeF() * m_magnification);
    setFont(enlarged);
}
