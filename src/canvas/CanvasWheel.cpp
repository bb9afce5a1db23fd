#include "CanvasWheel.h"

#include <QScrollBar>
#include <QWheelEvent>

CanvasWheel::CanvasWheel(QWidget *canvas, QScrollBar *horizontal, QScrollBar *vertical, QObject *parent)
    : QObject(parent), m_horizontal(horizontal), m_vertical(vertical)
{
    // The Canvas's elements do not take the wheel, so their turns reach the Canvas.
    canvas->installEventFilter(this);
}

bool CanvasWheel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto *wheel = static_cast<QWheelEvent *>(event);
    if (wheel->modifiers() & Qt::ControlModifier)
        return QObject::eventFilter(watched, event);
    const QPoint angle = wheel->angleDelta();
    const bool sideways = (wheel->modifiers() & Qt::ShiftModifier) || (angle.y() == 0 && angle.x() != 0);
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    if (sideways)
        return scroll(m_horizontal, turn, m_horizontalRemainder);
    return scroll(m_vertical, turn, m_verticalRemainder);
}

bool CanvasWheel::scroll(QScrollBar *bar, int angle, int &remainder)
{
    if (bar->isHidden())
        return false;
    // Turning away from the user shows what lies above (or to the left).
    const int eighths = remainder - angle * pixelsPerNotch;
    const int pixels = eighths / QWheelEvent::DefaultDeltasPerStep;
    remainder = eighths % QWheelEvent::DefaultDeltasPerStep;
    bar->setValue(bar->value() + pixels);
    return true;
}
