#pragma once

#include "CanvasDrag.h"

#include <vector>

/// The other selected elements of a drag that starts on `dragged`, with their places now;
/// none when it is not one of `members`.
std::vector<std::pair<ElementRef, QPoint>> dragCompanions(const Composition &composition,
                                                         const std::vector<ElementRef> &members, ElementRef dragged);

/// Moves the companions by as much as the dragged element has moved from its press place.
void moveCompanions(Composition &composition, const CanvasDrag &drag, QPoint draggedTopLeft);

/// Stores the companions' places on the axes they moved along and forgets them; false when
/// none of them moved.
bool storeCompanions(Composition &composition, CanvasDrag &drag);
