#include "CanvasInteraction.h"

#include "CanvasView.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "import/PropertyPanel.h"
#include "widgets/FocusHolder.h"

#include <QMenu>
#include <QMouseEvent>

CanvasInteraction::CanvasInteraction(Editor &editor) : QObject(&editor), m_editor(editor)
{
    connect(&editor.canvasView(), &CanvasView::overlayPressed, this, &CanvasInteraction::overlayPressed);
}

void CanvasInteraction::overlayPressed(int componentIndex, QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    // A right press selects the component as its row would, then offers the layer menu.
    m_editor.window().widgets().focusHolder->setFocus();
    m_editor.propertyPanel().showSelectedComponent(componentIndex);
    m_editor.window().contextMenus().layer->popup(event->globalPosition().toPoint());
}
