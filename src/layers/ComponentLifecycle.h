#pragma once

#include "app/MainWindowWidgets.h"
#include "model/AttributeBag.h"
#include "model/Composition.h"

#include <QImage>
#include <QRect>
#include <vector>

class Editor;

/// What a new component starts from: its first bag lines (url, then type), its box on
/// the Canvas and its picture; its kind names the tab that lists it.
struct NewComponent
{
    AttributeBag bag;
    QRect rect;
    QImage picture;
    /// The row's title; empty for the texture's file name.
    QString title;
};

/// Adds a component with its Canvas picture, overlay and layer row, stores its place in
/// its bag and selects it alone, which shows its tab. Returns its componentIndex.
int instantiateComponent(Editor &editor, const NewComponent &component);

/// Appends a copy of a component, centred on the Canvas, and selects it. The copy has no
/// record of the source's saved files, so a save writes it as a component of its own.
int copyComponent(Editor &editor, int source);

/// Removes a component with its row: later components take the index one lower and
/// nothing stays selected.
void deleteComponent(Editor &editor, int index);

/// Copies several components as one block centred on the Canvas, keeping their places
/// to one another; returns the copies' indices in the order given.
std::vector<int> copyComponents(Editor &editor, const std::vector<int> &sources);

/// Removes components and texts at once, each component logged as deleteComponent logs
/// it; nothing stays selected.
void deleteElements(Editor &editor, const std::vector<ElementRef> &elements);
