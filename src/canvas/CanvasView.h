#pragma once

#include "ViewScale.h"
#include "document/Composition.h"
#include "document/SelectionModel.h"

#include <QMouseEvent>
#include <QImage>
#include <QObject>

class ElementLayer;

struct CanvasWidgets;

/// Shows the composition on the Canvas: the background picture and, in one layer over
/// it, every component and text. Follows every change of the document.
class CanvasView : public QObject
{
    Q_OBJECT

public:
    /// The selected text is marked as `selection` changes.
    CanvasView(Composition &composition, const SelectionModel &selection, const CanvasWidgets &widgets,
               QObject *parent = nullptr);

    /// The widget that paints the components and texts and takes the pointer for them.
    ElementLayer &elementLayer() const { return *m_layer; }

    /// Shows another picture for a component for a while (a button's second texture);
    /// its own comes back with `showPicture(index, record picture)`.
    void showPicture(int componentIndex, const QImage &picture);

    /// What the Canvas shows of an element, in Canvas widget pixels: its box (empty for
    /// one the view does not hold), and whether it is drawn at all.
    QRect shownRect(ElementRef element) const;
    bool isShown(ElementRef element) const;
    /// The picture a component shows now, and the name written over it (a button's).
    QImage shownPicture(int componentIndex) const;
    QString caption(int componentIndex) const;
    /// The caption a text shows, empty for one the view does not hold.
    QString textCaption(int textId) const;
    /// Whether a text shows the outline of the selected text.
    bool isMarked(int textId) const;
    /// Where the view stacks the record with this identity (its 1-based index as the view
    /// knows it), 0 if it holds none.
    int shownIndex(ElementRef::Kind kind, quint64 identity) const;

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
    void textPressed(int textId, QMouseEvent *event);
    void textReleased(int textId, QMouseEvent *event);
    void textMoved(int textId, QMouseEvent *event);

private:
    /// A locked background lets the pointer through to the Canvas.
    void showBackgroundFlags(ElementRef element);
    void showBackground();

    Composition &m_composition;
    const CanvasWidgets &m_widgets;
    ViewScale m_scale;
    ElementLayer *m_layer;
};
