#include "ResizeHandles.h"

#include "CanvasPicking.h"
#include "CanvasView.h"
#include "DragMath.h"
#include "Snapping.h"
#include "model/EditHistory.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "model/Numbers.h"
#include "widgets/PictureBox.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

ResizeHandles::ResizeHandles(Editor &editor) : QObject(&editor), m_editor(editor)
{
    for (PictureBox *handle : editor.window().widgets().handles)
        handle->installEventFilter(this);
    // A selected component has its handles; a text or nothing has none. The background's
    // come with a click on it, and a drag hides a component's until its release.
    connect(&editor.selectionModel(), &SelectionModel::changed, this, [this] {
        if (shownElement(m_editor.selection(), m_editor.composition()).isComponent()) {
            place();
            show();
        } else {
            hide();
        }
    });
}

void ResizeHandles::place()
{
    const ElementRef selection = m_editor.selection().element;
    const Composition &composition = m_editor.composition();
    if (!composition.hasElement(selection))
        return;
    // The handles keep their size at every scale, around the box as shown.
    const QRect box = m_editor.canvasView().scale().toScreen(composition.elementRect(selection));
    const auto &handles = m_editor.window().widgets().handles;
    // Raising reorders all the Canvas's children; mostly the handles are on top already,
    // in the order the raises below would leave them.
    const QObjectList &siblings = handles[0]->parentWidget()->children();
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
    for (PictureBox *handle : m_editor.window().widgets().handles)
        handle->show();
}

void ResizeHandles::hide()
{
    for (PictureBox *handle : m_editor.window().widgets().handles)
        handle->hide();
}

bool ResizeHandles::eventFilter(QObject *watched, QEvent *event)
{
    const auto &handles = m_editor.window().widgets().handles;
    const auto found = std::find(handles.begin(), handles.end(), watched);
    if (found == handles.end())
        return QObject::eventFilter(watched, event);
    const auto kind = HandleKind(found - handles.begin());
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            press(mouse->position().toPoint());
        return true;
    case QEvent::MouseMove:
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
    if (!canvasCanMove(m_editor.composition(), m_editor.selection().element))
        return;
    CanvasDrag &drag = m_editor.drag();
    drag.startPointer = position;
    drag.startSize = m_editor.composition().elementRect(m_editor.selection().element).size();
    drag.resizing = true;
    m_editor.snapping().begin(m_editor.selection().element);
    m_editor.history().begin(QStringLiteral("调整大小"));
}

void ResizeHandles::move(HandleKind kind, QPoint position, Qt::KeyboardModifiers modifiers)
{
    const CanvasDrag &drag = m_editor.drag();
    if (!drag.resizing)
        return;
    const ElementRef selection = m_editor.selection().element;
    Composition &composition = m_editor.composition();
    if (!composition.hasElement(selection))
        return;
    // The handle moved with the last change, so this is the movement since then.
    const QPoint delta = m_editor.canvasView().scale().travelToDocument(position - drag.startPointer);
    const QRect stepped = resizeStep(kind, composition.elementRect(selection), delta, drag.startSize);
    composition.setElementRect(selection,
                               m_editor.snapping().snapResize(selection, kind, stepped, drag.startSize, modifiers));
    place();
    showSize(kind);
}

void ResizeHandles::showSize(HandleKind kind)
{
    const ElementRef selection = m_editor.selection().element;
    const MainWindowWidgets &w = m_editor.window().widgets();
    const bool background = selection.kind == ElementRef::Kind::Background;
    const QRect box = m_editor.composition().elementRect(selection);
    if (handleChangesWidth(kind))
        (background ? w.gui.width : w.component.width)->setText(pixelsAsUnits(box.width()));
    if (handleChangesHeight(kind))
        (background ? w.gui.height : w.component.height)->setText(pixelsAsUnits(box.height()));
}

void ResizeHandles::release()
{
    if (!m_editor.drag().resizing)
        return;
    m_editor.drag().resizing = false;
    m_editor.snapping().end();
    m_editor.layoutCanvas(true);
    place();
    m_editor.history().end();
}
