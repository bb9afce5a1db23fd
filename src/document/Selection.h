#pragma once

#include "Composition.h"

#include <vector>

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
    /// With several elements selected, all of them (components and texts), the primary
    /// included: the primary is the last-clicked one, which the property panel and the
    /// handles show. Empty while one element or none is selected.
    std::vector<ElementRef> members{};

    /// A component is selected (not the background, not nothing).
    bool hasComponent() const { return element.isComponent(); }
};

/// The primary element: the selected component, else the selected text when a text was
/// selected last, else nothing.
inline ElementRef primaryElement(const Selection &selection)
{
    if (selection.kind == SelectionKind::Component && selection.element.isComponent())
        return selection.element;
    if (selection.kind == SelectionKind::Text && selection.text != 0)
        return ElementRef::text(selection.text);
    return {};
}

/// What the views show for a selection: its text when a text was selected last and is
/// still there, else its component, else nothing (the background or no selection).
inline ElementRef shownElement(const Selection &selection, const Composition &composition)
{
    if (selection.kind == SelectionKind::Text && composition.hasElement(ElementRef::text(selection.text)))
        return ElementRef::text(selection.text);
    if (selection.hasComponent() && composition.hasComponent(selection.element.index))
        return selection.element;
    return {};
}

/// Every selected component and text: the members, or the primary alone.
inline std::vector<ElementRef> selectedElements(const Selection &selection)
{
    if (!selection.members.empty())
        return selection.members;
    const ElementRef primary = primaryElement(selection);
    if (primary.kind == ElementRef::Kind::Nothing)
        return {};
    return {primary};
}

/// Keeps the selection on the same components after the one at `from` moved to `to`.
inline void followMovedComponent(Selection &selection, int from, int to)
{
    if (selection.element.isComponent())
        selection.element.index = indexAfterMove(selection.element.index, from, to);
    for (ElementRef &member : selection.members) {
        if (member.isComponent())
            member.index = indexAfterMove(member.index, from, to);
    }
}
