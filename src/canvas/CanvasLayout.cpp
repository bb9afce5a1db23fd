/*
 * Turns a window size and a background size into the Canvas's size, its scroll bars and the
 * background's place, then moves a composition's background and elements to match.
 * computeCanvasLayout builds the CanvasLayout that applyLayoutToComposition applies. Each
 * element's place comes from its bag's x and y through placeOnAxis; those values are parsed once
 * and kept in BagPlaces until the bag's text changes.
 */
#include "CanvasLayout.h"

#include "document/Composition.h"
#include "document/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int widthTakenByColumns = 396;
constexpr int heightTakenByCaption = 39;
constexpr int visibleCanvasWidthMargin = 390;
constexpr int marginAroundBackgroundX = 300;
constexpr int marginAroundBackgroundY = 200;

int floorHalf(int value)
{
    // Floors in floating point, so negative odd values round down: 7 gives 3, −7 gives −4.
    return int(std::floor(value / 2.0));
}

QPoint placeFromUnits(QPoint units, QSize elementSize, const CanvasLayout &layout)
{
    return {placeOnAxis(units.x(), layout.canvasSize.width(), elementSize.width(), layout.backgroundPos.x()),
            placeOnAxis(units.y(), layout.canvasSize.height(), elementSize.height(), layout.backgroundPos.y())};
}

} // namespace

CanvasLayout computeCanvasLayout(QSize window, QSize background, int scaleFactor)
{
    const int w = window.width();
    const int h = window.height();
    CanvasLayout layout;
    // Example: a 1196 × 639 window leaves 800 × 600 visible, and a 640 × 480 background then gives
    // a 940 × 680 Canvas.
    const QSize visible = visibleCanvasArea(window).size();
    // Strict comparisons: a background that just fits needs no bar.
    layout.canvasSize = {std::max(visible.width(), background.width() + marginAroundBackgroundX),
                         std::max(visible.height(), background.height() + marginAroundBackgroundY)};
    layout.shownCanvasSize = layout.canvasSize * scaleFactor;
    if (layout.shownCanvasSize.width() > visible.width()) {
        layout.horizontalBarShown = true;
        // For the example at scale 1: 940 − (1196 − 390) = 134.
        layout.horizontalBarMaximum = layout.shownCanvasSize.width() - (w - visibleCanvasWidthMargin);
    }
    if (layout.shownCanvasSize.height() > visible.height()) {
        layout.verticalBarShown = true;
        layout.verticalBarMaximum = layout.shownCanvasSize.height() - (h - heightTakenByCaption);
    }
    // Set from the window alone, whether or not the bar shows.
    layout.horizontalBarWidth = w - 376;
    layout.horizontalBarTop = h - 59;
    layout.verticalBarHeight = h - 59;
    layout.verticalBarLeft = w - 225;
    // For the example, half of 940 − 640 is 150 on x and half of 680 − 480 is 100 on y, each then
    // passed through evenUp.
    layout.backgroundPos = {evenUp(floorHalf(layout.canvasSize.width() - background.width())),
                            evenUp(floorHalf(layout.canvasSize.height() - background.height()))};
    return layout;
}

QRect visibleCanvasArea(QSize window)
{
    return {canvasHomeLeft, 0, window.width() - widthTakenByColumns, window.height() - heightTakenByCaption};
}

int placeOnAxis(int configValue, int canvasExtent, int elementExtent, int backgroundOrigin)
{
    // Any value other than −1 counts two document pixels from the background origin: origin 150
    // with value 10 gives 170.
    if (configValue == -1)
        return evenUp(canvasExtent - elementExtent) / 2;
    return backgroundOrigin + 2 * configValue;
}

void BagPlaces::fit(int components, int texts)
{
    m_components.resize(components);
    m_texts.resize(texts);
}

QPoint BagPlaces::unitsOf(std::vector<Read> &reads, int place, const AttributeBag &bag)
{
    // Places are 1-based; the vector grows so that slot place − 1 exists.
    if (int(reads.size()) < place)
        reads.resize(place);
    Read &read = reads[place - 1];
    // Parses again only when the kept text no longer shares the bag's buffer or differs in size;
    // otherwise the kept units stand.
    if (read.text.constData() != bag.text().constData() || read.text.size() != bag.text().size()) {
        read.text = bag.text();
        read.units = {readWholeNumber(bagGet(bag, u"x")), readWholeNumber(bagGet(bag, u"y"))};
    }
    return read.units;
}

void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements)
{
    BagPlaces places;
    applyLayoutToComposition(composition, layout, replaceElements, places);
}

void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements, BagPlaces &places)
{
    // Only the background moves, keeping its size; elements stay where they are.
    if (!replaceElements) {
        composition.setBackgroundRect({layout.backgroundPos, composition.backgroundRect().size()});
        return;
    }
    // Elements keep their place from the background as it moves, all in one change; what
    // their bags place otherwise (centred ones, a box not yet where its bag says) moves
    // alone below. A window resize thus touches no element that follows the background.
    composition.moveBackgroundWithElements(layout.backgroundPos);
    // Matches the kept reads to the current counts before indexing by 1-based place.
    places.fit(composition.componentCount(), composition.textCount());
    for (int i = 1; i <= composition.componentCount(); ++i) {
        const ComponentRecord &c = composition.component(i);
        const QPoint units = places.componentUnits(i, c.bag);
        composition.setComponentRect(i, {placeFromUnits(units, c.rect.size(), layout), c.rect.size()});
    }
    for (int id = 1; id <= composition.textCount(); ++id) {
        const TextRecord &t = composition.text(id);
        const QPoint units = places.textUnits(id, t.bag);
        composition.setTextRect(id, {placeFromUnits(units, t.rect.size(), layout), t.rect.size()});
    }
}
