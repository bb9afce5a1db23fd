/*
 * Edits the click action of the selected component in a modal dialog and stores it in the
 * component's attribute bag. The constructor ties the main window's click-action button to
 * editSelection. editSelection reads the "command", "to", "asop" and "close" values into a
 * ClickAction and opens the dialog inside a RecordedEdit. When the dialog is confirmed, its
 * handler writes the same four keys back and logs the change under the name shown on the Canvas.
 */
#include "ClickActionEditor.h"

#include "ClickActionDialog.h"
#include "model/EditHistory.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "canvas/CanvasView.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Flags are stored as this text, and any other stored value reads back as false.
const QString trueText = QStringLiteral("true");
} // namespace

ClickActionEditor::ClickActionEditor(Editor &editor) : QObject(&editor), m_editor(editor)
{
    connect(editor.window().widgets().clickAction, &QPushButton::clicked, this, &ClickActionEditor::editSelection);
}

void ClickActionEditor::editSelection()
{
    const ElementRef selection = m_editor.selection().element;
    Composition &composition = m_editor.composition();
    // Only an existing component can be edited; a selected text or an empty selection returns
    // without opening the dialog.
    if (!selection.isComponent() || !composition.hasComponent(selection.index))
        return;
    const AttributeBag bag = composition.component(selection.index).bag;
    const ClickAction current{linesFromBagValue(bagGet(bag, u"command")), bagGet(bag, u"to"),
                              bagGet(bag, u"asop") == trueText, bagGet(bag, u"close") == trueText};

    // The edit stays alive until this function returns, which is after the modal exec, so the bag
    // change made in the confirmed handler falls inside it.
    RecordedEdit edit(m_editor.history(), QStringLiteral("编辑点击动作"));
    ClickActionDialog dialog(&m_editor.window(), m_editor.prompts(),
                             m_editor.window().widgets().component.name->text(), current);
    // The index is captured by value and checked again, because the component may be gone by the
    // time the dialog confirms.
    connect(&dialog, &ClickActionDialog::confirmed, this, [this, index = selection.index](const ClickAction &action) {
        Composition &composition = m_editor.composition();
        if (!composition.hasComponent(index))
            return;
        // Each set moves its key to the end, so the order of the four is kept as written.
        AttributeBag bag = composition.component(index).bag;
        bag = bagSet(bag, u"command", bagValueFromLines(action.commands));
        bag = bagSet(bag, u"to", action.targetGui);
        // A false asop is written as an empty value, while a false close is written as "false";
        // both read back as false, since only "true" counts.
        bag = bagSet(bag, u"asop", action.asOperator ? trueText : QString());
        bag = bagSet(bag, u"close", action.closeMenu ? trueText : QStringLiteral("false"));
        composition.setComponentBag(index, bag);
        const QString shownName = m_editor.canvasView().caption(index);
        m_editor.logActivity(QStringLiteral("置") + shownName + QStringLiteral("按钮点击事件"));
    });
    dialog.exec();
}
