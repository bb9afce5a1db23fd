#pragma once

#include "ViewScale.h"
#include "document/RunServices.h"

#include "CanvasWidgets.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

class CanvasView;
class Composition;
class ResizeHandles;
class Snapping;
struct CanvasDrag;

/// What a zoom reads and moves.
struct CanvasZoomParts
{
    const Composition &composition;
    CanvasView &view;
    Snapping &snapping;
    ResizeHandles &handles;
    /// Nothing zooms while it moves or resizes.
    const CanvasDrag &drag;
    /// The Canvas and its scroll bars.
    const CanvasWidgets &widgets;
    /// Gives the visible Canvas area.
    FormSizeFunction formSize;
    LayoutFunction layoutCanvas;
};

/// Zooms the Canvas view between 100 and 800 %: around the pointer with Ctrl+wheel, around
/// the middle of the visible Canvas from the menu and keys, to fit the background, and
/// back to 100 %. The document stays as it is; the Canvas widget, its elements, the
/// handles and the snapping overlays follow the scale, and the scroll bars keep the
/// anchored point where it was on screen. Nothing zooms while a drag or resize runs.
class CanvasZoom : public QObject
{
    Q_OBJECT

public:
    explicit CanvasZoom(CanvasZoomParts parts, QObject *parent = nullptr);

    int factor() const;

    void zoomIn();
    void zoomOut();
    void actualSize();
    /// The largest step at which the background fits the visible Canvas, centred in it.
    void fitWindow();
    /// To `factor` around the middle of the visible Canvas.
    void zoomTo(int factor);
    /// To `factor`, keeping the document point at `onCanvas` (Canvas widget pixels) there.
    void zoomAt(int factor, QPoint onCanvas);

    /// Wheel turn per zoom step.
    static constexpr int anglePerStep = 120;

signals:
    void zoomChanged(int factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Shows the Canvas at `factor` with `documentPoint` at `spot` (form coordinates), as
    /// near as the scroll bars allow.
    void apply(int factor, QPointF documentPoint, QPoint spot);
    /// The middle of the visible Canvas, in form coordinates.
    QPoint visibleCentre() const;

    CanvasZoomParts m_parts;
    // Fine wheels turn by parts of a step; the parts add up.
    int m_wheelRemainder = 0;
};
