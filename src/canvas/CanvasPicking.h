#pragma once

#include "model/Composition.h"

/// Whether a press, a rubber band or a select-all on the Canvas may take this element:
/// it exists, is not locked and is shown.
bool canvasCanPick(const Composition &composition, ElementRef element);

/// Whether the Canvas may move or resize this element (by pointer, handles or keys):
/// it exists and is not locked. A hidden one selected from its row may still be nudged.
bool canvasCanMove(const Composition &composition, ElementRef element);
