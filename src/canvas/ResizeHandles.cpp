/*
 * Places the resize handles around the selection and turns a left-button drag on any handle into a
 * resize of the selected element. The handles' mouse events arrive through the event filter, which
 * turns a widget's index in the handle list into its HandleKind. A press records the start, then
 * opens snapping and a history step. Each move resizes, snaps and re-places the handles. The
 * release closes snapping, lays the Canvas out again and ends the history step. The drag state
 * lives in the CanvasDrag shared with the Canvas.
 */
#include "ResizeHandles.h"

#include "CanvasPicking.h"
#include "CanvasView.h"
#include "CanvasWidgets.h"
#include "PictureBox.h"
#include "Snapping.h"
#include "document/Document.h"
#include "document/EditHistory.h"
#include "document/Numbers.h"
#include "edits/DragMath.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

ResizeHandles::ResizeHandles(ResizeHandlesParts parts, QObject *parent) : QObject(parent), m_parts(std::move(parts))
{
    // Filtering each handle sends its mouse events through eventFilter rather than to the handle
    // itself.
    for (PictureBox *handle : m_parts.widgets.handles)
        handle->installEventFilter(this);
    // A selected component has its handles; a text or nothing has none. The background's
    // come with a click on it, and a drag hides a component's until its release.
    connect(&m_parts.document.selectionModel(), &SelectionModel::changed, this, [this] {
        if (shownElement(m_parts.document.selection(), m_parts.document.composition()).isComponent()) {
            place();
            show();
        } else {
            hide();
        }
    });
}

void ResizeHandles::place()
{
    const ElementRef selection = m_parts.document.selection().element;
    const Composition &composition = m_parts.document.composition();
    // If there is no such element, the handles stay where they were.
    if (!composition.hasElement(selection))
        return;
    // The handles keep their size at every scale, around the box as shown.
    const QRect box = m_parts.view.scale().toScreen(composition.elementRect(selection));
    const auto &handles = m_parts.widgets.handles;
    // Raising reorders all the Canvas's children; mostly the handles are on top already,
    // in the order the raises below would leave them.
    const QObjectList &siblings = handles[0]->parentWidget()->children();
    // This checks that the last handleCount children are the handles in index order. Raising each
    // handle in that order would leave the same stacking, so the raises are skipped and the Canvas
    // is not restacked on every step. The handle list must not be empty, because its first widget
    // gives the parent.
    const bool onTop = siblings.size() >= handleCount
                       && std::equal(handles.begin(), handles.end(), siblings.end() - handleCount,
                                     [](const PictureBox *handle, const QObject *sibling) { return handle == sibling; });
    for (int i = 0; i < handleCount; ++i) {
        handles[i]->move(handlePosition(HandleKind(i), box));
        if (!onTop)
            handles[i]->raise();
    }
}

void ResizeHandles::show()
{
    for (PictureBox *handle : m_parts.widgets.handles)
        handle->show();
}

void ResizeHandles::hide()
{
    for (PictureBox *handle : m_parts.widgets.handles)
        handle->hide();
}

bool ResizeHandles::eventFilter(QObject *watched, QEvent *event)
{
    const auto &handles = m_parts.widgets.handles;
    const auto found = std::find(handles.begin(), handles.end(), watched);
    if (found == handles.end())
        return QObject::eventFilter(watched, event);
    const auto kind = HandleKind(found - handles.begin());
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            press(mouse->position().toPoint());
        // Presses of other buttons are consumed as well, so they reach neither the handle nor the
        // Canvas.
        return true;
    case QEvent::MouseMove:
        // Every move is forwarded, with buttons or without; move() ignores it unless a resize is
        // under way.
        move(kind, mouse->position().toPoint(), mouse->modifiers());
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            release();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void ResizeHandles::press(QPoint position)
{
    // A selection the Canvas may not move cannot be resized either. Resizing stays false, so the
    // later moves and the release do nothing and no history step is opened.
    if (!canvasCanMove(m_parts.document.composition(), m_parts.document.selection().element))
        return;
    CanvasDrag &drag = m_parts.drag;
    // The position is in the handle's own coordinates, and these follow the handle as it moves.
    drag.startPointer = position;
    drag.startSize = m_parts.document.composition().elementRect(m_parts.document.selection().element).size();
    drag.resizing = true;
    m_parts.snapping.begin(m_parts.document.selection().element);
    // One history step covers the whole drag, and release() closes it.
    m_parts.document.history().begin(QStringLiteral("调整大小"));
}

void ResizeHandles::move(HandleKind kind, QPoint position, Qt::KeyboardModifiers modifiers)
{
    const CanvasDrag &drag = m_parts.drag;
    if (!drag.resizing)
        return;
    const ElementRef selection = m_parts.document.selection().element;
    Composition &composition = m_parts.document.composition();
    if (!composition.hasElement(selection))
        return;
    // The handle moved with the last change, so this is the movement since then.
    const QPoint delta = m_parts.view.scale().travelToDocument(position - drag.startPointer);
    // resizeStep gets the current rectangle and the drag's starting size. The snapped result is
    // written back and the handles move to it, which is what makes the next delta relative to this
    // step.
    const QRect stepped = resizeStep(kind, composition.elementRect(selection), delta, drag.startSize);
    composition.setElementRect(selection,
                               m_parts.snapping.snapResize(selection, kind, stepped, drag.startSize, modifiers));
    place();
    showSize(kind);
}

void ResizeHandles::showSize(HandleKind kind)
{
    const ElementRef selection = m_parts.document.selection().element;
    Qt::Orientations dimensions;
    dimensions.setFlag(Qt::Horizontal, handleChangesWidth(kind));
    dimensions.setFlag(Qt::Vertical, handleChangesHeight(kind));
    if (selection.kind != ElementRef::Kind::Background) {
        emit sizeStepped(selection, dimensions);
        return;
    }
    // The background's size is a GUI value, which the GUI boxes show.
    Composition &composition = m_parts.document.composition();
    const QRect box = composition.elementRect(selection);
    GuiValues values = composition.guiValues();
    if (dimensions.testFlag(Qt::Horizontal))
        values.width = pixelsAsUnits(box.width());
    if (dimensions.testFlag(Qt::Vertical))
        values.height = pixelsAsUnits(box.height());
    composition.setGuiValues(values);
}

void ResizeHandles::release()
{
    if (!m_parts.drag.resizing)
        return;
    m_parts.drag.resizing = false;
    m_parts.snapping.end();
    // The relayout and the placing of the handles come before the history step closes.
    m_parts.layout(true);
    place();
    m_parts.document.history().end();
}
