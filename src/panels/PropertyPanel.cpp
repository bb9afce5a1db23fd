/*
 * Keeps the right column's component boxes and the GUI number boxes in step with the document. A
 * selection change reaches showSelection, which fills and enables the boxes for a text, a
 * component or nothing. The event filter remembers a box's text when it gains focus. On focus-out
 * it hands the box to apply, which first refuses a bad number by putting the remembered text back.
 * It then opens one history edit and calls the apply method for that box. These write the
 * composition's rects and attribute bags, then move the resize handles or lay the Canvas out
 * again. Enter applies a box only by moving the focus away from it.
 */
#include "PropertyPanel.h"

#include "GuiBoxes.h"
#include "PanelWidgets.h"
#include "TypedTexturePath.h"
#include "document/Document.h"
#include "document/Numbers.h"
#include "document/SelectionEdits.h"
#include "io/TextureFile.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "canvas/ResizeHandles.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString textureChangedMessage = QStringLiteral("已更换组件图片");
const QString outOfCanvasMessage = QStringLiteral("输入无效:%1 超出画布范围(-%2~%2)");
const QString notNumberMessage = QStringLiteral("输入无效:%1 不是数字");
// The two bag types the kind buttons know; any other type leaves both buttons off.
const QString buttonType = QStringLiteral("bt");
const QString imageType = QStringLiteral("img");

// Auto-exclusion is switched back on afterwards, so a click by the user still flips between the
// two buttons.
void setChecked(QRadioButton *image, QRadioButton *button, bool imageOn, bool buttonOn)
{
    // Both may be off, which exclusive radio buttons would refuse.
    for (QRadioButton *radio : {image, button})
        radio->setAutoExclusive(false);
    image->setChecked(imageOn);
    button->setChecked(buttonOn);
    for (QRadioButton *radio : {image, button})
        radio->setAutoExclusive(true);
}

} // namespace

PropertyPanel::PropertyPanel(PropertyPanelParts parts, QObject *parent)
    : QObject(parent), m_parts(std::move(parts)), m_document(m_parts.document), m_edits(m_parts.widgets.component)
{
    const PanelWidgets &w = m_parts.widgets;
    // Every box gets Enter, but the GUI path box is missing from the filter list below, so
    // focus-out never applies it here.
    for (QLineEdit *edit : {w.gui.path, w.gui.x, w.gui.y, w.gui.width, w.gui.height, m_edits.path,
                            m_edits.path2, m_edits.x, m_edits.y, m_edits.width, m_edits.height, m_edits.name}) {
        // Moving the focus to the holder makes the box lose it, and that focus-out is what applies
        // the box in eventFilter.
        connect(edit, &QLineEdit::returnPressed, w.focusHolder, [holder = w.focusHolder] { holder->setFocus(); });
    }
    // eventFilter casts every watched object to QLineEdit, so only line edits may be installed as
    // watched objects.
    for (QLineEdit *edit : {w.gui.x, w.gui.y, w.gui.width, w.gui.height, m_edits.path, m_edits.path2, m_edits.x,
                            m_edits.y, m_edits.width, m_edits.height, m_edits.name})
        edit->installEventFilter(this);
    connect(&m_document.selectionModel(), &SelectionModel::changed, this, &PropertyPanel::showSelection);
}

void PropertyPanel::showPlace(ElementRef element, Qt::Orientations axes)
{
    const Composition &composition = m_document.composition();
    const QPoint place = composition.elementRect(element).topLeft() - composition.backgroundRect().topLeft();
    if (axes.testFlag(Qt::Horizontal))
        m_edits.x->setText(pixelsAsUnits(place.x()));
    if (axes.testFlag(Qt::Vertical))
        m_edits.y->setText(pixelsAsUnits(place.y()));
}

void PropertyPanel::showSize(ElementRef element, Qt::Orientations dimensions)
{
    const QSize size = m_document.composition().elementRect(element).size();
    if (dimensions.testFlag(Qt::Horizontal))
        m_edits.width->setText(pixelsAsUnits(size.width()));
    if (dimensions.testFlag(Qt::Vertical))
        m_edits.height->setText(pixelsAsUnits(size.height()));
}

void PropertyPanel::showSelection()
{
    const Selection &selection = m_document.selection();
    const ElementRef shown = shownElement(selection, m_document.composition());
    if (shown.kind == ElementRef::Kind::Text) {
        // A text keeps the kind buttons of the component selected before it.
        showKindOf(selection.element);
        showSelectedText(shown.index);
    } else if (shown.isComponent()) {
        showSelectedComponent(shown.index);
    } else {
        showNothing();
    }
}

bool PropertyPanel::eventFilter(QObject *watched, QEvent *event)
{
    // This cast is sound only because the constructor installs the filter on line edits alone.
    auto *edit = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::FocusIn) {
        // Each path box keeps its own remembered text. All number boxes share one, which holds
        // because only the box with the focus can be applied on focus-out.
        if (edit == m_edits.path)
            m_rememberedPath = edit->text();
        else if (edit == m_edits.path2)
            m_rememberedPath2 = edit->text();
        else
            m_rememberedNumber = edit->text();
    } else if (event->type() == QEvent::FocusOut
               && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason
               && edit->isEnabled()) {
        // A box being disabled loses the focus too; its text is not a user's edit then.
        apply(edit);
    }
    // The event is always passed on, so the boxes still handle their own focus changes.
    return QObject::eventFilter(watched, event);
}

bool PropertyPanel::refusedNumber(QLineEdit *edit)
{
    const QString typed = edit->text();
    // A value an opened file held is the file's; a box left as it was refuses nothing.
    if (typed == m_rememberedNumber)
        return false;
    QString message;
    // The text is checked for being a number before its range is checked. So "12a" is logged as
    // not a number, and a number past largestCanvasUnits is logged with that limit.
    if (!isTypedNumber(typed))
        message = notNumberMessage.arg(typed);
    else if (!fitsTheCanvas(typed))
        message = outOfCanvasMessage.arg(typed).arg(largestCanvasUnits);
    else
        return false;
    // Drawn, shown and saved must agree, so the box gets back what it held.
    m_parts.log(message);
    // The restored text equals m_rememberedNumber, so the next focus-out from this box passes the
    // check at once.
    edit->setText(m_rememberedNumber);
    return true;
}

void PropertyPanel::apply(QLineEdit *edit)
{
    const PanelWidgets &w = m_parts.widgets;
    // Every box other than the two paths and the name counts as a number box, the four GUI boxes
    // included.
    const bool numberBox = edit != m_edits.path && edit != m_edits.path2 && edit != m_edits.name;
    if (numberBox && refusedNumber(edit))
        return;
    // The GUI place boxes are stored as they are typed; nothing is left to apply.
    if (edit == w.gui.x || edit == w.gui.y)
        return;
    const bool guiBox = edit == w.gui.width || edit == w.gui.height;
    // Applying a GUI box joins the step its typing made.
    RecordedEdit recorded(m_document.history(), editLabel(edit),
                          guiBox ? GuiBoxes::mergeKind(w.gui, edit) : EditHistory::NoMerge);
    if (edit == w.gui.width)
        applyGuiSize(Axis::Horizontal);
    else if (edit == w.gui.height)
        applyGuiSize(Axis::Vertical);
    else if (edit == m_edits.path)
        applyTexture(edit, m_rememberedPath);
    else if (edit == m_edits.path2)
        applyTexture(edit, m_rememberedPath2);
    else if (edit == m_edits.name)
        applyName();
    else if (edit == m_edits.width)
        applySize(Axis::Horizontal);
    else if (edit == m_edits.height)
        applySize(Axis::Vertical);
    else if (edit == m_edits.x)
        applyPosition(Axis::Horizontal);
    else if (edit == m_edits.y)
        applyPosition(Axis::Vertical);
}

QString PropertyPanel::editLabel(const QLineEdit *edit) const
{
    const PanelWidgets &w = m_parts.widgets;
    // The GUI size boxes take their labels from GuiBoxes, which also supplies their merge kind in
    // apply.
    if (edit == w.gui.width || edit == w.gui.height)
        return GuiBoxes::editLabel(w.gui, edit);
    if (edit == m_edits.path || edit == m_edits.path2)
        return QStringLiteral("更换组件图片");
    if (edit == m_edits.name)
        return QStringLiteral("修改名称");
    if (edit == m_edits.width || edit == m_edits.height)
        return QStringLiteral("修改尺寸");
    return QStringLiteral("修改坐标");
}

bool PropertyPanel::showKind(const QString &type)
{
    const PanelWidgets &w = m_parts.widgets;
    const bool button = type == buttonType;
    const bool image = type == imageType;
    setChecked(w.imageKind, w.buttonKind, image, button);
    if (button || image) {
        // Only a known type changes which of these two boxes are enabled; an unknown type leaves
        // them as they were.
        m_edits.path2->setEnabled(button);
        m_edits.name->setEnabled(button);
    }
    return button;
}

void PropertyPanel::enableSizeAndPlaceBoxes()
{
    for (QLineEdit *edit : {m_edits.height, m_edits.width, m_edits.path, m_edits.y, m_edits.x})
        edit->setEnabled(true);
}

void PropertyPanel::showSelectedComponent(int index)
{
    const AttributeBag &bag = m_document.composition().component(index).bag;
    const QRect rect = m_document.composition().component(index).rect;
    // x and y come from the bag text as stored rather than from the rect, so a stored "-1" is
    // shown again as "-1". Width and height come from the rect.
    m_edits.path->setText(bagGet(bag, u"url"));
    m_edits.x->setText(bagGet(bag, u"x"));
    m_edits.y->setText(bagGet(bag, u"y"));
    m_edits.width->setText(pixelsAsUnits(rect.width()));
    m_edits.height->setText(pixelsAsUnits(rect.height()));

    const PanelWidgets &w = m_parts.widgets;
    w.imageKind->setEnabled(true);
    w.buttonKind->setEnabled(true);
    const QString type = bagGet(bag, u"type");
    const bool button = showKind(type);
    // For an unknown type the second path, name, click action and hover text keep their earlier
    // state.
    if (button || type == imageType) {
        m_edits.path2->setText(button ? bagGet(bag, u"url2") : QString());
        m_edits.name->setText(button ? bagGet(bag, u"name") : QString());
        w.clickAction->setEnabled(button);
        w.hoverText->setEnabled(true);
    }
    enableSizeAndPlaceBoxes();
}

void PropertyPanel::showSelectedText(int textId)
{
    const PanelWidgets &w = m_parts.widgets;
    for (QLineEdit *edit : {m_edits.height, m_edits.width, m_edits.path, m_edits.path2, m_edits.name}) {
        edit->setEnabled(false);
        edit->clear();
    }
    const AttributeBag &bag = m_document.composition().text(textId).bag;
    m_edits.y->setEnabled(true);
    m_edits.x->setEnabled(true);
    m_edits.y->setText(bagGet(bag, u"y"));
    m_edits.x->setText(bagGet(bag, u"x"));
    w.clickAction->setEnabled(false);
    w.hoverText->setEnabled(true);
}

void PropertyPanel::showKindOf(ElementRef element)
{
    const PanelWidgets &w = m_parts.widgets;
    const Composition &composition = m_document.composition();
    // The selection may still name a component the composition no longer has; in that case both
    // kind buttons end up off and disabled.
    const bool component = element.isComponent() && composition.hasComponent(element.index);
    const QString type = component ? bagGet(composition.component(element.index).bag, u"type") : QString();
    w.imageKind->setEnabled(component);
    w.buttonKind->setEnabled(component);
    setChecked(w.imageKind, w.buttonKind, type == imageType, type == buttonType);
}

void PropertyPanel::clearComponentPanel()
{
    m_document.selectionModel().set(selectionOf(m_document.selection(), {}, {}));
}

void PropertyPanel::showNothing()
{
    const PanelWidgets &w = m_parts.widgets;
    w.imageKind->setEnabled(false);
    w.buttonKind->setEnabled(false);
    setChecked(w.imageKind, w.buttonKind, false, false);
    for (QLineEdit *edit : {m_edits.height, m_edits.width, m_edits.name, m_edits.path, m_edits.path2,
                            m_edits.y, m_edits.x}) {
        edit->clear();
        edit->setEnabled(false);
    }
    w.clickAction->setEnabled(false);
    w.hoverText->setEnabled(false);
}

void PropertyPanel::applyGuiSize(Axis axis)
{
    const PanelWidgets &w = m_parts.widgets;
    QRect rect = m_document.composition().backgroundRect();
    if (axis == Axis::Horizontal)
        rect.setWidth(2 * readWholeNumber(w.gui.width->text()));
    else
        rect.setHeight(2 * readWholeNumber(w.gui.height->text()));
    m_document.composition().setBackgroundRect(rect);
    // A new background size changes the Canvas's layout, so it is laid out again instead of just
    // moving the handles.
    m_parts.layoutCanvas(true);
}

void PropertyPanel::applyTexture(QLineEdit *edit, const QString &remembered)
{
    const Selection &selection = m_document.selection();
    if (!selection.hasComponent())
        return;
    const std::optional<TypedTexture> texture =
        changedTexture(m_parts.places.texturesRoot, m_parts.log, edit, remembered);
    // When changedTexture gives nothing, neither the picture nor the bag is touched here.
    if (!texture)
        return;
    const QString typed = edit->text();
    Composition &composition = m_document.composition();
    const int index = selection.element.index;
    // Only the first path changes the picture drawn; the second path is stored in the bag alone.
    if (edit == m_edits.path) {
        composition.setComponentPicture(index, texture->texture.picture);
        composition.setComponentBag(index, bagSet(composition.component(index).bag, u"url", typed));
    } else {
        composition.setComponentBag(index, bagSet(composition.component(index).bag, u"url2", typed));
    }
    m_parts.log(textureChangedMessage);
}

void PropertyPanel::applyTypedTexture(QLineEdit *box, const QString &reference)
{
    // This path does not pass through apply, so it records its own history step. The box's old
    // text becomes the remembered one that applyTexture compares against.
    RecordedEdit recorded(m_document.history(), editLabel(box));
    const QString remembered = box->text();
    box->setText(reference);
    applyTexture(box, remembered);
}

void PropertyPanel::applyName()
{
    const Selection &selection = m_document.selection();
    if (!selection.hasComponent() || !m_document.composition().hasComponent(selection.element.index))
        return;
    Composition &composition = m_document.composition();
    const int index = selection.element.index;
    // The overlay shows the name from the bag.
    composition.setComponentBag(index, bagSet(composition.component(index).bag, u"name", m_edits.name->text()));
}

void PropertyPanel::applySize(Axis axis)
{
    // The selection's element is used even while a text is selected; hasElement below returns
    // early when the composition has no such element.
    const ElementRef target = m_document.selection().element;
    Composition &composition = m_document.composition();
    if (!composition.hasElement(target))
        return;
    QRect rect = composition.elementRect(target);
    if (axis == Axis::Horizontal)
        rect.setWidth(2 * readWholeNumber(m_edits.width->text()));
    else
        rect.setHeight(2 * readWholeNumber(m_edits.height->text()));
    composition.setElementRect(target, rect);
    m_parts.handles.place();
}

void PropertyPanel::applyPosition(Axis axis)
{
    const Selection &selection = m_document.selection();
    // A selected text moves the text itself; anything else moves the selection's element.
    const ElementRef target =
        selection.kind == SelectionKind::Text ? ElementRef::text(selection.text) : selection.element;
    Composition &composition = m_document.composition();
    if (!composition.hasElement(target))
        return;
    QRect rect = composition.elementRect(target);
    const bool horizontal = axis == Axis::Horizontal;
    const QString typed = horizontal ? m_edits.x->text() : m_edits.y->text();
    const QSize canvas = m_parts.view.documentSize();
    const QPoint background = composition.backgroundRect().topLeft();
    int position;
    // "-1" centres the element on the Canvas's document size, not on the background. For example,
    // a canvas 800 wide and a rect 300 wide leave 500 free, so the left edge lands at 250 before
    // evenUp.
    if (typed == QStringLiteral("-1")) {
        // Division truncating toward zero, then even: not the layout's rounding.
        const int free = horizontal ? canvas.width() - rect.width() : canvas.height() - rect.height();
        position = evenUp(free / 2);
    } else {
        // Any other number is an offset from the background's corner in doubled units: 10 with the
        // background's left at 100 gives 120.
        position = (horizontal ? background.x() : background.y()) + 2 * readWholeNumber(typed);
    }
    if (horizontal)
        rect.moveLeft(position);
    else
        rect.moveTop(position);
    composition.setElementRect(target, rect);
    // The typed text itself is stored, so "-1" stays in the bag and centres the element again when
    // the selection is shown.
    composition.setElementBag(target, bagSet(composition.elementBag(target), horizontal ? u"x" : u"y", typed));
    m_parts.handles.place();
}
