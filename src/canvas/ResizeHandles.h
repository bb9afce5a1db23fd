#pragma once

#include "edits/HandleKind.h"

#include "CanvasDrag.h"
#include "document/RunServices.h"

#include <QObject>
#include <QPoint>

class CanvasView;
class Document;
class Snapping;
struct CanvasWidgets;

/// What the handles work with: the selection they surround, the handle widgets and the
/// size boxes, the view's scale and the drag they share with the Canvas.
struct ResizeHandlesParts
{
    Document &document;
    const CanvasWidgets &widgets;
    const CanvasView &view;
    CanvasDrag &drag;
    Snapping &snapping;
    /// Lays the Canvas out again once a resize of the background ends.
    LayoutFunction layout;
};

/// The eight handles around the selected component or background: placing, showing and
/// hiding them, and resizing the selection when one is dragged.
class ResizeHandles : public QObject
{
    Q_OBJECT

public:
    explicit ResizeHandles(ResizeHandlesParts parts, QObject *parent = nullptr);

    /// Puts the handles around the selection, above every picture of the Canvas.
    void place();
    void show();
    void hide();

signals:
    /// A handle changed the selected component's size in these dimensions.
    void sizeStepped(ElementRef element, Qt::Orientations dimensions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(QPoint position);
    void move(HandleKind kind, QPoint position, Qt::KeyboardModifiers modifiers);
    void release();
    /// The new size goes to the component's boxes, or into the GUI values for the background.
    void showSize(HandleKind kind);

    ResizeHandlesParts m_parts;
};
