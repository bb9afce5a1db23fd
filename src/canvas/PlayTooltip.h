#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class TooltipView;

/// The hover preview's tooltip inside the play view: drawn and sized as the Canvas's
/// preview window draws it, beside the pointer and kept within the view, as the game keeps
/// its tooltips within its window. It never takes the pointer.
class PlayTooltip : public QWidget
{
    Q_OBJECT

public:
    explicit PlayTooltip(QWidget *view);

    /// Shows the hover text (as stored) beside the pointer at `pointer` (view pixels).
    void present(const QString &hoverText, QPoint pointer);
    void follow(QPoint pointer);

    TooltipView *view() const { return m_view; }

private:
    TooltipView *m_view;
};
