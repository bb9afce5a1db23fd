#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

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
/// element, and reading 16,000 bags again at each step of a window resize costs
/// milliseconds a frame.
class BagPlaces
{
public:
    /// Keeps what the bags of this many components and texts hold, no more.
    void fit(int components, int texts);
    /// The x and y of the bag of the component at `index`, or the text with `id`, as
    /// whole numbers.
    QPoint componentUnits(int index, const AttributeBag &bag) { return unitsOf(m_components, index, bag); }
    QPoint textUnits(int id, const AttributeBag &bag) { return unitsOf(m_texts, id, bag); }

private:
    struct Read
    {
        /// Shares the bag's text while kept, so an equal address means the same text.
        QString text;
        QPoint units;
    };
    static QPoint unitsOf(std::vector<Read> &reads, int place, const AttributeBag &bag);

    std::vector<Read> m_components;
    std::vector<Read> m_texts;
};

/// Moves the background to its laid-out place and, when `replaceElements`, every
/// component (in index order) and every text (in id order) to the place its bag names:
/// the background carries them along, and only those it does not bring there move alone.
void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements);
/// The same, with the bags read through `places`.
void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements, BagPlaces &places);
