#pragma once

#include "CanvasDrag.h"
#include "document/Composition.h"
#include "document/RunServices.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>

class CanvasView;
class Document;
class GroupSelection;
class HoverPreview;
class QMouseEvent;
class ResizeHandles;
class Snapping;
struct ContextMenus;
struct CanvasWidgets;

/// What the Canvas's mouse handling works with.
struct CanvasInteractionParts
{
    Document &document;
    const CanvasWidgets &widgets;
    const ContextMenus &contextMenus;
    CanvasView &view;
    /// The drag and the hover state the handles and the keyboard share.
    CanvasDrag &drag;
    HoverState &hover;
    ResizeHandles &handles;
    HoverPreview &hoverPreview;
    Snapping &snapping;
    GroupSelection &groupSelection;
    /// Moving over these, as over the empty Canvas, ends the hover effects.
    QList<QWidget *> surroundings;
    /// A text pressed to drag shows in its tab of the layers panel.
    std::function<void()> showTextsTab;
    const RunPlaces &places;
    LogFunction log;
};

/// How the Canvas answers the mouse: selecting and dragging elements in steps of two
/// pixels, the menus of a right press, clearing the selection, and the two hover
/// effects (a button's second texture, the hover text preview).
class CanvasInteraction : public QObject
{
    Q_OBJECT

public:
    explicit CanvasInteraction(CanvasInteractionParts parts, QObject *parent = nullptr);

    /// A drag-move of a component (the selection) or a text begins at this pointer position.
    void startMove(ElementRef element, QPoint globalPointer);
    /// One step of the drag-move: the element follows the pointer on even pixels, pulled
    /// onto a nearby line when snapping is on and Alt is not held.
    void followPointer(QPoint globalPointer, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Ends every drag-move and stores the shown place in the released element's bag.
    void finishMove(ElementRef released);

    /// The hover text preview of an element beside the pointer, or moves its shown one;
    /// another element's preview goes.
    void hoverOver(ElementRef element, QPoint globalPointer);
    /// The pointer left every element: the hover texture and the preview go.
    void leaveHover();

    /// The hover text's preview page is shown, or would be but for a drag.
    bool previewShown() const;

    /// What a left release on the background does: nothing during a drag-move, else
    /// the background stands for the selection and the component panel empties.
    void backgroundReleased();
    /// What a left release on the empty Canvas does: as on the background, and the
    /// handles go.
    void canvasReleased();
    /// Ends the hover effects, as an undo or redo may take their element away.
    void forgetPointer();

signals:
    /// The dragged element stepped along these axes; its boxes show where it is now.
    void placeStepped(ElementRef element, Qt::Orientations axes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// A drag-move is recorded from its press to its release as one edit.
    void endMoveRecord();
    void overlayPressed(int componentIndex, QMouseEvent *event);
    void overlayReleased(int componentIndex, QMouseEvent *event);
    void overlayMoved(int componentIndex, QMouseEvent *event);
    void textPressed(int textId, QMouseEvent *event);
    void textReleased(int textId, QMouseEvent *event);
    /// Takes the keyboard for the texts' keys as it selects.
    void selectText(int textId);
    void textMoved(int textId, QMouseEvent *event);
    void backgroundPressed();
    /// The background stands for the selection, as after a click on the Canvas.
    void selectNothing();
    /// Keeps a running drag and the hover texture's holders on the elements that remain.
    void forgetComponent(int index);
    /// The hover texture's holders and the preview follow a component that changed index.
    void followMovedComponent(int from, int to);
    void forgetText(int textId);
    void forgetPreviewOf(ElementRef removed);
    /// A Ctrl+press adds or takes out the element; true when it did (its release then
    /// does nothing).
    bool toggledByCtrl(ElementRef element, QMouseEvent *event);
    /// A plain press outside a multi-selection makes a single selection again.
    void keepGroupOnlyFor(ElementRef element);

    /// The pointer is over `element`, maybe straight from a touching button, whose hover
    /// texture then goes.
    void enterElement(ElementRef element);
    void hidePreview();
    /// `inOverlay` in document pixels from the overlay's corner.
    void hoverTexture(int componentIndex, QPoint inOverlay);
    void restoreHoverPictures();
    /// The document pixel under a pointer.
    QPoint canvasPointer(QPoint globalPointer) const;

    CanvasInteractionParts m_parts;
    bool m_moveRecorded = false;
    bool m_toggled = false;
};
