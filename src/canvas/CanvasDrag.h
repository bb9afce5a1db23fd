#pragma once

#include "document/Composition.h"

#include <QPoint>
#include <QSize>
#include <utility>
#include <vector>

/// The pointer gesture on the Canvas, shared by drag-move and resize.
struct CanvasDrag
{
    bool moving = false;
    bool resizing = false;
    /// What a drag-move moves: the current selection for a component drag, or the text.
    bool movingText = false;
    int textId = 0;
    /// Even Canvas position of the element and of the pointer at the press.
    QPoint startPos;
    QPoint startPointer;
    /// The selection's size at a handle press, as it was (not made even).
    QSize startSize;
    /// The axes along which the dragged element has stepped since the press: their places
    /// are stored at the release, the others keep their text (a centred "-1" survives).
    Qt::Orientations movedAxes;
    /// In a drag of several elements, the others and their top-left at the press; they
    /// follow the dragged one by as much as it moves.
    std::vector<std::pair<ElementRef, QPoint>> companions{};
};

/// The two hover effects of the Canvas.
struct HoverState
{
    /// The preview shows an element's hover text; a drag hides the window but keeps the
    /// flag, so that the release shows it again.
    bool previewShown = false;
    /// Whose hover text the preview shows.
    ElementRef previewElement;
    /// A button shows its second texture, or was found to have none.
    bool hoverPictureShown = false;
    /// The button `hoverPictureShown` speaks of.
    int hoverPictureComponent = 0;
    /// Components whose picture shows the second texture and must get their own back.
    QList<int> hoverPictureHolders;
};
