/*
 * Works out where the Canvas, its two scroll bars and the background sit for a window size and a
 * background size. It also turns the x and y attributes of elements into Canvas coordinates
 * relative to that background. computeCanvasLayout widens or heightens the canvas when the
 * background plus its margin does not fit, and switches on the matching bar.
 * applyLayoutToComposition then moves the background and, when asked, every component and text.
 */
#include "CanvasLayout.h"

#include "model/Composition.h"
#include "model/Numbers.h"

#include <cmath>

namespace {

constexpr int widthTakenByColumns = 396;
constexpr int heightTakenByCaption = 39;
constexpr int visibleCanvasWidthMargin = 390;
constexpr int marginAroundBackgroundX = 300;
constexpr int marginAroundBackgroundY = 200;

int floorHalf(int value)
{
    // Floors rather than truncates: -3 gives -2 here, where integer division would give -1.
    return int(std::floor(value / 2.0));
}

// Reads the "x" and "y" attributes as whole numbers and turns each one into a coordinate through
// placeOnAxis.
QPoint placeFromBag(const AttributeBag &bag, QSize elementSize, const CanvasLayout &layout)
{
    return {placeOnAxis(readWholeNumber(bagGet(bag, u"x")), layout.canvasSize.width(),
                        elementSize.width(), layout.backgroundPos.x()),
            placeOnAxis(readWholeNumber(bagGet(bag, u"y")), layout.canvasSize.height(),
                        elementSize.height(), layout.backgroundPos.y())};
}

} // namespace

CanvasLayout computeCanvasLayout(QSize window, QSize background)
{
    const int w = window.width();
    const int h = window.height();
    CanvasLayout layout;
    // Example: a window 1000 wide and a background 400 wide give 604 here; 400 + 300 = 700 exceeds
    // it, so the canvas becomes 700 and the bar maximum 700 - (1000 - 390) = 90.
    int canvasWidth = w - widthTakenByColumns;
    int canvasHeight = h - heightTakenByCaption;

    // Strict comparisons: a background that just fits needs no bar.
    if (background.width() + marginAroundBackgroundX > canvasWidth) {
        canvasWidth = background.width() + marginAroundBackgroundX;
        layout.horizontalBarShown = true;
        layout.horizontalBarMaximum = canvasWidth - (w - visibleCanvasWidthMargin);
    }
    if (background.height() + marginAroundBackgroundY > canvasHeight) {
        canvasHeight = background.height() + marginAroundBackgroundY;
        layout.verticalBarShown = true;
        layout.verticalBarMaximum = canvasHeight - (h - heightTakenByCaption);
    }
    layout.canvasSize = {canvasWidth, canvasHeight};
    layout.horizontalBarWidth = w - 376;
    layout.horizontalBarTop = h - 59;
    layout.verticalBarHeight = h - 59;
    layout.verticalBarLeft = w - 225;
    // Centres the background: the gap on each axis is halved and floored, then passed through
    // evenUp.
    layout.backgroundPos = {evenUp(floorHalf(canvasWidth - background.width())),
                            evenUp(floorHalf(canvasHeight - background.height()))};
    return layout;
}

int placeOnAxis(int configValue, int canvasExtent, int elementExtent, int backgroundOrigin)
{
    // -1 centres the element on the whole canvas, ignoring the background; any other value counts
    // two pixels a unit from the background origin, so origin 150 and value 10 give 170.
    if (configValue == -1)
        return evenUp(canvasExtent - elementExtent) / 2;
    return backgroundOrigin + 2 * configValue;
}

void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements)
{
    // The background keeps its size; only its top-left moves to the computed place.
    composition.setBackgroundRect({layout.backgroundPos, composition.backgroundRect().size()});
    if (!replaceElements)
        return;
    // Components and texts are numbered from 1 up to their counts, inclusive.
    for (int i = 1; i <= composition.componentCount(); ++i) {
        const ComponentRecord &c = composition.component(i);
        composition.setComponentRect(i, {placeFromBag(c.bag, c.rect.size(), layout), c.rect.size()});
    }
    for (int id = 1; id <= composition.textCount(); ++id) {
        const TextRecord &t = composition.text(id);
        composition.setTextRect(id, {placeFromBag(t.bag, t.rect.size(), layout), t.rect.size()});
    }
}
