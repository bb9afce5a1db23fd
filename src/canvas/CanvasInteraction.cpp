/*
 * Turns mouse events from the CanvasView's component overlays and texts, and from the surfaces its
 * event filter watches, into selection changes, drag-moves and hover effects, working on state
 * held by reference in CanvasInteractionParts. A left press selects and calls startMove, which
 * records even start values, gathers companions, starts snapping and opens one history entry. Each
 * move event runs followPointer, and the release runs finishMove, which stores places and closes
 * the entry. Removal and reorder signals from the Composition keep the text drag, the hover
 * texture holders and the preview element on the same elements.
 */
#include "CanvasInteraction.h"

#include "CanvasPicking.h"
#include "CanvasView.h"
#include "CanvasWidgets.h"
#include "ContextMenus.h"
#include "FocusHolder.h"
#include "GroupDrag.h"
#include "GroupSelection.h"
#include "HoverPreview.h"
#include "PictureBox.h"
#include "ResizeHandles.h"
#include "Snapping.h"
#include "document/Document.h"
#include "document/EditHistory.h"
#include "document/Numbers.h"
#include "document/SelectionEdits.h"
#include "io/TextureFile.h"
#include "io/TextureReference.h"
#include "edits/DragMath.h"
#include "edits/Placement.h"

#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {
const QString hoverPictureMissing = QStringLiteral("按钮悬浮状态的图片不存在");
const QString normalPictureMissing = QStringLiteral("按钮平常状态的图片不存在");
const QString buttonType = QStringLiteral("bt");
// The second texture shows only while the pointer is at least this many document pixels inside the
// button. Example: a 40 wide button counts x from 2 to 38 as inside.
constexpr int hoverInset = 2;
} // namespace

CanvasInteraction::CanvasInteraction(CanvasInteractionParts parts, QObject *parent)
    : QObject(parent), m_parts(std::move(parts))
{
    CanvasView &view = m_parts.view;
    connect(&view, &CanvasView::overlayPressed, this, &CanvasInteraction::overlayPressed);
    connect(&view, &CanvasView::overlayReleased, this, &CanvasInteraction::overlayReleased);
    connect(&view, &CanvasView::overlayMoved, this, &CanvasInteraction::overlayMoved);
    connect(&view, &CanvasView::textPressed, this, &CanvasInteraction::textPressed);
    connect(&view, &CanvasView::textReleased, this, &CanvasInteraction::textReleased);
    connect(&view, &CanvasView::textMoved, this, &CanvasInteraction::textMoved);
    connect(&m_parts.document.composition(), &Composition::componentRemoved, this, &CanvasInteraction::forgetComponent);
    connect(&m_parts.document.composition(), &Composition::textRemoved, this, &CanvasInteraction::forgetText);
    connect(&m_parts.document.composition(), &Composition::componentMoved, this, &CanvasInteraction::followMovedComponent);

    // Surfaces outside every element: moving over them ends the hover effects.
    const CanvasWidgets &w = m_parts.widgets;
    // Mouse tracking makes moves arrive here even with no button held, which leaveHover needs.
    for (QWidget *surface : QList<QWidget *>{w.canvas, w.guiBackground} + m_parts.surroundings) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
    // A click on the background is the background's, not also the empty Canvas's.
    w.guiBackground->setAttribute(Qt::WA_NoMousePropagation);
}

QPoint CanvasInteraction::canvasPointer(QPoint globalPointer) const
{
    const QPoint onCanvas = m_parts.widgets.canvas->mapFromGlobal(globalPointer);
    // The view's scale turns Canvas widget pixels into document pixels, so drags work the same at
    // any zoom.
    return m_parts.view.scale().toDocument(onCanvas);
}

bool CanvasInteraction::previewShown() const
{
    return m_parts.hover.previewShown;
}

bool CanvasInteraction::eventFilter(QObject *watched, QEvent *event)
{
    const CanvasWidgets &w = m_parts.widgets;
    if (event->type() == QEvent::MouseMove) {
        leaveHover();
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const bool left = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        const bool press = event->type() == QEvent::MouseButtonPress;
        if (left && watched == w.guiBackground)
            press ? backgroundPressed() : backgroundReleased();
        else if (left && !press && watched == w.canvas)
            canvasReleased();
    }
    // The base filter does not consume the event, so every watched event still reaches its widget.
    return QObject::eventFilter(watched, event);
}

void CanvasInteraction::overlayPressed(int componentIndex, QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const ElementRef pressed = ElementRef::component(componentIndex);
    // A Ctrl+left press only toggles membership; m_toggled then makes the matching release do
    // nothing.
    if (toggledByCtrl(pressed, event))
        return;
    keepGroupOnlyFor(pressed);
    // Called after keepGroupOnlyFor, so a right press on a group member keeps the group for the
    // layer menu.
    if (event->button() == Qt::RightButton) {
        // A right press selects the component as its row would, then offers the layer menu.
        m_parts.widgets.focusHolder->setFocus();
        m_parts.document.selectionModel().set(withComponent(m_parts.document.selection(), componentIndex));
        m_parts.contextMenus.layer->popup(global);
        return;
    }
    // A press while a drag-move runs, or on a component the Canvas may not pick, changes nothing.
    if (event->button() != Qt::LeftButton || m_parts.drag.moving
        || !canvasCanPick(m_parts.document.composition(), ElementRef::component(componentIndex)))
        return;
    m_parts.widgets.focusHolder->setFocus();
    m_parts.document.selectionModel().set(withComponent(m_parts.document.selection(), componentIndex));
    // The handles come back at the release, around the box where the drag left it.
    m_parts.handles.hide();
    startMove(ElementRef::component(componentIndex), global);
    m_parts.hoverPreview.hide();
}

bool CanvasInteraction::toggledByCtrl(ElementRef element, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !event->modifiers().testFlag(Qt::ControlModifier))
        return false;
    // During a drag the toggle is skipped, but true is still returned so the press is consumed.
    if (!m_parts.drag.moving) {
        m_toggled = true;
        m_parts.groupSelection.toggle(element);
    }
    return true;
}

void CanvasInteraction::keepGroupOnlyFor(ElementRef element)
{
    // A press on a member (left to drag them all, right for the menu) keeps the others.
    GroupSelection &group = m_parts.groupSelection;
    if (!group.isMember(element) && !m_parts.drag.moving)
        group.collapse();
}

void CanvasInteraction::startMove(ElementRef element, QPoint globalPointer)
{
    CanvasDrag &drag = m_parts.drag;
    const QRect box = m_parts.document.composition().elementRect(element);
    const QPoint pointer = canvasPointer(globalPointer);
    // Position and pointer are both taken through evenUp, so the drag starts on the even grid the
    // steps use.
    drag.startPos = QPoint(evenUp(box.left()), evenUp(box.top()));
    drag.startPointer = QPoint(evenUp(pointer.x()), evenUp(pointer.y()));
    drag.movingText = element.kind == ElementRef::Kind::Text;
    drag.textId = drag.movingText ? element.index : 0;
    drag.moving = true;
    drag.movedAxes = {};
    drag.companions = dragCompanions(m_parts.document.composition(), m_parts.document.selection().members, element);
    // A group drag snaps the dragged element's box to what stays put; the others follow it.
    std::vector<ElementRef> companions;
    for (const auto &companion : drag.companions)
        companions.push_back(companion.first);
    m_parts.snapping.begin(element, std::move(companions));
    // A text press during a running drag calls startMove again; this flag keeps that to one
    // history entry and one matching end.
    if (!m_moveRecorded) {
        m_moveRecorded = true;
        m_parts.document.history().begin(drag.movingText ? QStringLiteral("移动文本") : QStringLiteral("移动组件"));
    }
}

void CanvasInteraction::endMoveRecord()
{
    if (!m_moveRecorded)
        return;
    m_moveRecorded = false;
    m_parts.document.history().end();
}

void CanvasInteraction::followPointer(QPoint globalPointer, Qt::KeyboardModifiers modifiers)
{
    CanvasDrag &drag = m_parts.drag;
    if (!drag.moving)
        return;
    // A component drag moves whatever is selected at each step; a text drag its text.
    const ElementRef element = drag.movingText ? ElementRef::text(drag.textId) : m_parts.document.selection().element;
    Composition &composition = m_parts.document.composition();
    // An element that cannot move leaves the drag running but unchanged.
    if (!canvasCanMove(composition, element))
        return;
    const QRect box = composition.elementRect(element);
    const QPoint pointer = canvasPointer(globalPointer);
    QRect stepped = box;
    stepped.moveTo(dragStep(drag.startPos.x(), drag.startPointer.x(), pointer.x()),
                   dragStep(drag.startPos.y(), drag.startPointer.y(), pointer.y()));
    stepped = m_parts.snapping.snapMove(element, stepped, modifiers);
    Qt::Orientations steppedAxes;
    // An axis counts only when the snapped box really moved along it. Example: a purely sideways
    // drag flags Horizontal alone, so a stored vertical "-1" is kept.
    steppedAxes.setFlag(Qt::Horizontal, stepped.left() != box.left());
    steppedAxes.setFlag(Qt::Vertical, stepped.top() != box.top());
    drag.movedAxes |= steppedAxes;
    composition.setElementRect(element, stepped);
    // The companions are shifted to keep their press offsets from the dragged element's new
    // corner.
    moveCompanions(composition, drag, stepped.topLeft());
    if (steppedAxes)
        emit placeStepped(element, steppedAxes);
}

void CanvasInteraction::finishMove(ElementRef released)
{
    CanvasDrag &drag = m_parts.drag;
    drag.moving = false;
    m_parts.snapping.end();
    // The preview flag survived the drag, so the window hidden at the press comes back.
    if (m_parts.hover.previewShown)
        m_parts.hoverPreview.show();
    Composition &composition = m_parts.document.composition();
    // The released element may have been removed during the drag; then only the companions are
    // stored.
    if (composition.hasElement(released))
        storePlace(composition, released, drag.movedAxes);
    const bool groupDrag = !drag.companions.empty();
    // groupMoved is what storeCompanions returns; a group press that moved nothing then falls back
    // to a single selection.
    const bool groupMoved = storeCompanions(composition, drag);
    endMoveRecord();
    // A click on a member that moved nothing selects that element alone, as ever.
    if (groupDrag && !groupMoved)
        m_parts.groupSelection.collapse();
}

void CanvasInteraction::overlayReleased(int, QMouseEvent *event)
{
    // std::exchange clears m_toggled at each left release, so only the release after a Ctrl toggle
    // is skipped.
    if (event->button() != Qt::LeftButton || std::exchange(m_toggled, false))
        return;
    // Qt gives the release to the pressed element, so a drag ends wherever the pointer is.
    finishMove(m_parts.document.selection().element);
    // The handles hidden at the press are placed around the final box and shown.
    m_parts.handles.place();
    m_parts.handles.show();
}

void CanvasInteraction::overlayMoved(int componentIndex, QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const ElementRef element = ElementRef::component(componentIndex);
    followPointer(global, event->modifiers());
    enterElement(element);
    hoverTexture(componentIndex, m_parts.view.scale().toDocument(event->position().toPoint()));
    hoverOver(element, global);
}

void CanvasInteraction::textPressed(int textId, QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const ElementRef pressed = ElementRef::text(textId);
    if (toggledByCtrl(pressed, event))
        return;
    keepGroupOnlyFor(pressed);
    if (event->button() == Qt::RightButton) {
        selectText(textId);
        m_parts.contextMenus.text->popup(global);
        return;
    }
    if (event->button() != Qt::LeftButton || !canvasCanPick(m_parts.document.composition(), ElementRef::text(textId)))
        return;
    // Unlike a component, a text starts its drag even while another drag runs.
    selectText(textId);
    startMove(ElementRef::text(textId), global);
    m_parts.hoverPreview.hide();
    m_parts.showTextsTab();
}

void CanvasInteraction::selectText(int textId)
{
    m_parts.widgets.textFocusHolder->setFocus();
    m_parts.document.selectionModel().set(withText(m_parts.document.selection(), textId));
}

void CanvasInteraction::textReleased(int textId, QMouseEvent *event)
{
    // As for components, the release right after a Ctrl toggle is swallowed once.
    if (event->button() == Qt::LeftButton && !std::exchange(m_toggled, false))
        finishMove(ElementRef::text(textId));
}

void CanvasInteraction::textMoved(int textId, QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const ElementRef element = ElementRef::text(textId);
    followPointer(global, event->modifiers());
    enterElement(element);
    hoverOver(element, global);
}

void CanvasInteraction::forgetComponent(int index)
{
    // A component drag moves the selection, which is the component being removed.
    CanvasDrag &drag = m_parts.drag;
    // Companions are dropped at any removal, since their stored references may now point at other
    // elements.
    drag.companions.clear();
    // Only a component drag ends here; a running text drag goes on.
    if (drag.moving && !drag.movingText) {
        drag.moving = false;
        m_parts.snapping.end();
        endMoveRecord();
    }
    HoverState &hover = m_parts.hover;
    QList<int> &holders = hover.hoverPictureHolders;
    // Example: holders [2, 5, 7] and index 5 removed give [2, 7], then [2, 6] after the loop.
    holders.removeAll(index);
    for (int &holder : holders) {
        if (holder > index)
            --holder;
    }
    // The removed button's picture is not restored, only the flag cleared, as it has no widget to
    // restore.
    if (hover.hoverPictureComponent == index)
        hover.hoverPictureShown = false;
    else if (hover.hoverPictureComponent > index)
        --hover.hoverPictureComponent;
    forgetPreviewOf(ElementRef::component(index));
}

void CanvasInteraction::followMovedComponent(int from, int to)
{
    HoverState &hover = m_parts.hover;
    for (int &holder : hover.hoverPictureHolders)
        holder = indexAfterMove(holder, from, to);
    hover.hoverPictureComponent = indexAfterMove(hover.hoverPictureComponent, from, to);
    if (hover.previewElement.isComponent())
        hover.previewElement.index = indexAfterMove(hover.previewElement.index, from, to);
}

void CanvasInteraction::forgetText(int textId)
{
    forgetPreviewOf(ElementRef::text(textId));
    CanvasDrag &drag = m_parts.drag;
    drag.companions.clear();
    // Nothing more to do unless a text drag is running.
    if (!drag.moving || !drag.movingText)
        return;
    // The dragged text itself ends the drag; a removed earlier text shifts its number. Example:
    // dragging text 4 when text 2 is removed leaves text 3.
    if (drag.textId == textId) {
        drag.moving = false;
        m_parts.snapping.end();
        endMoveRecord();
    }
    else if (drag.textId > textId)
        --drag.textId;
}

void CanvasInteraction::forgetPreviewOf(ElementRef removed)
{
    // A removed element's preview goes with it, or the next pointer move would find it up
    // over whatever now lies there; a later element's follows its new number.
    HoverState &hover = m_parts.hover;
    // Only a preview of the removed element's kind is touched; a component removal leaves a text
    // preview alone, and the reverse.
    if (!hover.previewShown || hover.previewElement.kind != removed.kind)
        return;
    if (hover.previewElement.index == removed.index)
        hidePreview();
    else if (hover.previewElement.index > removed.index)
        --hover.previewElement.index;
}

void CanvasInteraction::enterElement(ElementRef element)
{
    // Touching elements (buttons in a grid) share an edge, so no surface between them
    // ends the first one's hover effects.
    HoverState &hover = m_parts.hover;
    // Entering the same button keeps its texture; any other element puts back every held picture.
    if (hover.hoverPictureShown && ElementRef::component(hover.hoverPictureComponent) != element) {
        restoreHoverPictures();
        hover.hoverPictureShown = false;
    }
}

void CanvasInteraction::hidePreview()
{
    m_parts.hover.previewShown = false;
    m_parts.hoverPreview.hide();
}

void CanvasInteraction::hoverTexture(int componentIndex, QPoint inOverlay)
{
    const ComponentRecord &component = m_parts.document.composition().component(componentIndex);
    // Only components whose bag type is "bt" have a second texture.
    if (bagGet(component.bag, u"type") != buttonType)
        return;
    const QSize size = component.rect.size();
    const bool inside = inOverlay.x() >= hoverInset && inOverlay.x() <= size.width() - hoverInset
                        && inOverlay.y() >= hoverInset && inOverlay.y() <= size.height() - hoverInset;
    HoverState &hover = m_parts.hover;
    const QString caption = bagGet(component.bag, u"name");
    // The flag is set even when the texture is missing, so the message is logged once per entry,
    // not at every move.
    if (inside && !hover.hoverPictureShown) {
        // An empty reference names the textures folder itself: it exists, but shows nothing.
        const QString file = textureFilePath(bagGet(component.bag, u"url2"), m_parts.places.texturesRoot);
        // A reference resolving outside the textures folder yields an empty Texture and is
        // reported as missing.
        const Texture texture =
            staysInTexturesFolder(file, m_parts.places.texturesRoot) ? readTexture(file) : Texture();
        if (isReadable(texture) && !texture.picture.isNull()) {
            m_parts.view.showPicture(componentIndex, texture.picture);
            // Holders are listed so restoreHoverPictures can give each one its own picture back.
            hover.hoverPictureHolders.append(componentIndex);
        } else {
            m_parts.log(caption + hoverPictureMissing);
        }
        hover.hoverPictureShown = true;
        hover.hoverPictureComponent = componentIndex;
    } else if (!inside && hover.hoverPictureShown) {
        const QString file = textureFilePath(bagGet(component.bag, u"url"), m_parts.places.texturesRoot);
        // With the normal picture's file missing, the holders stay listed and are put back by a
        // later restoreHoverPictures.
        if (QFileInfo::exists(file))
            restoreHoverPictures();
        else
            m_parts.log(caption + normalPictureMissing);
        hover.hoverPictureShown = false;
    }
}

void CanvasInteraction::restoreHoverPictures()
{
    HoverState &hover = m_parts.hover;
    for (int index : std::as_const(hover.hoverPictureHolders)) {
        // Indices that no longer name a component are skipped; the list is cleared in either case.
        if (m_parts.document.composition().hasComponent(index))
            m_parts.view.showPicture(index, m_parts.document.composition().component(index).picture);
    }
    hover.hoverPictureHolders.clear();
}

void CanvasInteraction::hoverOver(ElementRef element, QPoint globalPointer)
{
    HoverState &hover = m_parts.hover;
    // Over the same element the preview only follows the pointer; its page is not written again.
    if (hover.previewShown && hover.previewElement == element) {
        m_parts.hoverPreview.follow(globalPointer);
        return;
    }
    // A shown preview is another element's, left straight for this one: replaced or hidden.
    const QString hoverText = bagGet(m_parts.document.composition().elementBag(element), u"hovertext");
    if (hoverText.isEmpty()) {
        if (hover.previewShown)
            hidePreview();
        return;
    }
    // Written again at each showing, so a renumbered element's page is its own.
    writePreviewPage(m_parts.places.runFolder, previewKey(element), hoverText);
    m_parts.hoverPreview.present(hoverText, previewSize(hoverText), globalPointer);
    hover.previewShown = true;
    hover.previewElement = element;
}

void CanvasInteraction::leaveHover()
{
    HoverState &hover = m_parts.hover;
    if (hover.hoverPictureShown) {
        restoreHoverPictures();
        hover.hoverPictureShown = false;
    }
    // During a drag the preview flag is kept, so finishMove can show it again.
    if (hover.previewShown && !m_parts.drag.moving)
        hidePreview();
}

void CanvasInteraction::backgroundPressed()
{
    m_parts.widgets.focusHolder->setFocus();
    // The keyboard goes to the focus holder even when the press is ignored.
    if (m_parts.drag.moving || !canvasCanPick(m_parts.document.composition(), ElementRef::background()))
        return;
    m_parts.groupSelection.collapse();
    {
        // The panel keeps the component until the release, which selects the background.
        const QSignalBlocker quiet(m_parts.document.selectionModel());
        Selection selection = m_parts.document.selection();
        selection.element = ElementRef::background();
        m_parts.document.selectionModel().set(selection);
    }
    m_parts.handles.place();
    m_parts.handles.show();
}

void CanvasInteraction::backgroundReleased()
{
    if (m_parts.drag.moving)
        return;
    selectNothing();
    // The background the press took keeps its handles.
    if (canvasCanPick(m_parts.document.composition(), ElementRef::background())) {
        m_parts.handles.place();
        m_parts.handles.show();
    }
}

void CanvasInteraction::selectNothing()
{
    // A text that leaves the selection is no longer what the text keys act on either.
    m_parts.document.selectionModel().set(selectionOf(m_parts.document.selection(), {}, {}));
}

void CanvasInteraction::forgetPointer()
{
    leaveHover();
    // Unlike leaveHover, this clears the preview flag even mid-drag, so finishMove will not show
    // it again.
    hidePreview();
}

void CanvasInteraction::canvasReleased()
{
    // A release during a drag is left to the element release that ends the drag.
    if (m_parts.drag.moving)
        return;
    selectNothing();
}
