/*
 * Changes the Canvas view's scale while keeping a chosen document point at the same place on
 * screen. Menu and key steps go through zoomTo and zoomAt, the event filter adds Ctrl+wheel turns
 * up into steps, and fitWindow picks its own factor. All of them end in apply, which sets the
 * scale on the view and on snapping, lays the Canvas out again, sets the scroll bars, and moves
 * the Canvas and the handles.
 */
#include "CanvasZoom.h"

#include "CanvasDrag.h"
#include "CanvasLayout.h"
#include "CanvasView.h"
#include "ResizeHandles.h"
#include "Snapping.h"
#include "document/Composition.h"

#include <QFrame>
#include <QScrollBar>
#include <QWheelEvent>

CanvasZoom::CanvasZoom(CanvasZoomParts parts, QObject *parent) : QObject(parent), m_parts(std::move(parts))
{
    // The Canvas's elements leave the wheel to the Canvas, so their turns arrive here too.
    m_parts.widgets.canvas->installEventFilter(this);
}

int CanvasZoom::factor() const
{
    return m_parts.view.scale().factor();
}

void CanvasZoom::zoomIn()
{
    zoomTo(nextZoomFactor(factor()));
}

void CanvasZoom::zoomOut()
{
    zoomTo(previousZoomFactor(factor()));
}

void CanvasZoom::actualSize()
{
    zoomTo(1);
}

void CanvasZoom::zoomTo(int factor)
{
    const QWidget *canvas = m_parts.widgets.canvas;
    // The visible centre, in form coordinates, is mapped into Canvas widget pixels.
    zoomAt(factor, canvas->mapFromParent(visibleCentre()));
}

void CanvasZoom::zoomAt(int factor, QPoint onCanvas)
{
    if (factor == this->factor())
        return;
    const QWidget *canvas = m_parts.widgets.canvas;
    // The point under onCanvas in document pixels at the old scale, and where it sits in the form.
    apply(factor, m_parts.view.scale().toDocumentF(onCanvas), canvas->mapToParent(onCanvas));
}

void CanvasZoom::fitWindow()
{
    const QSize visible = visibleCanvasArea(m_parts.formSize()).size();
    const QRect background = m_parts.composition.backgroundRect();
    apply(fittingZoomFactor(background.size(), visible), QRectF(background).center(), visibleCentre());
}

QPoint CanvasZoom::visibleCentre() const
{
    return visibleCanvasArea(m_parts.formSize()).center();
}

void CanvasZoom::apply(int factor, QPointF documentPoint, QPoint spot)
{
    const CanvasDrag &drag = m_parts.drag;
    if (drag.moving || drag.resizing)
        return;
    const ViewScale scale(factor);
    // Compared before setScale, after which the two would be equal.
    const bool changed = scale != m_parts.view.scale();
    m_parts.view.setScale(scale);
    m_parts.snapping.setScale(scale);
    m_parts.layoutCanvas(false);

    const CanvasWidgets &w = m_parts.widgets;
    const QPoint wanted = canvasPosKeeping(documentPoint, spot, scale);
    QPoint place(canvasHomeLeft, 0);
    // The bars clamp the place to what they can reach. A hidden bar goes back to its start,
    // as it was before any zoom, so that showing it again later scrolls nothing; the
    // Canvas then sits at home.
    QScrollBar *horizontal = w.canvasHorizontalBar;
    // The Canvas's left is 175 − value, so this aims it at wanted.x; for example, wanted.x of −325
    // asks for 500, which the bar then clamps to its range.
    horizontal->setValue(horizontal->isHidden() ? 0 : canvasScrolledLeftOrigin - wanted.x());
    if (!horizontal->isHidden())
        place.setX(canvasScrolledLeftOrigin - horizontal->value());
    QScrollBar *vertical = w.canvasVerticalBar;
    vertical->setValue(vertical->isHidden() ? 0 : -wanted.y());
    if (!vertical->isHidden())
        place.setY(-vertical->value());
    w.canvas->move(place);
    m_parts.handles.place();
    if (changed)
        emit zoomChanged(factor);
}

bool CanvasZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return QObject::eventFilter(watched, event);
    // Angles add up across events: two turns of 60 make one step, while −130 gives −1 step and
    // keeps −10.
    m_wheelRemainder += wheel->angleDelta().y();
    const int steps = m_wheelRemainder / anglePerStep;
    m_wheelRemainder %= anglePerStep;
    int target = factor();
    for (int i = 0; i < steps; ++i)
        target = nextZoomFactor(target);
    for (int i = 0; i > steps; --i)
        target = previousZoomFactor(target);
    zoomAt(target, wheel->position().toPoint());
    // The Ctrl+wheel is consumed even when no full step is reached.
    return true;
}
