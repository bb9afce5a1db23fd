#pragma once

#include "HandleKind.h"

#include <QObject>
#include <QPoint>

class Editor;

/// The eight handles around the selected component or background: placing, showing and
/// hiding them, and resizing the selection when one is dragged.
class ResizeHandles : public QObject
{
    Q_OBJECT

public:
    explicit ResizeHandles(Editor &editor);

    /// Puts the handles around the selection, above every picture of the Canvas.
    void place();
    void show();
    void hide();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(QPoint position);
    void move(HandleKind kind, QPoint position, Qt::KeyboardModifiers modifiers);
    void release();
    void showSize(HandleKind kind);

    Editor &m_editor;
};
