#pragma once

#include <QObject>
#include <functional>

class QWidget;
class QWindow;
struct HoverState;

/// Ends the Canvas's hover effects (a button's second texture, the hover text preview)
/// whichever way the pointer leaves the Canvas: a Leave of the Canvas or of an element
/// with the pointer no longer over the Canvas, a move anywhere outside it, a modal window
/// blocking the main window, or another window taking the focus. The surfaces' own moves
/// cannot see a jump onto a control, another window or another program.
class HoverExit : public QObject
{
    Q_OBJECT

public:
    /// `leave` ends the effects; it runs only while one of them shows (`hover`).
    HoverExit(QWidget *canvas, QWidget *mainWindow, const QWidget *preview, const HoverState &hover,
              std::function<void()> leave, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showing() const;
    /// The Canvas or anything on it.
    bool onCanvas(const QWidget *widget) const;
    void focusMoved(QWindow *focus);

    QWidget *m_canvas;
    QWidget *m_mainWindow;
    const QWidget *m_preview;
    const HoverState &m_hover;
    std::function<void()> m_leave;
};
