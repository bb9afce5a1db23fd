/*
 * Writes an element's place back into its attribute bag as x and y texts, measured from the
 * background's top-left.
 */
#include "Placement.h"

#include "document/Numbers.h"

void storePlaceTexts(Composition &composition, ElementRef element, const QString &x, const QString &y)
{
    AttributeBag bag = composition.elementBag(element);
    for (const auto &[key, text] : {std::pair{u"x", x}, std::pair{u"y", y}}) {
        if (bagGet(bag, key) != text)
            bag = bagSet(bag, key, text);
    }
    composition.setElementBag(element, bag);
}

bool storeMovedPlace(Composition &composition, ElementRef element, QPoint from)
{
    const QPoint now = composition.elementRect(element).topLeft();
    Qt::Orientations axes;
    // An axis is flagged only where the top-left changed, so a move along x alone rewrites only x.
    axes.setFlag(Qt::Horizontal, now.x() != from.x());
    axes.setFlag(Qt::Vertical, now.y() != from.y());
    // Unmoved, its bag already holds its place: a click on one of thousands selected stays quick.
    if (!axes)
        return false;
    storePlace(composition, element, axes);
    return true;
}

void storePlace(Composition &composition, ElementRef element, Qt::Orientations axes)
{
    const AttributeBag bag = composition.elementBag(element);
    // Example: a box at (120, 60) over a background at (100, 40) is 20 pixels in on each axis, and
    // each offset then passes through pixelsAsUnits.
    const QPoint place = composition.elementRect(element).topLeft() - composition.backgroundRect().topLeft();
    // An axis not flagged passes its current text from the bag, so storePlaceTexts leaves that key
    // untouched.
    storePlaceTexts(composition, element,
                    axes.testFlag(Qt::Horizontal) ? pixelsAsUnits(place.x()) : bagGet(bag, u"x"),
                    axes.testFlag(Qt::Vertical) ? pixelsAsUnits(place.y()) : bagGet(bag, u"y"));
}
