#include "HoverExit.h"

#include "CanvasDrag.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <QWindow>

HoverExit::HoverExit(QWidget *canvas, QWidget *mainWindow, const QWidget *preview, const HoverState &hover,
                     std::function<void()> leave, QObject *parent)
    : QObject(parent),
      m_canvas(canvas),
      m_mainWindow(mainWindow),
      m_preview(preview),
      m_hover(hover),
      m_leave(std::move(leave))
{
    // Every widget's events pass here first; all but three kinds are let by at once.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &HoverExit::focusMoved);
}

bool HoverExit::showing() const
{
    return m_hover.previewShown || m_hover.hoverPictureShown;
}

bool HoverExit::onCanvas(const QWidget *widget) const
{
    return widget && (widget == m_canvas || m_canvas->isAncestorOf(widget));
}

bool HoverExit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Leave && type != QEvent::MouseMove && type != QEvent::WindowBlocked)
        return false;
    if (!showing())
        return false;
    // The native windows' events arrive here too, before their widgets' own.
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || widget->window() == m_preview)
        return false;
    bool ends = false;
    if (type == QEvent::WindowBlocked) {
        ends = widget == m_mainWindow;
    } else if (type == QEvent::Leave) {
        // A handle shown under the pointer, or the next element, takes it over on the
        // Canvas, whose own moves then show what belongs there.
        ends = onCanvas(widget) && !onCanvas(QApplication::widgetAt(QCursor::pos()));
    } else {
        // A move the Canvas's ancestors hear may be one an element passed up.
        ends = !onCanvas(widget) && !widget->isAncestorOf(m_canvas);
    }
    if (ends)
        m_leave();
    return false;
}

void HoverExit::focusMoved(QWindow *focus)
{
    // Some window systems hand the focus to the preview itself, which asks for none.
    if (showing() && focus != m_mainWindow->windowHandle() && focus != m_preview->windowHandle())
        m_leave();
}
