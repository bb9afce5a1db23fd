#pragma once

#include "ViewScale.h"
#include "document/Composition.h"
#include "edits/SnapMath.h"

#include <QObject>

class GridOverlay;
class GuideOverlay;
class QWidget;

/// Snapping of drag-moves and handle resizes on the Canvas: the lines of everything that
/// stays put, collected once at the press, the guides of each snapped step and the grid.
/// Off, it leaves every box where the even steps put it.
class Snapping : public QObject
{
    Q_OBJECT

public:
    /// The grid is drawn over `background` and under everything shown after it.
    Snapping(Composition &composition, QWidget *canvas, QWidget *background, QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Grid spacing in configuration units; 0 is no grid.
    int gridUnits() const { return m_gridUnits; }
    void setGridUnits(int units);

    /// How the Canvas shows the document: the pull reaches as far on screen at every
    /// scale, and the guides and grid are drawn at it.
    void setScale(ViewScale scale);

    /// A drag or resize of `element` begins: the lines of every other element are
    /// collected, except those of `companions`, which move along with it.
    void begin(ElementRef element, std::vector<ElementRef> companions = {});
    /// A drag step's box, pulled onto the nearest line, with the guides to show it. Alt
    /// held leaves this step's box as it is.
    QRect snapMove(ElementRef element, const QRect &box, Qt::KeyboardModifiers modifiers);
    /// A handle step's box (after `resizeStep`) with its moving edge pulled onto a line.
    QRect snapResize(ElementRef element, HandleKind kind, const QRect &box, QSize startSize,
                     Qt::KeyboardModifiers modifiers);
    /// The drag or resize is over: the guides go.
    void end();

    const GuideOverlay &guideOverlay() const { return *m_guides; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Whether this step snaps; collects the lines when the drag's element is new to them.
    bool prepare(ElementRef element, Qt::KeyboardModifiers modifiers);
    SnapOptions options() const;
    void showGrid();

    Composition &m_composition;
    QWidget *m_canvas;
    GuideOverlay *m_guides;
    GridOverlay *m_grid;
    bool m_enabled = false;
    int m_gridUnits = 0;
    ViewScale m_scale;
    /// Whose drag the lines were collected for; Nothing between drags.
    ElementRef m_element;
    std::vector<ElementRef> m_companions;
    SnapLines m_lines;
};
