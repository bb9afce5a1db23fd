/*
 * Routes the copy, delete, add-text and edit-text commands from the context menu actions and the
 * add-text button to the free lifecycle functions, each wrapped in a RecordedEdit so that one
 * command becomes one history step. Copy and delete first try the group path through
 * GroupSelection and fall back to the single selected element only when no group is active. The
 * selectedComponent and selectedText helpers read the document's current selection and check that
 * its element still exists, so the commands can be wired once and stay connected whatever is
 * selected.
 */
#include "ElementCommands.h"

#include "ComponentLifecycle.h"
#include "TextLifecycle.h"
#include "document/Document.h"
#include "document/SelectionEdits.h"
#include "canvas/ContextMenus.h"
#include "canvas/GroupSelection.h"

#include <QAction>
#include <QPushButton>

ElementCommands::ElementCommands(ElementLifecycle parts, GroupSelection &group, const ContextMenus &menus,
                                 QObject *parent)
    : QObject(parent), m_parts(std::move(parts)), m_document(m_parts.document), m_group(group)
{
    // Each action is enabled and connected to a member command here; the command checks the
    // selection itself when it is triggered.
    auto wire = [this](QAction *action, void (ElementCommands::*command)()) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, command);
    };
    wire(menus.copy, &ElementCommands::copyComponent);
    wire(menus.remove, &ElementCommands::deleteComponent);
    wire(menus.editText, &ElementCommands::editText);
    wire(menus.removeText, &ElementCommands::deleteText);
    QPushButton *addTextButton = m_parts.widgets.addText;
    addTextButton->setEnabled(true);
    connect(addTextButton, &QPushButton::clicked, this, &ElementCommands::addText);
}

// All three checks must hold: the last selection was a component, it names one, and the
// composition still has that index. Callers test the 0 result with `if (const int index = ...)`.
int ElementCommands::selectedComponent() const
{
    const Selection &selection = m_document.selection();
    const bool selected = selection.kind == SelectionKind::Component && selection.hasComponent()
                          && m_document.composition().hasComponent(selection.element.index);
    return selected ? selection.element.index : 0;
}

// The text id comes from selection.text, not selection.element, and must still name a text in the
// composition.
int ElementCommands::selectedText() const
{
    const Selection &selection = m_document.selection();
    const bool selected = selection.kind == SelectionKind::Text
                          && m_document.composition().hasElement(ElementRef::text(selection.text));
    return selected ? selection.text : 0;
}

bool ElementCommands::copyGroup()
{
    GroupSelection &group = m_group;
    // Returns false only here, so the caller falls back to copying one component; from here on, a
    // group counts as handled.
    if (!group.active())
        return false;
    const Selection &selection = m_document.selection();
    std::vector<int> sources;
    for (ElementRef member : selection.members) {
        if (member.isComponent() && m_document.composition().hasComponent(member.index))
            sources.push_back(member.index);
    }
    // A group made only of texts copies nothing, yet still returns true, so no single copy is
    // attempted either.
    if (sources.empty())
        return true;
    // A snapshot, because `selection` refers to the document's live selection, which group.apply
    // replaces.
    const Selection before = selection;
    std::vector<ElementRef> copies;
    {
        // The braces end the recorded edit once both the copies and their new selection are in
        // place, so one undo removes both.
        RecordedEdit edit(m_document.history(), QStringLiteral("复制组件"));
        for (int copy : copyComponents(m_parts, sources))
            copies.push_back(ElementRef::component(copy));
        // The copies become the selection, the primary's copy (or the first) the primary.
        const ElementRef primary = primaryElement(before);
        // For example, with sources {4, 7, 9} and primary component 7, the offset is 1, so
        // copies[1] becomes the primary. A text primary, or one not among the sources, gives
        // copies.front().
        const auto source = std::find(sources.begin(), sources.end(), primary.index);
        const bool primaryCopied = primary.isComponent() && source != sources.end();
        group.apply(selectionOf(m_document.selection(), copies,
                                primaryCopied ? copies[std::size_t(source - sources.begin())] : copies.front()));
    }
    return true;
}

bool ElementCommands::deleteGroup()
{
    if (!m_group.active())
        return false;
    RecordedEdit edit(m_document.history(), QStringLiteral("删除"));
    // The members are copied first: deleteElements selects the background before it removes
    // anything, which would otherwise change the vector it is reading.
    const std::vector<ElementRef> members = m_document.selection().members;
    deleteElements(m_parts, members);
    return true;
}

void ElementCommands::copyComponent()
{
    // The `::` qualifier below calls the free function; without it the call would resolve to this
    // member and recurse.
    if (copyGroup())
        return;
    if (const int index = selectedComponent()) {
        RecordedEdit edit(m_document.history(), QStringLiteral("复制组件"));
        ::copyComponent(m_parts, index);
    }
}

void ElementCommands::deleteComponent()
{
    if (deleteGroup())
        return;
    if (const int index = selectedComponent()) {
        RecordedEdit edit(m_document.history(), QStringLiteral("删除组件"));
        ::deleteComponent(m_parts, index);
    }
}

void ElementCommands::deleteSelected()
{
    // Both branches try the group delete first, so a multi-selection is removed whole, whichever
    // kind was selected last.
    if (m_document.selection().kind == SelectionKind::Text)
        deleteText();
    else
        deleteComponent();
}

void ElementCommands::addText()
{
    // Unlike the other commands, adding a text needs no selection and always opens a recorded
    // edit.
    RecordedEdit edit(m_document.history(), QStringLiteral("添加文本"));
    ::addText(m_parts);
}

void ElementCommands::editText()
{
    if (const int id = selectedText()) {
        RecordedEdit edit(m_document.history(), QStringLiteral("编辑文本"));
        ::editText(m_parts, id);
    }
}

void ElementCommands::deleteText()
{
    // A text shares the group delete with components, though it has no group copy.
    if (deleteGroup())
        return;
    if (const int id = selectedText()) {
        RecordedEdit edit(m_document.history(), QStringLiteral("删除文本"));
        ::deleteText(m_parts, id);
    }
}
