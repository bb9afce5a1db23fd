/*
 * Builds new Selection values for clicks, Ctrl+clicks and additions, and renumbers members in
 * place when components or texts are removed or inserted. withToggled and withAdded collect the
 * current elements through selectedElements and change the list. They then hand it to selectionOf,
 * which sets members, kind and primary together. Members holds two or more elements, or none.
 */
#include "SelectionEdits.h"

#include <algorithm>

namespace {

bool contains(const std::vector<ElementRef> &elements, ElementRef element)
{
    return std::find(elements.begin(), elements.end(), element) != elements.end();
}

} // namespace

Selection selectionOf(const Selection &base, const std::vector<ElementRef> &elements, ElementRef primary)
{
    Selection selection = base;
    selection.members = elements.size() >= 2 ? elements : std::vector<ElementRef>{};
    if (elements.empty()) {
        selection.element = ElementRef::background();
        // A text that leaves the selection is no longer what the text keys act on.
        if (selection.kind == SelectionKind::Text) {
            selection.kind = SelectionKind::Component;
            selection.text = 0;
        }
        return selection;
    }
    // A text primary leaves `element` as it was, so the component selection stays beside the
    // selected text.
    if (primary.kind == ElementRef::Kind::Text) {
        selection.kind = SelectionKind::Text;
        selection.text = primary.index;
    } else {
        selection.kind = SelectionKind::Component;
        selection.element = primary;
    }
    return selection;
}

Selection withToggled(const Selection &selection, ElementRef element)
{
    std::vector<ElementRef> elements = selectedElements(selection);
    ElementRef primary = element;
    if (contains(elements, element)) {
        elements.erase(std::find(elements.begin(), elements.end(), element));
        // A Ctrl+click on the only selected element empties the list, and selectionOf then falls
        // back to the background.
        primary = primaryElement(selection);
        if (primary == element && !elements.empty())
            primary = elements.back();
    } else {
        elements.push_back(element);
    }
    return selectionOf(selection, elements, primary);
}

Selection withAdded(const Selection &selection, const std::vector<ElementRef> &elements, ElementRef primary)
{
    std::vector<ElementRef> all = selectedElements(selection);
    const ElementRef current = primaryElement(selection);
    for (ElementRef element : elements) {
        if (!contains(all, element))
            all.push_back(element);
    }
    // An existing primary always wins over `primary`, so adding elements never changes which one
    // is primary.
    return selectionOf(selection, all, current.kind == ElementRef::Kind::Nothing ? primary : current);
}

void followRemoval(Selection &selection, ElementRef removed)
{
    std::vector<ElementRef> &members = selection.members;
    members.erase(std::remove(members.begin(), members.end(), removed), members.end());
    for (ElementRef &member : members) {
        // Members of the same kind after the removed one move down by one; for example, removing
        // component 2 turns component 5 into 4.
        if (member.kind == removed.kind && member.index > removed.index)
            --member.index;
    }
    if (members.size() < 2)
        members.clear();
}

void followInsertion(Selection &selection, ElementRef added)
{
    for (ElementRef &member : selection.members) {
        // The comparison is >=, so a member at the inserted index itself moves up: inserting text
        // 3 turns member text 3 into text 4.
        if (member.kind == added.kind && member.index >= added.index)
            ++member.index;
    }
}

Selection withComponent(const Selection &base, int index)
{
    Selection selection = base;
    selection.element = ElementRef::component(index);
    selection.kind = SelectionKind::Component;
    return selection;
}

Selection withText(const Selection &base, int id)
{
    Selection selection = base;
    selection.text = id;
    selection.kind = SelectionKind::Text;
    return selection;
}
