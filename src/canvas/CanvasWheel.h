#pragma once

#include <QObject>

class QScrollBar;
class QWidget;

/// Scrolls a Canvas that is larger than its place with the mouse wheel: vertically, or
/// horizontally with Shift (or a sideways wheel). Ctrl+wheel is left to others.
class CanvasWheel : public QObject
{
    Q_OBJECT

public:
    CanvasWheel(QWidget *canvas, QScrollBar *horizontal, QScrollBar *vertical, QObject *parent = nullptr);

    /// Pixels the Canvas moves for one notch of the wheel.
    static constexpr int pixelsPerNotch = 48;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Moves a shown bar by the wheel's turn; false when the bar is hidden.
    bool scroll(QScrollBar *bar, int angle, int &remainder);

    QScrollBar *m_horizontal;
    QScrollBar *m_vertical;
    // Fine wheels turn by parts of a notch; the parts add up.
    int m_horizontalRemainder = 0;
    int m_verticalRemainder = 0;
};
