#pragma once

#include "HandleKind.h"

#include <QPoint>
#include <QRect>

/// Whether a Canvas value may be applied: the editor keeps positions and sizes even.
inline bool isEven(int value)
{
    return value % 2 == 0;
}

/// A pointer's travel in whole configuration units: even, towards zero, so an element
/// never runs ahead of the pointer and the odd pixel left over carries into the next move.
int evenTravel(int pixels);

/// The element's position on one axis for a pointer position during a drag-move: the
/// start position plus the pointer's travel in whole units. Mouse-move events come
/// several pixels apart, so every event counts, odd or even.
int dragStep(int startPosition, int startPointer, int pointer);

/// Where a handle goes around the selected element's box: corners overlap the box by 9
/// pixels and stick out by 5, edge handles the other way round.
QPoint handlePosition(HandleKind kind, const QRect &box);

/// One pointer move on a held handle: `delta` is the pointer's movement since the last
/// move, `startSize` the box's size at the press. The box changes by the movement in whole
/// units; left and top handles keep the opposite edge; corners keep the proportions of the
/// start size, the height taken down to a whole unit.
QRect resizeStep(HandleKind kind, const QRect &box, QPoint delta, QSize startSize);

/// A corner handle's box with the height that keeps the proportions of the start size,
/// taken down to a whole unit; any other handle's box as it is.
QRect keepProportions(HandleKind kind, const QRect &box, QSize startSize);

/// Which size edits a handle refreshes while it is dragged.
bool handleChangesWidth(HandleKind kind);
bool handleChangesHeight(HandleKind kind);
