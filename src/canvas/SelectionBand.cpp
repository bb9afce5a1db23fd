/*
 * Draws a rubber-band rectangle for drags that start on the Canvas or on the background, and on
 * release hands its rectangle, in document pixels, to the group selection. Presses and moves
 * always pass on, so other handling still sees them. A release is consumed only when it ends a
 * drawn band and the group selection accepts it.
 */
#include "SelectionBand.h"

#include "GroupSelection.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>

SelectionBand::SelectionBand(QWidget *canvas, QWidget *background, GroupSelection &group, const ViewScale &scale,
                             QObject *parent)
    : QObject(parent), m_canvas(canvas), m_background(background), m_group(group), m_scale(scale),
      m_band(new QRubberBand(QRubberBand::Rectangle, canvas))
{
    m_band->setObjectName(QStringLiteral("选择框"));
    canvas->installEventFilter(this);
    background->installEventFilter(this);
}

bool SelectionBand::drawing() const
{
    return m_band->isVisible();
}

bool SelectionBand::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_canvas && watched != m_background)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Mapping from global coordinates puts the events of both watched widgets in Canvas pixels.
    const QPoint pointer = m_canvas->mapFromGlobal(mouse->globalPosition().toPoint());
    if (type == QEvent::MouseButtonPress) {
        m_pressed = mouse->button() == Qt::LeftButton;
        m_origin = pointer;
        if (m_pressed)
            m_group.beginBand();
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseMove) {
        if (!m_pressed)
            return QObject::eventFilter(watched, event);
        // The threshold holds only until the band shows; after that, the band follows the pointer
        // even back to the origin.
        if (!drawing() && (pointer - m_origin).manhattanLength() < QApplication::startDragDistance())
            return QObject::eventFilter(watched, event);
        m_band->setGeometry(QRect(m_origin, pointer).normalized());
        m_band->show();
        m_band->raise();
        return QObject::eventFilter(watched, event);
    }
    if (mouse->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    m_pressed = false;
    if (!drawing())
        return QObject::eventFilter(watched, event);
    m_band->hide();
    const bool adding = mouse->modifiers().testFlag(Qt::ControlModifier);
    // Both corners are converted separately and the rectangle is then normalized, so a drag up or
    // to the left works as well.
    const QRect band(m_scale.toDocument(m_origin), m_scale.toDocument(pointer));
    // When selectInBand returns false, the release passes on as it would without a band.
    return m_group.selectInBand(band.normalized(), adding)
           || QObject::eventFilter(watched, event);
}
