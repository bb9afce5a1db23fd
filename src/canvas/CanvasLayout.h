#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class AttributeBag;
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

/// The x and y that elements' bags hold, read once per bag: a layout looks at every
/// element, and reading thousands of bags at each step of a window resize would cost
/// more than the rest of it.
class BagPlaces
{
public:
    /// The bag's x and y as whole numbers, for the element with this identity.
    QPoint unitsOf(quint64 identity, const AttributeBag &bag);
    /// Forgets the bags of elements that are gone, once they outnumber those there are.
    void keepAtMost(int elements);

private:
    struct Read
    {
        /// Shares the bag's text while kept, so an equal address means the same text.
        QString text;
        QPoint units;
    };
    QHash<quint64, Read> m_read;
};

/// Moves the background to its laid-out place and, when `replaceElements`, every
/// component (in index order) and every text (in id order) to the place its bag names:
/// the background carries them along, and only those it does not bring there move alone.
void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements);
/// The same, with the bags read through `places`.
void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements, BagPlaces &places);
