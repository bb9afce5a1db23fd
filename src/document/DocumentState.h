#pragma once

#include "Composition.h"
#include "Selection.h"

#include <QHash>
#include <functional>
#include <optional>
#include <vector>

/// A selection named by identities, which outlive every renumbering.
struct SelectionState
{
    ElementRef::Kind elementKind = ElementRef::Kind::Nothing;
    quint64 component = 0;
    SelectionKind kind = SelectionKind::None;
    quint64 text = 0;
    /// The members of a multi-selection, in their order: a component's or a text's identity.
    struct Member
    {
        ElementRef::Kind kind = ElementRef::Kind::Nothing;
        quint64 identity = 0;
        friend bool operator==(Member a, Member b) { return a.kind == b.kind && a.identity == b.identity; }
    };
    std::vector<Member> members{};

    friend bool operator==(const SelectionState &a, const SelectionState &b)
    {
        return a.elementKind == b.elementKind && a.component == b.component && a.kind == b.kind
               && a.text == b.text && a.members == b.members;
    }
};

/// The GUI background as the document holds it, apart from where the window puts it.
struct BackgroundState
{
    QSize size;
    QImage picture;
    bool set = false;
    GuiValues gui;
    bool locked = false;

    friend bool operator==(const BackgroundState &a, const BackgroundState &b)
    {
        return a.size == b.size && a.set == b.set && a.gui == b.gui && a.locked == b.locked
               && a.picture == b.picture;
    }
};

/// Everything an undo restores, at one moment. Boxes are kept relative to the background,
/// so a window resize in between changes nothing. Copies share bags and pictures.
struct DocumentState
{
    std::vector<ComponentRecord> components;
    std::array<std::vector<quint64>, 2> rows;
    std::vector<TextRecord> texts;
    BackgroundState background;
    SelectionState selection;
};

DocumentState captureState(const Composition &composition, const SelectionState &selection);

/// One side of a change: the records it touched as they were on that side (absent when
/// the record did not exist there), with their places.
struct DocumentSide
{
    struct Component
    {
        quint64 identity = 0;
        std::optional<ComponentRecord> record;
        int index = 0;
        RowPlace row;
    };
    struct Text
    {
        quint64 identity = 0;
        std::optional<TextRecord> record;
        /// The text's id.
        int index = 0;
    };
    std::vector<Component> components;
    std::vector<Text> texts;
    std::optional<BackgroundState> background;
    SelectionState selection;
    /// Every component's identity in index order, when the edit changed the order of
    /// components it did not add or remove.
    std::optional<std::vector<quint64>> componentOrder;
    /// Both tabs' rows, when the edit changed the order of rows that stayed in their tab.
    std::optional<std::array<std::vector<quint64>, 2>> rows;
};

/// What an edit changed: the touched records before and after it.
struct DocumentChange
{
    DocumentSide before;
    DocumentSide after;

    /// Nothing of the document changed (the selection alone does not count).
    bool isEmpty() const;
    /// Both sides hold the same document, as a merge that came back to where it began.
    /// Bags count as alike when each key has the same values, in whatever line order.
    bool leavesAsItWas() const;
    /// This change followed by `later`, as one change.
    void absorb(const DocumentChange &later);
};

DocumentChange changeBetween(const DocumentState &before, const DocumentState &after);

/// The side that brings an empty composition to `state`: every record inserted at its
/// index and row, the background and the selection.
DocumentSide wholeSide(const DocumentState &state);

/// Brings the composition to `side`, through its mutators. `relayout` is called when the
/// background's size changed, before any box is placed, to lay the Canvas out again.
void applySide(Composition &composition, const DocumentSide &side, const std::function<void()> &relayout);

SelectionState selectionState(const Composition &composition, const Selection &selection);
/// The selection a state names, with the indices the records have now; what is gone is
/// not selected.
Selection selectionFrom(const Composition &composition, const SelectionState &state);
