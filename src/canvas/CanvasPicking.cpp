#include "CanvasPicking.h"

bool canPickOnCanvas(const Composition &composition, ElementRef element)
{
    return (element.kind == ElementRef::Kind::Component || element.kind == ElementRef::Kind::Text)
           && composition.hasElement(element);
}

namespace {

template<typename Keep>
std::vector<ElementRef> pickable(const Composition &composition, Keep keep)
{
    std::vector<ElementRef> elements;
    elements.reserve(composition.componentCount() + composition.textCount());
    auto consider = [&](ElementRef element) {
        if (canPickOnCanvas(composition, element) && keep(element))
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
