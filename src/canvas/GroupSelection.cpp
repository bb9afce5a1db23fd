#include "GroupSelection.h"

#include "CanvasPicking.h"
#include "ResizeHandles.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "import/PropertyPanel.h"
#include "layers/LayersPanel.h"
#include "model/SelectionEdits.h"
#include "widgets/FocusHolder.h"

#include <algorithm>

GroupSelection::GroupSelection(Editor &editor) : QObject(&editor), m_editor(editor)
{
    Composition &composition = editor.composition();
    connect(&composition, &Composition::componentRemoved, this,
            [this](int index) { follow(ElementRef::component(index), true); });
    connect(&composition, &Composition::textRemoved, this, [this](int id) { follow(ElementRef::text(id), true); });
    connect(&composition, &Composition::componentAdded, this,
            [this](int index) { follow(ElementRef::component(index), false); });
    connect(&composition, &Composition::textAdded, this, [this](int id) { follow(ElementRef::text(id), false); });
    // The editor has already renumbered the members; what shows them by index follows.
    connect(&composition, &Composition::componentMoved, this, [this] {
        if (!m_editor.selection().members.empty())
            emit changed();
    });
}

bool GroupSelection::active() const
{
    return m_editor.selection().members.size() >= 2;
}

bool GroupSelection::isMember(ElementRef element) const
{
    const std::vector<ElementRef> &members = m_editor.selection().members;
    return std::find(members.begin(), members.end(), element) != members.end();
}

void GroupSelection::toggle(ElementRef element)
{
    // A locked or hidden element's row may still add it; the Canvas never offers one.
    const bool componentOrText = element.kind == ElementRef::Kind::Component || element.kind == ElementRef::Kind::Text;
    if (componentOrText && m_editor.composition().hasElement(element))
        apply(withToggled(m_editor.selection(), element));
}

void GroupSelection::selectAll()
{
    const std::vector<ElementRef> all = pickableElements(m_editor.composition());
    if (all.empty())
        return;
    const ElementRef primary = primaryElement(m_editor.selection());
    const bool keepPrimary = std::find(all.begin(), all.end(), primary) != all.end();
    apply(selectionOf(m_editor.selection(), all, keepPrimary ? primary : all.front()));
}

void GroupSelection::beginBand()
{
    m_beforeBand = m_editor.selection();
}

bool GroupSelection::selectInBand(const QRect &band, bool adding)
{
    const std::vector<ElementRef> inBand = pickableElementsIn(m_editor.composition(), band);
    if (inBand.empty() && !adding)
        return false;
    const Selection &current = m_beforeBand;
    const ElementRef first = inBand.empty() ? ElementRef() : inBand.front();
    apply(adding ? withAdded(current, inBand, first) : selectionOf(current, inBand, first));
    return true;
}

void GroupSelection::collapse()
{
    if (m_editor.selection().members.empty())
        return;
    Selection selection = m_editor.selection();
    selection.members.clear();
    m_editor.selectionModel().set(selection);
}

void GroupSelection::apply(const Selection &selection)
{
    m_editor.selectionModel().set(selection);
    const ElementRef primary = primaryElement(selection);
    if (primary.isComponent()) {
        m_editor.window().widgets().focusHolder->setFocus();
        m_editor.propertyPanel().showSelectedComponent(primary.index);
        m_editor.handles().place();
        m_editor.handles().show();
    } else if (primary.kind == ElementRef::Kind::Text) {
        m_editor.layers().selectText(primary.index);
    } else {
        m_editor.window().widgets().focusHolder->setFocus();
        m_editor.handles().hide();
        m_editor.propertyPanel().clearComponentPanel();
    }
    // Showing the primary sets the selection's single fields again, never the members.
    Selection shown = m_editor.selection();
    shown.members = selection.members;
    m_editor.selectionModel().set(shown);
}

void GroupSelection::follow(ElementRef element, bool removed)
{
    if (m_editor.selection().members.empty())
        return;
    m_editor.selectionModel().renumber([element, removed](Selection &selection) {
        removed ? followRemoval(selection, element) : followInsertion(selection, element);
    });
    emit changed();
}
