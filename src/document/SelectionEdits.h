#pragma once

#include "Selection.h"

#include <vector>

/// `base` with exactly `elements` selected and `primary` (one of them) as the primary;
/// with none, the background stands for the selection as after a click on the Canvas.
Selection selectionOf(const Selection &base, const std::vector<ElementRef> &elements, ElementRef primary);

/// A Ctrl+click on `element`: an element not yet selected joins as the new primary; a
/// selected one leaves, and when it was the primary the last remaining member takes over.
Selection withToggled(const Selection &selection, ElementRef element);

/// `elements` join the selection; the primary stays, or is `primary` when there was none.
Selection withAdded(const Selection &selection, const std::vector<ElementRef> &elements, ElementRef primary);

/// Keeps the members on their elements when a component or text before them goes
/// (`removed`) or comes back (`added`); a removed member leaves the selection.
void followRemoval(Selection &selection, ElementRef removed);
void followInsertion(Selection &selection, ElementRef added);

/// `base` with the component at `index` selected, as a press on it selects it; the
/// members stay as they are.
Selection withComponent(const Selection &base, int index);
/// `base` with the text `id` selected; the component selection and the members stay.
Selection withText(const Selection &base, int id);
