#pragma once

#include <QObject>

class Editor;
class QMouseEvent;

/// How the elements on the Canvas answer the mouse.
class CanvasInteraction : public QObject
{
    Q_OBJECT

public:
    explicit CanvasInteraction(Editor &editor);

private:
    void overlayPressed(int componentIndex, QMouseEvent *event);

    Editor &m_editor;
};
