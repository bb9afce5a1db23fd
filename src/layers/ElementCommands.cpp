#include "ElementCommands.h"

#include "ComponentLifecycle.h"
#include "TextLifecycle.h"
#include "model/EditHistory.h"
#include "app/Editor.h"
#include "app/MainWindow.h"

#include <QAction>
#include <QPushButton>

ElementCommands::ElementCommands(Editor &editor) : QObject(&editor), m_editor(editor)
{
    const ContextMenus &menus = editor.window().contextMenus();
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
    const bool selected = selection.kind == SelectionKind::Component && selection.hasComponent()
                          && m_editor.composition().hasComponent(selection.element.index);
    return selected ? selection.element.index : 0;
}

int ElementCommands::selectedText() const
{
    const Selection &selection = m_editor.selection();
    const bool selected = selection.kind == SelectionKind::Text
                          && m_editor.composition().hasElement(ElementRef::text(selection.text));
    return selected ? selection.text : 0;
}

void ElementCommands::copyComponent()
{
    if (const int index = selectedComponent()) {
        RecordedEdit edit(m_editor.history(), QStringLiteral("复制组件"));
        ::copyComponent(m_editor, index);
    }
}

void ElementCommands::deleteComponent()
{
    if (const int index = selectedComponent()) {
        RecordedEdit edit(m_editor.history(), QStringLiteral("删除组件"));
        ::deleteComponent(m_editor, index);
    }
}

void ElementCommands::deleteSelected()
{
    if (m_editor.selection().kind == SelectionKind::Text)
        deleteText();
    else
        deleteComponent();
}

void ElementCommands::addText()
{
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
    if (const int id = selectedText()) {
        RecordedEdit edit(m_editor.history(), QStringLiteral("删除文本"));
        ::deleteText(m_editor, id);
    }
}
