/*
 * Connects the context-menu actions and the Add Text button to commands. Each command makes its
 * change while a RecordedEdit on the editor's history is alive, under its own label. Copy, delete
 * and text-delete first try the group path when a group selection is active. Otherwise they act on
 * the single selected element, where 0 from selectedComponent or selectedText means there is
 * nothing to act on.
 */
#include "ElementCommands.h"

#include "ComponentLifecycle.h"
#include "TextLifecycle.h"
#include "model/EditHistory.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "canvas/GroupSelection.h"
#include "model/SelectionEdits.h"

#include <QAction>
#include <QPushButton>

// Parented to the editor, so it lives as long as the editor does.
ElementCommands::ElementCommands(Editor &editor) : QObject(&editor), m_editor(editor)
{
    const ContextMenus &menus = editor.window().contextMenus();
    // Each action is enabled as it is connected.
    auto wire = [this](QAction *action, void (ElementCommands::*command)()) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, command);
    };
    wire(menus.copy, &ElementCommands::copyComponent);
    wire(menus.remove, &ElementCommands::deleteComponent);
    wire(menus.editText, &ElementCommands::editText);
    wire(menus.removeText, &ElementCommands::deleteText);
    QPushButton *addTextButton = editor.window().widgets().addText;
    addTextButton->setEnabled(true);
    connect(addTextButton, &QPushButton::clicked, this, &ElementCommands::addText);
}

int ElementCommands::selectedComponent() const
{
    const Selection &selection = m_editor.selection();
    // The selection must be of components, name one, and name one that still exists.
    const bool selected = selection.kind == SelectionKind::Component && selection.hasComponent()
                          && m_editor.composition().hasComponent(selection.element.index);
    // 0 stands for none, and callers test the result as false.
    return selected ? selection.element.index : 0;
}

int ElementCommands::selectedText() const
{
    const Selection &selection = m_editor.selection();
    const bool selected = selection.kind == SelectionKind::Text
                          && m_editor.composition().hasElement(ElementRef::text(selection.text));
    return selected ? selection.text : 0;
}

bool ElementCommands::copyGroup()
{
    GroupSelection &group = m_editor.groupSelection();
    if (!group.active())
        return false;
    const Selection &selection = m_editor.selection();
    std::vector<int> sources;
    for (ElementRef member : selection.members) {
        if (member.isComponent() && m_editor.composition().hasComponent(member.index))
            sources.push_back(member.index);
    }
    // A group of texts alone consumes the command with nothing copied.
    if (sources.empty())
        return true;
    // Kept because copying replaces the selection.
    const Selection before = selection;
    std::vector<ElementRef> copies;
    {
        RecordedEdit edit(m_editor.history(), QStringLiteral("复制组件"));
        for (int copy : copyComponents(m_editor, sources))
            copies.push_back(ElementRef::component(copy));
        // The copies become the selection, the primary's copy (or the first) the primary.
        const ElementRef primary = primaryElement(before);
        // copyComponents returns copies in the order of sources, so the primary's position among
        // the sources finds its copy.
        const auto source = std::find(sources.begin(), sources.end(), primary.index);
        const bool primaryCopied = primary.isComponent() && source != sources.end();
        group.apply(selectionOf(m_editor.selection(), copies,
                                primaryCopied ? copies[std::size_t(source - sources.begin())] : copies.front()));
    }
    return true;
}

bool ElementCommands::deleteGroup()
{
    if (!m_editor.groupSelection().active())
        return false;
    RecordedEdit edit(m_editor.history(), QStringLiteral("删除"));
    // Copied before deleteElements resets the selection it comes from.
    const std::vector<ElementRef> members = m_editor.selection().members;
    deleteElements(m_editor, members);
    return true;
}

void ElementCommands::copyComponent()
{
    if (copyGroup())
        return;
    // A group selection is handled first, and only without one does this reach the single selected
    // component.
    if (const int index = selectedComponent()) {
        RecordedEdit edit(m_editor.history(), QStringLiteral("复制组件"));
        ::copyComponent(m_editor, index);
    }
}

void ElementCommands::deleteComponent()
{
    if (deleteGroup())
        return;
    if (const int index = selectedComponent()) {
        RecordedEdit edit(m_editor.history(), QStringLiteral("删除组件"));
        ::deleteComponent(m_editor, index);
    }
}

void ElementCommands::deleteSelected()
{
    // Routes by selection kind; either path still prefers an active group.
    if (m_editor.selection().kind == SelectionKind::Text)
        deleteText();
    else
        deleteComponent();
}

void ElementCommands::addText()
{
    // Always adds a text, whatever is selected.
    RecordedEdit edit(m_editor.history(), QStringLiteral("添加文本"));
    ::addText(m_editor);
}

void ElementCommands::editText()
{
    if (const int id = selectedText()) {
        RecordedEdit edit(m_editor.history(), QStringLiteral("编辑文本"));
        ::editText(m_editor, id);
    }
}

void ElementCommands::deleteText()
{
    // deleteElements removes texts as well as components, so a group is deleted here too.
    if (deleteGroup())
        return;
    if (const int id = selectedText()) {
        RecordedEdit edit(m_editor.history(), QStringLiteral("删除文本"));
        ::deleteText(m_editor, id);
    }
}
