#pragma once

#include "ViewScale.h"
#include "model/Composition.h"
#include "model/SelectionModel.h"

#include <QMouseEvent>
#include <QImage>
#include <QObject>
#include <vector>

class ComponentOverlay;
class ComponentPicture;
class TextLabel;

struct MainWindowWidgets;

/// Shows the composition on the Canvas: the background picture and, per component, its
/// picture with the overlay that takes the pointer. Follows every change of the document.
class CanvasView : public QObject
{
    Q_OBJECT

public:
    /// The selected text is marked as `selection` changes.
    CanvasView(Composition &composition, const SelectionModel &selection, const MainWindowWidgets &widgets,
               QObject *parent = nullptr);

    /// The widgets of a component, or null for an index that has none.
    ComponentPicture *picture(int componentIndex) const;
    ComponentOverlay *overlay(int componentIndex) const;
    /// The label of a text, or null for an id that has none.
    TextLabel *textLabel(int textId) const;

    /// Shows another picture for a component for a while (a button's second texture);
    /// its own comes back with `showPicture(index, record picture)`.
    void showPicture(int componentIndex, const QImage &picture);

    /// How document pixels show on the Canvas widget.
    const ViewScale &scale() const { return m_scale; }
    /// Shows every element, the background and their pictures and captions at `scale`;
    /// the Canvas widget's own size is the layout's.
    void setScale(ViewScale scale);
    /// The Canvas's size in document pixels, what new elements are centred in.
    QSize documentSize() const;

signals:
    void overlayPressed(int componentIndex, QMouseEvent *event);
    void overlayReleased(int componentIndex, QMouseEvent *event);
    void overlayMoved(int componentIndex, QMouseEvent *event);
    void pictureReleased(int componentIndex, QMouseEvent *event);
    void textPressed(int textId, QMouseEvent *event);
    void textReleased(int textId, QMouseEvent *event);
    void textMoved(int textId, QMouseEvent *event);

private:
    /// Outlines the selected text, or none with 0.
    void markText(int textId);
    void addComponent(int index);
    void showComponentRect(int index);
    void showComponentBag(int index);
    void showComponentPicture(int index);
    void removeComponent(int index);
    /// Restacks the moved component's widgets and renumbers those between.
    void moveComponent(int from, int to);
    /// A hidden element's widgets are hidden; a locked one's let the pointer through to
    /// whatever lies below.
    void showFlags(ElementRef element);
    void addText(int id);
    void showTextRect(int id);
    void showTextCaption(int id);
    void removeText(int id);
    void showBackground();
    void magnify(int index);

    Composition &m_composition;
    const MainWindowWidgets &m_widgets;
    ViewScale m_scale;
    std::vector<ComponentPicture *> m_pictures;
    std::vector<TextLabel *> m_textLabels;
};
