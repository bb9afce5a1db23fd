#pragma once

#include "ViewScale.h"

#include <QObject>
#include <QPoint>

class GroupSelection;
class QRubberBand;
class QWidget;

/// The selection rectangle: a drag that starts on the empty Canvas or on the background
/// (which a drag never moves) draws it, and its release selects what it meets. A press
/// and release without such a drag, or a rectangle that meets nothing, stays the plain
/// click it always was.
class SelectionBand : public QObject
{
    Q_OBJECT

public:
    /// Watches presses on `canvas` and `background`; must be made after the Canvas's
    /// other mouse handling, so that a release that ends a band is its alone.
    /// `scale` is the Canvas's own, followed as it changes: the band is drawn on screen and
    /// meets the elements in document pixels.
    SelectionBand(QWidget *canvas, QWidget *background, GroupSelection &group, const ViewScale &scale,
                  QObject *parent = nullptr);

    /// A rectangle is being drawn.
    bool drawing() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_canvas;
    QWidget *m_background;
    GroupSelection &m_group;
    const ViewScale &m_scale;
    QRubberBand *m_band;
    bool m_pressed = false;
    /// Where the press was, in Canvas pixels.
    QPoint m_origin;
};
