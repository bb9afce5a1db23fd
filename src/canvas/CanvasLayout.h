#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class Composition;

/// Where the Canvas, its two scroll bars and the GUI background go for a window size.
/// The Canvas is always 300 pixels wider and 200 higher than the background at least;
/// when it outgrows the visible area a scroll bar shows with the overflow as maximum.
struct CanvasLayout
{
    /// In document pixels: what a centred element is centred in.
    QSize canvasSize;
    /// The Canvas widget's size: `canvasSize` at the view's scale.
    QSize shownCanvasSize;
    bool horizontalBarShown = false;
    int horizontalBarMaximum = 0;
    int horizontalBarWidth = 0;
    int horizontalBarTop = 0;
    bool verticalBarShown = false;
    int verticalBarMaximum = 0;
    int verticalBarHeight = 0;
    int verticalBarLeft = 0;
    /// In document pixels.
    QPoint backgroundPos;
};

/// Canvas left while the horizontal bar is hidden; with the bar it is 175 − position.
constexpr int canvasHomeLeft = 171;
constexpr int canvasScrolledLeftOrigin = 175;

/// `window` is the main window's outer size, `background` the background picture's size;
/// the Canvas shows `scaleFactor` screen pixels per document pixel, and scrolls when that
/// outgrows the visible area.
CanvasLayout computeCanvasLayout(QSize window, QSize background, int scaleFactor = 1);

/// The part of the Canvas's place that shows it, left of its vertical bar, in the form
/// area's coordinates.
QRect visibleCanvasArea(QSize window);

/// One axis of an element placed from its bag: "-1" centres it on the Canvas,
/// any other value v is the background origin + 2 × v.
int placeOnAxis(int configValue, int canvasExtent, int elementExtent, int backgroundOrigin);

/// Moves the background to its laid-out place and, when `replaceElements`, every
/// component (in index order) and every text (in id order) to the place its bag names.
void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements);
