/*
 * Edits the hover text of the selected component or text through the editor's text prompt. The
 * constructor connects the hover-text button to editSelection. editSelection picks the element,
 * converts its stored value to lines for the prompt, and converts the answer back with "&" turned
 * into the code sign. An unchanged result stores nothing. An empty result removes the key. Any
 * other result is stored, its preview page is written, and the change is logged.
 */
#include "HoverTextEditor.h"

#include "HoverPreview.h"
#include "model/EditHistory.h"
#include "model/HoverCodes.h"
#include "app/Editor.h"
#include "app/MainWindow.h"

#include <QPushButton>

namespace {
const QString hoverTextSetMessage = QStringLiteral("置悬浮文字");
const QString hoverTextRemovedMessage = QStringLiteral("已删除悬浮文字");
} // namespace

HoverTextEditor::HoverTextEditor(Editor &editor) : QObject(&editor), m_editor(editor)
{
    connect(editor.window().widgets().hoverText, &QPushButton::clicked, this, &HoverTextEditor::editSelection);
}

void HoverTextEditor::editSelection()
{
    const Selection &selection = m_editor.selection();
    // A text selection is addressed by its text id; any other selection uses its element
    // reference.
    const ElementRef target =
        selection.kind == SelectionKind::Text ? ElementRef::text(selection.text) : selection.element;
    Composition &composition = m_editor.composition();
    // Only components and texts carry a hover text; the rest return before any edit is opened.
    if (target.kind != ElementRef::Kind::Component && target.kind != ElementRef::Kind::Text)
        return;
    if (!composition.hasElement(target))
        return;

    RecordedEdit edit(m_editor.history(), QStringLiteral("编辑悬浮文本"));
    AttributeBag bag = composition.elementBag(target);
    const QString initial = linesFromBagValue(bagGet(bag, u"hovertext"));
    // A cancelled prompt falls back to the initial text, which goes through the same conversions
    // as a typed answer.
    const QString text =
        HoverCodes::fromAmpersands(bagValueFromLines(m_editor.prompts().editText(initial).value_or(initial)));
    // The comparison is against the raw stored value, so a result that converts back to it counts
    // as unchanged.
    if (text == bagGet(bag, u"hovertext"))
        return; // cancelled, or confirmed as it was: no page to write, nothing to report
    if (text.isEmpty()) {
        // An emptied box is the user's last edit: the element has no hover text any more.
        composition.setElementBag(target, bagRemove(bag, u"hovertext"));
        m_editor.logActivity(hoverTextRemovedMessage);
        return;
    }
    composition.setElementBag(target, bagSet(bag, u"hovertext", text));
    // The page is written only when text is set; removing the text leaves any old page file as it
    // was.
    writePreviewPage(m_editor.runFolder(), m_editor.previewKey(target), text);
    m_editor.logActivity(hoverTextSetMessage);
}
