#pragma once

#include "Composition.h"

/// Kind of the most recent selection; a deselection never resets it.
enum class SelectionKind { None, Component, Text };

/// What is selected. `element` is the selected Canvas element: a component or the
/// background, which also stands for "no component selected"; Nothing before the first
/// selection. `text` is the most recently selected text (0 before any).
struct Selection
{
    ElementRef element;
    SelectionKind kind = SelectionKind::None;
    int text = 0;

    /// A component is selected (not the background, not nothing).
    bool hasComponent() const { return element.isComponent(); }
};
