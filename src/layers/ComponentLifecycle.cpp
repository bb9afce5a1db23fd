/*
 * Adds, copies and removes Canvas components through the editor's composition, layer panel and
 * selection model. Every new component goes through instantiateComponent; copyComponent goes
 * through it, and copyComponents then moves each copy into a shared block. Both delete paths
 * finish by selecting the background and calling canvasReleased.
 */
#include "ComponentLifecycle.h"

#include "LayerRow.h"
#include "LayersPanel.h"
#include "actions/HoverPreview.h"
#include "app/Editor.h"
#include "canvas/CanvasView.h"
#include "app/MainWindow.h"
#include "canvas/CanvasInteraction.h"
#include "canvas/Placement.h"
#include "export/SaveReferences.h"
#include "import/PropertyPanel.h"
#include "import/TextureReference.h"
#include "model/Numbers.h"
#include "model/SelectionEdits.h"

#include <QFrame>
#include <algorithm>
#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

/// Where a box of `size` lies centred on the Canvas (document pixels), half pixels
/// rounded up.
QPoint centredOnCanvas(Editor &editor, QSize size)
{
    const QSize canvas = editor.canvasView().documentSize();
    return {evenUp(canvas.width() - size.width()) / 2, evenUp(canvas.height() - size.height()) / 2};
}

} // namespace

int instantiateComponent(Editor &editor, const NewComponent &component)
{
    Composition &composition = editor.composition();
    const MainWindowWidgets &w = editor.window().widgets();
    const ComponentEdits &edits = w.component;

    // Without a title the row is named after the file name of the bag's url.
    const QString title =
        component.title.isEmpty() ? textureFileName(bagGet(component.bag, u"url")) : component.title;
    const int index = composition.addComponent({component.bag, component.rect, component.picture, 0, title});

    // The bag takes its place from the boxes, as shown in configuration units.
    editor.propertyPanel().showPlaceOnCanvas(index);
    AttributeBag bag = bagSet(component.bag, u"x", edits.x->text());
    bag = bagSet(bag, u"y", edits.y->text());
    composition.setComponentBag(index, bag);
    editor.layers().refreshLayerPanel();

    // A component that was just added is selected alone.
    const ElementRef added = ElementRef::component(index);
    // selectionOf replaces the members with the new component alone and makes it the primary.
    editor.selectionModel().set(selectionOf(editor.selection(), {added}, added));
    return index;
}

int copyComponent(Editor &editor, int source)
{
    Composition &composition = editor.composition();
    // Held by value, so later changes to the composition do not change it.
    const ComponentRecord original = composition.component(source);
    const QSize size = original.rect.size();
    // Centred on the Canvas, not placed relative to the source.
    const QPoint place = centredOnCanvas(editor, size);
    const AttributeBag bag = withoutSaveReferences(original.bag);
    const LayerRow *sourceRow = editor.layers().componentRow(source);
    // The copy takes the source row's name; with no row the title is empty and falls back to the
    // texture's file name.
    const int index = instantiateComponent(
        editor, {bag, QRect(place, size), original.picture, sourceRow ? sourceRow->nameLabel()->text() : QString()});
    const QString hoverText = bagGet(bag, u"hovertext");
    // The copy gets its own preview page under its own key whenever the bag has hover text.
    if (!hoverText.isEmpty())
        writePreviewPage(editor.runFolder(), editor.previewKey(ElementRef::component(index)), hoverText);
    editor.logActivity(QStringLiteral("已复制组件"));
    return index;
}

void deleteComponent(Editor &editor, int index)
{
    // The logged name comes from the component tab's path box, read before the removal changes it.
    const QString path = editor.window().widgets().component.path->text();
    editor.composition().removeComponent(index);
    Selection selection = editor.selection();
    // Only the element is reset; the selection's other fields are kept.
    selection.element = ElementRef::background();
    editor.selectionModel().set(selection);
    editor.logActivity(QStringLiteral("删除图层:") + textureFileName(path));
    editor.canvasInteraction().canvasReleased();
}

std::vector<int> copyComponents(Editor &editor, const std::vector<int> &sources)
{
    Composition &composition = editor.composition();
    // A default QRect adds nothing to a union. Rects at (10,10) 20x20 and (40,10) 20x10 give a
    // block at (10,10), 50x20.
    QRect block;
    for (int source : sources)
        block |= composition.component(source).rect;
    // The block is centred as a single copy is.
    const QPoint place = centredOnCanvas(editor, block.size());
    std::vector<int> copies;
    copies.reserve(sources.size());
    for (int source : sources) {
        // copyComponent appends, so the source indices stay valid. It centres and selects each
        // copy alone, and the rect below then replaces that centring.
        const int copy = copyComponent(editor, source);
        const QRect rect = composition.component(source).rect;
        // In the example, with the block placed at P the copies go to P and P+(30,0).
        composition.setComponentRect(copy, QRect(place + rect.topLeft() - block.topLeft(), rect.size()));
        storePlace(composition, ElementRef::component(copy), Qt::Horizontal | Qt::Vertical);
        copies.push_back(copy);
    }
    return copies;
}

void deleteElements(Editor &editor, const std::vector<ElementRef> &elements)
{
    Composition &composition = editor.composition();
    std::vector<int> components;
    std::vector<int> texts;
    for (ElementRef element : elements) {
        // References to elements that no longer exist are dropped.
        if (element.kind == ElementRef::Kind::Component && composition.hasComponent(element.index))
            components.push_back(element.index);
        else if (element.kind == ElementRef::Kind::Text && composition.hasElement(element))
            texts.push_back(element.index);
    }
    // From the last, so that every index still names its element when its turn comes.
    std::sort(components.begin(), components.end(), std::greater<>());
    std::sort(texts.begin(), texts.end(), std::greater<>());
    for (int index : components) {
        const QString path = bagGet(composition.component(index).bag, u"url");
        composition.removeComponent(index);
        editor.logActivity(QStringLiteral("删除图层:") + textureFileName(path));
    }
    for (int id : texts)
        composition.removeText(id);
    // Selects the background with no members.
    editor.selectionModel().set(Selection{ElementRef::background(), SelectionKind::Component, 0, {}});
    editor.canvasInteraction().canvasReleased();
}
