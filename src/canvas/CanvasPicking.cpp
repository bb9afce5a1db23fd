/*
 * Decides which elements the Canvas may take or move. It gathers the pickable ones, either all of
 * them or those whose boxes meet a rubber band, by walking components and then texts through one
 * filter.
 */
#include "CanvasPicking.h"

bool canvasCanPick(const Composition &composition, ElementRef element)
{
    // Picking needs everything moving needs, and the element must also be shown.
    return canvasCanMove(composition, element) && !composition.elementFlags(element).hidden;
}

bool canvasCanMove(const Composition &composition, ElementRef element)
{
    // The Nothing kind and absent elements are turned away before their flags are read.
    return element.kind != ElementRef::Kind::Nothing && composition.hasElement(element)
           && !composition.elementFlags(element).locked;
}

namespace {

template<typename Keep>
std::vector<ElementRef> pickable(const Composition &composition, Keep keep)
{
    std::vector<ElementRef> elements;
    elements.reserve(composition.componentCount() + composition.textCount());
    auto consider = [&](ElementRef element) {
        // The pickable test runs first, so the caller's filter only sees existing, pickable
        // elements.
        if (canvasCanPick(composition, element) && keep(element))
            elements.push_back(element);
    };
    for (int index = 1; index <= composition.componentCount(); ++index)
        consider(ElementRef::component(index));
    for (int id = 1; id <= composition.textCount(); ++id)
        consider(ElementRef::text(id));
    return elements;
}

} // namespace

std::vector<ElementRef> pickableElements(const Composition &composition)
{
    return pickable(composition, [](ElementRef) { return true; });
}

std::vector<ElementRef> pickableElementsIn(const Composition &composition, const QRect &band)
{
    return pickable(composition,
                    [&](ElementRef element) { return composition.elementRect(element).intersects(band); });
}
