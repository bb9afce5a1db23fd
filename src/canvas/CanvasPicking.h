#pragma once

#include "model/Composition.h"

#include <vector>

/// Whether the Canvas's gestures that gather elements (Ctrl+click, the selection
/// rectangle, select all) may take this one: a component or text that exists.
bool canPickOnCanvas(const Composition &composition, ElementRef element);

/// Every element the Canvas may pick, components first, each kind in index order.
std::vector<ElementRef> pickableElements(const Composition &composition);

/// The pickable elements whose boxes meet `band` (Canvas pixels).
std::vector<ElementRef> pickableElementsIn(const Composition &composition, const QRect &band);
