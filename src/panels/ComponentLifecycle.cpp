#include "ComponentLifecycle.h"

#include "LayersPanel.h"
#include "document/Document.h"
#include "document/Numbers.h"
#include "document/SelectionEdits.h"
#include "io/SaveReferences.h"
#include "io/TextureReference.h"
#include "edits/Placement.h"
#include "canvas/CanvasInteraction.h"
#include "canvas/CanvasView.h"
#include "canvas/HoverPreview.h"

#include <QFrame>
#include <algorithm>
#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

/// Where a box of `size` lies centred on the Canvas (document pixels), half pixels
/// rounded up.
QPoint centredOnCanvas(const CanvasView &view, QSize size)
{
    const QSize canvas = view.documentSize();
    return {evenUp(canvas.width() - size.width()) / 2, evenUp(canvas.height() - size.height()) / 2};
}

} // namespace

int instantiateComponent(Document &document, LayersPanel &layers, const NewComponent &component)
{
    Composition &composition = document.composition();
    const QString title =
        component.title.isEmpty() ? textureFileName(bagGet(component.bag, u"url")) : component.title;
    const int index = composition.addComponent({component.bag, component.rect, component.picture, 0, title});

    // The bag takes its place on the Canvas, in configuration units as the boxes show it.
    const QPoint background = composition.backgroundRect().topLeft();
    AttributeBag bag = bagSet(component.bag, u"x", pixelsAsUnits(component.rect.left() - background.x()));
    bag = bagSet(bag, u"y", pixelsAsUnits(component.rect.top() - background.y()));
    composition.setComponentBag(index, bag);
    layers.refreshLayerPanel();

    // A component that was just added is selected alone.
    if (component.selectedAlone) {
        const ElementRef added = ElementRef::component(index);
        document.selectionModel().set(selectionOf(document.selection(), {added}, added));
    }
    return index;
}

int copyComponent(const ElementLifecycle &parts, int source, bool selectedAlone)
{
    Composition &composition = parts.document.composition();
    const ComponentRecord original = composition.component(source);
    const QSize size = original.rect.size();
    // Centred on the Canvas, not placed relative to the source.
    const QPoint place = centredOnCanvas(parts.view, size);
    const AttributeBag bag = withoutSaveReferences(original.bag);
    const QString title = original.rowTitle;
    const int index =
        instantiateComponent(parts.document, parts.layers, {bag, QRect(place, size), original.picture, title, selectedAlone});
    const QString hoverText = bagGet(bag, u"hovertext");
    if (!hoverText.isEmpty())
        writePreviewPage(parts.places.runFolder, previewKey(ElementRef::component(index)), hoverText);
    parts.log(QStringLiteral("已复制组件"));
    return index;
}

void deleteComponent(const ElementLifecycle &parts, int index)
{
    Document &document = parts.document;
    const QString path = parts.widgets.component.path->text();
    document.composition().removeComponent(index);
    Selection selection = document.selection();
    selection.element = ElementRef::background();
    document.selectionModel().set(selection);
    parts.log(QStringLiteral("删除图层:") + textureFileName(path));
    parts.interaction.canvasReleased();
}

std::vector<int> copyComponents(const ElementLifecycle &parts, const std::vector<int> &sources)
{
    Composition &composition = parts.document.composition();
    QRect block;
    for (int source : sources)
        block |= composition.component(source).rect;
    // The block is centred as a single copy is.
    const QPoint place = centredOnCanvas(parts.view, block.size());
    std::vector<int> copies;
    copies.reserve(sources.size());
    for (int source : sources) {
        // Each selected alone, thousands of copies would each show their tab and row.
        const int copy = copyComponent(parts, source, false);
        const QRect rect = composition.component(source).rect;
        composition.setComponentRect(copy, QRect(place + rect.topLeft() - block.topLeft(), rect.size()));
        storePlace(composition, ElementRef::component(copy), Qt::Horizontal | Qt::Vertical);
        copies.push_back(copy);
    }
    return copies;
}

void deleteElements(const ElementLifecycle &parts, const std::vector<ElementRef> &elements)
{
    Composition &composition = parts.document.composition();
    std::vector<int> components;
    std::vector<int> texts;
    for (ElementRef element : elements) {
        if (element.kind == ElementRef::Kind::Component && composition.hasComponent(element.index))
            components.push_back(element.index);
        else if (element.kind == ElementRef::Kind::Text && composition.hasElement(element))
            texts.push_back(element.index);
    }
    // From the last, so that every index still names its element when its turn comes.
    std::sort(components.begin(), components.end(), std::greater<>());
    std::sort(texts.begin(), texts.end(), std::greater<>());
    // The background is selected first: a selection of thousands would otherwise follow,
    // and be shown again, after every single removal.
    parts.document.selectionModel().set(Selection{ElementRef::background(), SelectionKind::Component, 0, {}});
    for (int index : components) {
        const QString path = bagGet(composition.component(index).bag, u"url");
        composition.removeComponent(index);
        parts.log(QStringLiteral("删除图层:") + textureFileName(path));
    }
    for (int id : texts)
        composition.removeText(id);
    parts.interaction.canvasReleased();
}
