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
    return int(std::floor(value / 2.0));
}

QPoint placeFromBag(const AttributeBag &bag, QSize elementSize, const CanvasLayout &layout)
{
    return {placeOnAxis(readWholeNumber(bagGet(bag, u"x")), layout.canvasSize.width(),
                        elementSize.width(), layout.backgroundPos.x()),
            placeOnAxis(readWholeNumber(bagGet(bag, u"y")), layout.canvasSize.height(),
                        elementSize.height(), layout.backgroundPos.y())};
}

} // namespace

CanvasLayout computeCanvasLayout(QSize window, QSize background, int scaleFactor)
{
    const int w = window.width();
    const int h = window.height();
    CanvasLayout layout;
    const QSize visible = visibleCanvasArea(window).size();
    // Strict comparisons: a background that just fits needs no bar.
    layout.canvasSize = {std::max(visible.width(), background.width() + marginAroundBackgroundX),
                         std::max(visible.height(), background.height() + marginAroundBackgroundY)};
    layout.shownCanvasSize = layout.canvasSize * scaleFactor;
    if (layout.shownCanvasSize.width() > visible.width()) {
        layout.horizontalBarShown = true;
        layout.horizontalBarMaximum = layout.shownCanvasSize.width() - (w - visibleCanvasWidthMargin);
    }
    if (layout.shownCanvasSize.height() > visible.height()) {
        layout.verticalBarShown = true;
        layout.verticalBarMaximum = layout.shownCanvasSize.height() - (h - heightTakenByCaption);
    }
    layout.horizontalBarWidth = w - 376;
    layout.horizontalBarTop = h - 59;
    layout.verticalBarHeight = h - 59;
    layout.verticalBarLeft = w - 225;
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
    if (configValue == -1)
        return evenUp(canvasExtent - elementExtent) / 2;
    return backgroundOrigin + 2 * configValue;
}

void applyLayoutToComposition(Composition &composition, const CanvasLayout &layout,
                              bool replaceElements)
{
    composition.setBackgroundRect({layout.backgroundPos, composition.backgroundRect().size()});
    if (!replaceElements)
        return;
    for (int i = 1; i <= composition.componentCount(); ++i) {
        const ComponentRecord &c = composition.component(i);
        composition.setComponentRect(i, {placeFromBag(c.bag, c.rect.size(), layout), c.rect.size()});
    }
    for (int id = 1; id <= composition.textCount(); ++id) {
        const TextRecord &t = composition.text(id);
        composition.setTextRect(id, {placeFromBag(t.bag, t.rect.size(), layout), t.rect.size()});
    }
}
