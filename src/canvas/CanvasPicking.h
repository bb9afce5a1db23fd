#pragma once

#include "document/Composition.h"

#include <vector>

/// Whether a press, a rubber band or a select-all on the Canvas may take this element:
/// it exists, is not locked and is shown.
bool canvasCanPick(const Composition &composition, ElementRef element);

/// Whether the Canvas may move or resize this element (by pointer, handles or keys):
/// it exists and is not locked. A hidden one selected from its row may still be nudged.
bool canvasCanMove(const Composition &composition, ElementRef element);

/// Every component and text the Canvas may pick, components first, each kind in index order.
std::vector<ElementRef> pickableElements(const Composition &composition);

/// The pickable components and texts whose boxes meet `band` (Canvas pixels).
std::vector<ElementRef> pickableElementsIn(const Composition &composition, const QRect &band);
