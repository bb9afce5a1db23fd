#include "GroupSelection.h"

#include "CanvasPicking.h"
#include "CanvasWidgets.h"
#include "FocusHolder.h"
#include "document/Document.h"
#include "document/SelectionEdits.h"

#include <algorithm>

GroupSelection::GroupSelection(Document &document, const CanvasWidgets &widgets, QObject *parent)
    : QObject(parent), m_document(document), m_widgets(widgets)
{
    Composition &composition = document.composition();
    connect(&composition, &Composition::componentRemoved, this,
            [this](int index) { follow(ElementRef::component(index), true); });
    connect(&composition, &Composition::textRemoved, this, [this](int id) { follow(ElementRef::text(id), true); });
    connect(&composition, &Composition::componentAdded, this,
            [this](int index) { follow(ElementRef::component(index), false); });
    connect(&composition, &Composition::textAdded, this, [this](int id) { follow(ElementRef::text(id), false); });
    // The document has already renumbered the members; what shows them by index follows.
    connect(&composition, &Composition::componentMoved, this, [this] {
        if (!m_document.selection().members.empty())
            emit changed();
    });
}

bool GroupSelection::active() const
{
    return m_document.selection().members.size() >= 2;
}

bool GroupSelection::isMember(ElementRef element) const
{
    const std::vector<ElementRef> &members = m_document.selection().members;
    return std::find(members.begin(), members.end(), element) != members.end();
}

void GroupSelection::toggle(ElementRef element)
{
    // A locked or hidden element's row may still add it; the Canvas never offers one.
    const bool componentOrText = element.kind == ElementRef::Kind::Component || element.kind == ElementRef::Kind::Text;
    if (componentOrText && m_document.composition().hasElement(element))
        apply(withToggled(m_document.selection(), element));
}

void GroupSelection::selectAll()
{
    const std::vector<ElementRef> all = pickableElements(m_document.composition());
    if (all.empty())
        return;
    const ElementRef primary = primaryElement(m_document.selection());
    const bool keepPrimary = std::find(all.begin(), all.end(), primary) != all.end();
    apply(selectionOf(m_document.selection(), all, keepPrimary ? primary : all.front()));
}

void GroupSelection::beginBand()
{
    m_beforeBand = m_document.selection();
}

bool GroupSelection::selectInBand(const QRect &band, bool adding)
{
    const std::vector<ElementRef> inBand = pickableElementsIn(m_document.composition(), band);
    if (inBand.empty() && !adding)
        return false;
    const Selection &current = m_beforeBand;
    const ElementRef first = inBand.empty() ? ElementRef() : inBand.front();
    apply(adding ? withAdded(current, inBand, first) : selectionOf(current, inBand, first));
    return true;
}

void GroupSelection::collapse()
{
    if (m_document.selection().members.empty())
        return;
    Selection selection = m_document.selection();
    selection.members.clear();
    m_document.selectionModel().set(selection);
}

bool GroupSelection::gatherOnRowPress(ElementRef element, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::LeftButton && modifiers.testFlag(Qt::ControlModifier)) {
        toggle(element);
        return true;
    }
    // A right press on a member keeps the others, as on the Canvas.
    if (button != Qt::RightButton || !isMember(element))
        collapse();
    return false;
}

void GroupSelection::apply(const Selection &selection)
{
    // The keys go where the primary takes them; a box left applies to what it showed.
    const CanvasWidgets &w = m_widgets;
    const bool text = primaryElement(selection).kind == ElementRef::Kind::Text;
    (text ? w.textFocusHolder : w.focusHolder)->setFocus();
    m_document.selectionModel().set(selection);
}

void GroupSelection::follow(ElementRef element, bool removed)
{
    if (m_document.selection().members.empty())
        return;
    // One added after every other of its kind moves no member's number: thousands of
    // copies appended would otherwise show the selection again each.
    const Composition &composition = m_document.composition();
    if (!removed && element.index == (element.isComponent() ? composition.componentCount() : composition.textCount()))
        return;
    m_document.selectionModel().renumber([element, removed](Selection &selection) {
        removed ? followRemoval(selection, element) : followInsertion(selection, element);
    });
    emit changed();
}
