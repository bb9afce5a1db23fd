/*
 * Binds the composition and the selection to the element layer and the background picture box.
 * Pointer signals from the layer are split by element kind into component and text signals,
 * selection changes mark the shown text, and background and flag changes restyle the background
 * widget. Most queries pass straight to the layer, with the composition's hidden flag and text
 * captions added. setScale passes one scale to the layer, the background and its picture.
 */
#include "CanvasView.h"

#include "CanvasWidgets.h"
#include "ElementLayer.h"
#include "document/Composition.h"

#include "PictureBox.h"

#include <QFrame>

CanvasView::CanvasView(Composition &composition, const SelectionModel &selection, const CanvasWidgets &widgets,
                       QObject *parent)
    : QObject(parent),
      m_composition(composition),
      m_widgets(widgets),
      m_layer(new ElementLayer(composition, widgets.canvas, widgets.guiBackground))
{
    m_layer->show();
    connect(&selection, &SelectionModel::changed, this, [this, &selection] {
        // Marks the text the selection shows, or passes 0 to clear the mark when it shows anything
        // else.
        const ElementRef shown = shownElement(selection.value(), m_composition);
        m_layer->markText(shown.kind == ElementRef::Kind::Text ? shown.index : 0);
    });
    connect(m_layer, &ElementLayer::pressed, this, [this](ElementRef element, QMouseEvent *event) {
        // Anything that is not a text goes to the overlay signals, with the element's index.
        if (element.kind == ElementRef::Kind::Text)
            emit textPressed(element.index, event);
        else
            emit overlayPressed(element.index, event);
    });
    connect(m_layer, &ElementLayer::moved, this, [this](ElementRef element, QMouseEvent *event) {
        if (element.kind == ElementRef::Kind::Text)
            emit textMoved(element.index, event);
        else
            emit overlayMoved(element.index, event);
    });
    connect(m_layer, &ElementLayer::released, this, [this](ElementRef element, QMouseEvent *event) {
        if (element.kind == ElementRef::Kind::Text)
            emit textReleased(element.index, event);
        else
            emit overlayReleased(element.index, event);
    });
    // Fires for every element; showBackgroundFlags ignores all but the background.
    connect(&composition, &Composition::elementFlagsChanged, this, &CanvasView::showBackgroundFlags);
    connect(&composition, &Composition::backgroundChanged, this, &CanvasView::showBackground);
}

void CanvasView::showPicture(int componentIndex, const QImage &picture)
{
    m_layer->showPicture(componentIndex, picture);
}

QRect CanvasView::shownRect(ElementRef element) const
{
    return m_layer->shownRect(element);
}

bool CanvasView::isShown(ElementRef element) const
{
    return m_layer->holds(element) && !m_composition.elementFlags(element).hidden;
}

QImage CanvasView::shownPicture(int componentIndex) const
{
    return m_layer->shownPicture(componentIndex);
}

QString CanvasView::caption(int componentIndex) const
{
    return m_layer->caption(componentIndex);
}

QString CanvasView::textCaption(int textId) const
{
    // The caption comes from the composition's record, but only for a text the layer holds.
    return m_layer->holds(ElementRef::text(textId)) ? m_composition.text(textId).caption : QString();
}

bool CanvasView::isMarked(int textId) const
{
    // 0 stands for no text, so it never counts as marked.
    return textId != 0 && m_layer->markedText() == textId;
}

int CanvasView::shownIndex(ElementRef::Kind kind, quint64 identity) const
{
    return m_layer->shownPlace(kind, identity);
}

void CanvasView::showBackgroundFlags(ElementRef element)
{
    if (element.kind != ElementRef::Kind::Background)
        return;
    // What the Canvas may not take lets a press through to whatever lies below.
    m_widgets.guiBackground->setAttribute(Qt::WA_TransparentForMouseEvents,
                                          m_composition.elementFlags(element).locked);
}

void CanvasView::showBackground()
{
    const BackgroundRecord &background = m_composition.background();
    PictureBox *shown = m_widgets.guiBackground;
    // The document rectangle is converted to screen pixels at the current scale, and the record's
    // set flag decides visibility.
    shown->setGeometry(m_scale.toScreen(background.rect));
    shown->setPicture(background.picture);
    shown->setVisible(background.set);
}

void CanvasView::setScale(ViewScale scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_layer->setScale(scale);
    // Magnification comes first, so showBackground sizes and draws the picture at the new scale.
    m_widgets.guiBackground->setMagnification(scale.factor());
    showBackground();
}

QSize CanvasView::documentSize() const
{
    return m_scale.toDocument(m_widgets.canvas->size());
}
