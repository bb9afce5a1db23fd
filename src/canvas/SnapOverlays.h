#pragma once

#include "SnapMath.h"

#include <QWidget>

/// The guides of a snapped drag step: one thin line across the Canvas for each line a box
/// was pulled onto. Lies over every element and lets the mouse through.
class GuideOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit GuideOverlay(QWidget *canvas);

    /// Shows these guides above everything else; none hides the overlay.
    void setGuides(const SnapGuides &guides);
    const SnapGuides &guides() const { return m_guides; }
    /// Screen pixels per document pixel, where the guides' places are counted.
    void setScale(int factor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SnapGuides m_guides;
    int m_scale = 1;
};

/// The snapping grid, drawn faintly over the background and under the elements, with
/// its lines crossing at the background's top-left corner. Lets the mouse through.
class GridOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit GridOverlay(QWidget *canvas);

    /// Spacing in configuration units (0 for no grid) and where the lines cross.
    void setGrid(int units, QPoint origin);
    /// Screen pixels per document pixel, where the spacing and origin are counted.
    void setScale(int factor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_units = 0;
    QPoint m_origin;
    int m_scale = 1;
};
