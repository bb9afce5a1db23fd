#pragma once

#include "HandleKind.h"

#include <QPoint>
#include <QRect>
#include <optional>

/// Whether a Canvas value may be applied: the editor keeps positions and sizes even.
inline bool isEven(int value)
{
    return value % 2 == 0;
}

/// The element's new position on one axis for a pointer position during a drag-move, or
/// nothing when the pointer is back at its press position or on an odd pixel (so the
/// element moves in steps of two Canvas pixels, one configuration unit).
std::optional<int> dragStep(int startPosition, int startPointer, int pointer);

/// Where a handle goes around the selected element's box: corners overlap the box by 9
/// pixels and stick out by 5, edge handles the other way round.
QPoint handlePosition(HandleKind kind, const QRect &box);

/// One pointer move on a held handle: `delta` is the pointer's movement since the last
/// move, `startSize` the box's size at the press. Odd candidates are skipped; left and
/// top handles keep the opposite edge; corners keep the proportions of the start size.
QRect resizeStep(HandleKind kind, const QRect &box, QPoint delta, QSize startSize);

/// Which size edits a handle refreshes while it is dragged.
bool handleChangesWidth(HandleKind kind);
bool handleChangesHeight(HandleKind kind);
