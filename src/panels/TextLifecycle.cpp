/*
 * Adds and edits texts through the text prompt, logging each change, and deletes texts by clearing
 * the text from the selection. A new text needs a set background; its box is sized from the
 * caption, centred on the Canvas, and its bag keeps the offset from the background's corner. An
 * edit keeps the box's top-left corner and resizes the box to the new caption.
 */
#include "TextLifecycle.h"

#include "LayersPanel.h"
#include "document/Document.h"
#include "document/Numbers.h"
#include "document/TextSizing.h"
#include "io/Prompts.h"
#include "canvas/CanvasInteraction.h"
#include "canvas/CanvasView.h"

#include <QFrame>

namespace {
const QString noBackgroundMessage = QStringLiteral("尚未设置GUI底图");
const QString textAddedMessage = QStringLiteral("添加文本");
const QString textEditedMessage = QStringLiteral("修改文本");
} // namespace

int addText(const ElementLifecycle &parts)
{
    Composition &composition = parts.document.composition();
    if (!composition.background().set) {
        parts.log(noBackgroundMessage);
        return 0;
    }
    parts.interaction.backgroundReleased();
    LayersPanel &layers = parts.layers;
    layers.showTab(TextTab);

    // An empty text confirmed is a text; a cancelled dialog adds nothing.
    const std::optional<QString> answer = parts.prompts.editText(QString());
    if (!answer)
        return 0;
    const QString caption = *answer;

    const QSize size = textBoxSize(caption);
    const QSize canvas = parts.view.documentSize();
    // Centred on the Canvas, half pixels rounded up.
    const QPoint place(evenUp(canvas.width() - size.width()) / 2, evenUp(canvas.height() - size.height()) / 2);
    const QPoint background = composition.backgroundRect().topLeft();
    // The id attribute is the current text count plus one, which is the place the new text takes
    // at the end of the list.
    AttributeBag bag = bagSet({}, u"id", QString::number(composition.textCount() + 1));
    // x and y are stored relative to the background's top-left corner and converted from pixels
    // into units.
    bag = bagSet(bag, u"x", pixelsAsUnits(place.x() - background.x()));
    bag = bagSet(bag, u"y", pixelsAsUnits(place.y() - background.y()));
    const int id = composition.addText({bag, caption, QRect(place, size)});
    layers.refreshLayerPanel();
    layers.markTextSelected(id); // the keyboard focus stays where it was
    parts.log(textAddedMessage);
    return id;
}

void editText(const ElementLifecycle &parts, int textId)
{
    Composition &composition = parts.document.composition();
    // A cancelled prompt yields the old caption, so a cancel and an unchanged confirm both end at
    // the comparison below.
    const QString caption =
        parts.prompts.editText(composition.text(textId).caption).value_or(composition.text(textId).caption);
    if (caption == composition.text(textId).caption)
        return; // cancelled, or confirmed as it was
    composition.setTextCaption(textId, caption);
    // The caption is set first; the rect is then rebuilt from the old top-left corner and the new
    // caption's box size.
    composition.setTextRect(textId, QRect(composition.text(textId).rect.topLeft(), textBoxSize(caption)));
    parts.log(textEditedMessage);
}

void deleteText(const ElementLifecycle &parts, int textId)
{
    Document &document = parts.document;
    document.composition().removeText(textId);
    // The selection is copied, its kind set to Component and its text cleared, then set back as a
    // whole so its other fields stay as they were.
    Selection selection = document.selection();
    selection.kind = SelectionKind::Component;
    selection.text = 0;
    document.selectionModel().set(selection);
    parts.interaction.canvasReleased();
}
