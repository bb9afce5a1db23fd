/*
 * Opens the click-action dialog for the selected component and writes the confirmed action back
 * into its bag. The bag's "command", "to", "asop" and "close" keys become a ClickAction and later
 * return to the bag. The dialog runs modally inside a recorded edit, and its confirmation handler
 * applies the bag change and logs it.
 */
#include "ClickActionEditor.h"

#include "ClickActionDialog.h"
#include "document/Document.h"
#include "canvas/CanvasView.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString trueText = QStringLiteral("true");
} // namespace

ClickActionEditor::ClickActionEditor(Document &document, Prompts &prompts, QWidget *dialogOwner, QPushButton *button,
                                     const QLineEdit *nameBox, const CanvasView &view, LogFunction log,
                                     QObject *parent)
    : QObject(parent), m_document(document), m_prompts(prompts), m_dialogOwner(dialogOwner), m_nameBox(nameBox),
      m_view(view), m_log(std::move(log))
{
    connect(button, &QPushButton::clicked, this, &ClickActionEditor::editSelection);
}

void ClickActionEditor::editSelection()
{
    const ElementRef selection = m_document.selection().element;
    Composition &composition = m_document.composition();
    // Only a selected component that still exists is edited; the background or no selection does
    // nothing.
    if (!selection.isComponent() || !composition.hasComponent(selection.index))
        return;
    const AttributeBag bag = composition.component(selection.index).bag;
    // The flags are true only for the exact value "true", so a missing key, which bagGet returns
    // as empty, reads as false.
    const ClickAction current{linesFromBagValue(bagGet(bag, u"command")), bagGet(bag, u"to"),
                              bagGet(bag, u"asop") == trueText, bagGet(bag, u"close") == trueText};

    // The edit spans the whole modal exec(), so the bag change made in the confirmation handler
    // falls within it; closing without confirming leaves the bag unchanged.
    RecordedEdit edit(m_document.history(), QStringLiteral("编辑点击动作"));
    ClickActionDialog dialog(m_dialogOwner, m_prompts, m_nameBox->text(), current);
    // The index is captured rather than the bag, and rechecked, so the handler writes to the
    // component's current bag.
    connect(&dialog, &ClickActionDialog::confirmed, this, [this, index = selection.index](const ClickAction &action) {
        Composition &composition = m_document.composition();
        if (!composition.hasComponent(index))
            return;
        // Each set moves its key to the end, so the order of the four is kept as written.
        AttributeBag bag = composition.component(index).bag;
        bag = bagSet(bag, u"command", bagValueFromLines(action.commands));
        bag = bagSet(bag, u"to", action.targetGui);
        // A false "asop" is stored as an empty value, while "close" stores "false"; both read back
        // as false above.
        bag = bagSet(bag, u"asop", action.asOperator ? trueText : QString());
        bag = bagSet(bag, u"close", action.closeMenu ? trueText : QStringLiteral("false"));
        composition.setComponentBag(index, bag);
        // The caption is read after the bag is set, so the log names the button as the view shows
        // it at that point.
        const QString shownName = m_view.caption(index);
        m_log(QStringLiteral("置") + shownName + QStringLiteral("按钮点击事件"));
    });
    dialog.exec();
}
