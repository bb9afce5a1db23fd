/*
 * Edits the hover text of the selected component or text when its button is clicked. It picks the
 * target, opens the prompt on the current value converted to lines, and converts the result back
 * with ampersands turned into codes. The result then either leaves the bag unchanged, removes the
 * key, or sets it and writes a preview page to the run folder.
 */
#include "HoverTextEditor.h"

#include "document/Document.h"
#include "document/HoverCodes.h"
#include "io/Prompts.h"
#include "canvas/HoverPreview.h"

#include <QPushButton>

namespace {
const QString hoverTextSetMessage = QStringLiteral("置悬浮文字");
const QString hoverTextRemovedMessage = QStringLiteral("已删除悬浮文字");
} // namespace

HoverTextEditor::HoverTextEditor(Document &document, Prompts &prompts, QPushButton *button, const RunPlaces &places,
                                 LogFunction log, QObject *parent)
    : QObject(parent), m_document(document), m_prompts(prompts), m_places(places), m_log(std::move(log))
{
    connect(button, &QPushButton::clicked, this, &HoverTextEditor::editSelection);
}

void HoverTextEditor::editSelection()
{
    const Selection &selection = m_document.selection();
    // A text selection is named by selection.text, so it is turned into an ElementRef; any other
    // kind uses selection.element, and the checks below reject anything that is not an existing
    // component or text.
    const ElementRef target =
        selection.kind == SelectionKind::Text ? ElementRef::text(selection.text) : selection.element;
    Composition &composition = m_document.composition();
    if (target.kind != ElementRef::Kind::Component && target.kind != ElementRef::Kind::Text)
        return;
    if (!composition.hasElement(target))
        return;

    RecordedEdit edit(m_document.history(), QStringLiteral("编辑悬浮文本"));
    AttributeBag bag = composition.elementBag(target);
    const QString initial = linesFromBagValue(bagGet(bag, u"hovertext"));
    // A cancelled prompt gives back the initial text, which passes through the same conversion as
    // a confirmed one.
    const QString text =
        HoverCodes::fromAmpersands(bagValueFromLines(m_prompts.editText(initial).value_or(initial)));
    if (text == bagGet(bag, u"hovertext"))
        return; // cancelled, or confirmed as it was: no page to write, nothing to report
    if (text.isEmpty()) {
        // An emptied box is the user's last edit: the element has no hover text any more.
        composition.setElementBag(target, bagRemove(bag, u"hovertext"));
        m_log(hoverTextRemovedMessage);
        return;
    }
    composition.setElementBag(target, bagSet(bag, u"hovertext", text));
    // A page is written only when a value is set; removing the hover text writes none.
    writePreviewPage(m_places.runFolder, previewKey(target), text);
    m_log(hoverTextSetMessage);
}
