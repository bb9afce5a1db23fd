#include "CanvasView.h"

#include "ComponentWidgets.h"
#include "TextLabel.h"
#include "app/MainWindowWidgets.h"
#include "model/Composition.h"

#include <QFrame>

#include <algorithm>

CanvasView::CanvasView(Composition &composition, const SelectionModel &selection, const MainWindowWidgets &widgets,
                       QObject *parent)
    : QObject(parent), m_composition(composition), m_widgets(widgets)
{
    connect(&selection, &SelectionModel::changed, this, [this, &selection] {
        const ElementRef shown = shownElement(selection.value(), m_composition);
        markText(shown.kind == ElementRef::Kind::Text ? shown.index : 0);
    });
    connect(&composition, &Composition::componentAdded, this, &CanvasView::addComponent);
    connect(&composition, &Composition::componentRectChanged, this, &CanvasView::showComponentRect);
    connect(&composition, &Composition::componentBagChanged, this, &CanvasView::showComponentBag);
    connect(&composition, &Composition::componentPictureChanged, this, &CanvasView::showComponentPicture);
    connect(&composition, &Composition::componentRemoved, this, &CanvasView::removeComponent);
    connect(&composition, &Composition::componentMoved, this, &CanvasView::moveComponent);
    connect(&composition, &Composition::elementFlagsChanged, this, &CanvasView::showFlags);
    connect(&composition, &Composition::textAdded, this, &CanvasView::addText);
    connect(&composition, &Composition::textRectChanged, this, &CanvasView::showTextRect);
    connect(&composition, &Composition::textCaptionChanged, this, &CanvasView::showTextCaption);
    connect(&composition, &Composition::textRemoved, this, &CanvasView::removeText);
    connect(&composition, &Composition::backgroundChanged, this, &CanvasView::showBackground);
}

ComponentPicture *CanvasView::picture(int componentIndex) const
{
    if (componentIndex < 1 || componentIndex > int(m_pictures.size()))
        return nullptr;
    return m_pictures[componentIndex - 1];
}

ComponentOverlay *CanvasView::overlay(int componentIndex) const
{
    ComponentPicture *owner = picture(componentIndex);
    return owner ? owner->findChild<ComponentOverlay *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void CanvasView::markText(int textId)
{
    for (TextLabel *label : m_textLabels)
        label->setMarked(label->textId() == textId);
}

TextLabel *CanvasView::textLabel(int textId) const
{
    if (textId < 1 || textId > int(m_textLabels.size()))
        return nullptr;
    return m_textLabels[textId - 1];
}

void CanvasView::addComponent(int index)
{
    auto *picture = new ComponentPicture(m_widgets.canvas, index);
    m_pictures.insert(m_pictures.begin() + (index - 1), picture);
    auto *overlay = new ComponentOverlay(picture, index);
    // A component put back by an undo goes under the ones that followed it.
    if (index < int(m_pictures.size())) {
        picture->stackUnder(m_pictures[index]);
        for (int later = index + 1; later <= int(m_pictures.size()); ++later) {
            m_pictures[later - 1]->setComponentIndex(later);
            this->overlay(later)->setComponentIndex(later);
        }
    }
    connect(picture, &ComponentPicture::released, this, &CanvasView::pictureReleased);
    connect(overlay, &ComponentOverlay::pressed, this, &CanvasView::overlayPressed);
    connect(overlay, &ComponentOverlay::released, this, &CanvasView::overlayReleased);
    connect(overlay, &ComponentOverlay::moved, this, &CanvasView::overlayMoved);
    showComponentRect(index);
    showComponentBag(index);
    showComponentPicture(index);
    magnify(index);
    picture->show();
    overlay->show();
    showFlags(ElementRef::component(index));
}

void CanvasView::showComponentRect(int index)
{
    ComponentPicture *shown = picture(index);
    const QRect rect = m_scale.toScreen(m_composition.component(index).rect);
    shown->setGeometry(rect);
    overlay(index)->setGeometry(0, 0, rect.width(), rect.height());
}

void CanvasView::showComponentBag(int index)
{
    // A button shows its name over its picture; an image keeps its name for later, unshown.
    const AttributeBag &bag = m_composition.component(index).bag;
    const QString caption = bagGet(bag, u"type") == QStringLiteral("bt") ? bagGet(bag, u"name") : QString();
    ComponentOverlay *shown = overlay(index);
    shown->setText(caption);
    // Without a caption the overlay draws nothing: repaints may pass it by, which spares
    // half the widgets of a Canvas repaint.
    shown->setUpdatesEnabled(!caption.isEmpty());
}

void CanvasView::showComponentPicture(int index)
{
    picture(index)->setPicture(m_composition.component(index).picture);
}

void CanvasView::removeComponent(int index)
{
    delete m_pictures[index - 1]; // takes its overlay with it
    m_pictures.erase(m_pictures.begin() + (index - 1));
    for (int later = index; later <= int(m_pictures.size()); ++later) {
        m_pictures[later - 1]->setComponentIndex(later);
        overlay(later)->setComponentIndex(later);
        // A later component may be showing its second texture for the moment.
        showComponentPicture(later);
    }
}

void CanvasView::moveComponent(int from, int to)
{
    ComponentPicture *moved = m_pictures[from - 1];
    m_pictures.erase(m_pictures.begin() + (from - 1));
    m_pictures.insert(m_pictures.begin() + (to - 1), moved);
    if (to < int(m_pictures.size())) {
        moved->stackUnder(m_pictures[to]);
    } else {
        // Qt stacks only under: under the previous top, which then goes under it.
        ComponentPicture *below = m_pictures[to - 2];
        moved->stackUnder(below);
        below->stackUnder(moved);
    }
    for (int index = std::min(from, to); index <= std::max(from, to); ++index) {
        m_pictures[index - 1]->setComponentIndex(index);
        overlay(index)->setComponentIndex(index);
    }
}

void CanvasView::showFlags(ElementRef element)
{
    QWidget *shown = nullptr;
    if (element.kind == ElementRef::Kind::Component)
        shown = picture(element.index);
    else if (element.kind == ElementRef::Kind::Text)
        shown = textLabel(element.index);
    else if (element.kind == ElementRef::Kind::Background)
        shown = m_widgets.guiBackground;
    if (!shown)
        return;
    // What the Canvas may not take lets a press through to whatever lies below.
    const bool passesPointer = m_composition.elementFlags(element).locked;
    shown->setAttribute(Qt::WA_TransparentForMouseEvents, passesPointer);
    if (element.kind == ElementRef::Kind::Component)
        overlay(element.index)->setAttribute(Qt::WA_TransparentForMouseEvents, passesPointer);
    if (element.kind != ElementRef::Kind::Background)
        shown->setVisible(!m_composition.elementFlags(element).hidden);
}

void CanvasView::addText(int id)
{
    auto *label = new TextLabel(m_widgets.canvas, id);
    m_textLabels.insert(m_textLabels.begin() + (id - 1), label);
    if (id < int(m_textLabels.size())) {
        label->stackUnder(m_textLabels[id]);
        for (int later = id + 1; later <= int(m_textLabels.size()); ++later)
            m_textLabels[later - 1]->setTextId(later);
    }
    connect(label, &TextLabel::pressed, this, &CanvasView::textPressed);
    connect(label, &TextLabel::released, this, &CanvasView::textReleased);
    connect(label, &TextLabel::moved, this, &CanvasView::textMoved);
    showTextRect(id);
    showTextCaption(id);
    label->setMagnification(m_scale.factor());
    label->show();
    showFlags(ElementRef::text(id));
}

void CanvasView::showTextRect(int id)
{
    textLabel(id)->setGeometry(m_scale.toScreen(m_composition.text(id).rect));
}

void CanvasView::showTextCaption(int id)
{
    textLabel(id)->setCaption(m_composition.text(id).caption);
}

void CanvasView::removeText(int id)
{
    delete m_textLabels[id - 1];
    m_textLabels.erase(m_textLabels.begin() + (id - 1));
    for (int later = id; later <= int(m_textLabels.size()); ++later)
        m_textLabels[later - 1]->setTextId(later);
}

void CanvasView::showPicture(int componentIndex, const QImage &picture)
{
    if (ComponentPicture *shown = this->picture(componentIndex))
        shown->setPicture(picture);
}

void CanvasView::showBackground()
{
    const BackgroundRecord &background = m_composition.background();
    PictureBox *shown = m_widgets.guiBackground;
    shown->setGeometry(m_scale.toScreen(background.rect));
    shown->setPicture(background.picture);
    shown->setVisible(background.set);
}

void CanvasView::magnify(int index)
{
    picture(index)->setMagnification(m_scale.factor());
    overlay(index)->setMagnification(m_scale.factor());
}

void CanvasView::setScale(ViewScale scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    // No element is asked to repaint on its own: each change of size repaints its place,
    // while thousands of separate requests would each be weighed against every sibling.
    for (int index = 1; index <= int(m_pictures.size()); ++index) {
        magnify(index);
        showComponentRect(index);
    }
    for (int id = 1; id <= int(m_textLabels.size()); ++id) {
        textLabel(id)->setMagnification(scale.factor());
        showTextRect(id);
    }
    m_widgets.guiBackground->setMagnification(scale.factor());
    showBackground();
}

QSize CanvasView::documentSize() const
{
    return m_scale.toDocument(m_widgets.canvas->size());
}
