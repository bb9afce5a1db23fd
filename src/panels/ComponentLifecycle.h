#pragma once

#include "PanelWidgets.h"
#include "document/AttributeBag.h"
#include "document/Composition.h"
#include "document/RunServices.h"

#include <QImage>
#include <QRect>
#include <vector>

class CanvasInteraction;
class CanvasView;
class Document;
class LayersPanel;
class Prompts;

/// What adding, copying and deleting elements works with.
struct ElementLifecycle
{
    Document &document;
    /// Asks for a text's caption.
    Prompts &prompts;
    /// The path box names a deleted component in the log.
    const PanelWidgets &widgets;
    /// New elements are centred on its Canvas.
    const CanvasView &view;
    LayersPanel &layers;
    /// Lets go of the pointer's element when one is added or deleted.
    CanvasInteraction &interaction;
    const RunPlaces &places;
    LogFunction log;
};

/// What a new component starts from: its first bag lines (url, then type), its box on
/// the Canvas and its picture; its kind names the tab that lists it.
struct NewComponent
{
    AttributeBag bag;
    QRect rect;
    QImage picture;
    /// The row's title; empty for the texture's file name.
    QString title;
    /// Selected alone once added; a group's copies are selected together after.
    bool selectedAlone = true;
};

/// Adds a component with its Canvas picture, overlay and layer row, stores its place in
/// its bag and, unless told not to, selects it alone, which shows its tab. Returns its
/// componentIndex.
int instantiateComponent(Document &document, LayersPanel &layers, const NewComponent &component);

/// Appends a copy of a component, centred on the Canvas, and selects it, unless
/// `selectedAlone` is false. The copy has no record of the source's saved files, so a
/// save writes it as a component of its own.
int copyComponent(const ElementLifecycle &parts, int source, bool selectedAlone = true);

/// Removes a component with its row: later components take the index one lower and
/// nothing stays selected.
void deleteComponent(const ElementLifecycle &parts, int index);

/// Copies several components as one block centred on the Canvas, keeping their places
/// to one another; returns the copies' indices in the order given. None is selected: the
/// caller selects them together.
std::vector<int> copyComponents(const ElementLifecycle &parts, const std::vector<int> &sources);

/// Removes components and texts at once, each component logged as deleteComponent logs
/// it; nothing stays selected.
void deleteElements(const ElementLifecycle &parts, const std::vector<ElementRef> &elements);
