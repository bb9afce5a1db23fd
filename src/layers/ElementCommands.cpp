#include "ElementCommands.h"

#include "ComponentLifecycle.h"
#include "TextLifecycle.h"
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
    if (const int index = selectedComponent())
        ::copyComponent(m_editor, index);
}

void ElementCommands::deleteComponent()
{
    if (const int index = selectedComponent())
        ::deleteComponent(m_editor, index);
}

void ElementCommands::addText()
{
    ::addText(m_editor);
}

void ElementCommands::editText()
{
    if (const int id = selectedText())
        ::editText(m_editor, id);
}

void ElementCommands::deleteText()
{
    if (const int id = selectedText())
        ::deleteText(m_editor, id);
}
