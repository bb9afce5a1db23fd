#pragma once

#include "ViewScale.h"
#include "edits/SnapMath.h"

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
    /// How the guides' places show on the Canvas.
    void setScale(ViewScale scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRegion linesOf(const SnapGuides &guides) const;
    int lineAt(double at) const;

    SnapGuides m_guides;
    ViewScale m_scale;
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
    /// How the spacing and origin show on the Canvas.
    void setScale(ViewScale scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_units = 0;
    QPoint m_origin;
    ViewScale m_scale;
};
