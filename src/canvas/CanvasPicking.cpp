#include "CanvasPicking.h"

bool canvasCanPick(const Composition &composition, ElementRef element)
{
    return canvasCanMove(composition, element) && !composition.elementFlags(element).hidden;
}

bool canvasCanMove(const Composition &composition, ElementRef element)
{
    return element.kind != ElementRef::Kind::Nothing && composition.hasElement(element)
           && !composition.elementFlags(element).locked;
}
