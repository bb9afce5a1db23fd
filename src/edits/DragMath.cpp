/*
 * Pointer arithmetic for dragging and resizing the selected element. Moves and resize steps
 * convert pointer travel with evenTravel, so places and sizes stay even. Corner resizes then pass
 * through keepProportions, which derives the height from the new width and the size at the press.
 * handlePosition lays the eight handles out around the box.
 */
#include "DragMath.h"

#include <cmath>

namespace {

// Rounds towards minus infinity, so -3 gives -2 where plain integer division would give -1.
int floorHalf(int value)
{
    return int(std::floor(value / 2.0));
}

bool isCorner(HandleKind kind)
{
    return kind == HandleKind::LeftTop || kind == HandleKind::RightTop || kind == HandleKind::RightBottom
           || kind == HandleKind::LeftBottom;
}

bool movesLeftEdge(HandleKind kind)
{
    return kind == HandleKind::Left || kind == HandleKind::LeftTop || kind == HandleKind::LeftBottom;
}

bool movesRightEdge(HandleKind kind)
{
    return kind == HandleKind::Right || kind == HandleKind::RightTop || kind == HandleKind::RightBottom;
}

// Keeps the bottom edge where it is when the height changes from the top.
void setHeightFromTop(QRect &box, int height)
{
    box.moveTop(box.top() + box.height() - height);
    box.setHeight(height);
}

} // namespace

int evenTravel(int pixels)
{
    // Integer division truncates towards zero: 5 gives 4 and -5 gives -4.
    return pixels / 2 * 2;
}

int dragStep(int startPosition, int startPointer, int pointer)
{
    // Travel is measured from the press each time rather than summed event by event, so truncation
    // never piles up: 7 pixels of travel give 6, and 9 give 8.
    return startPosition + evenTravel(pointer - startPointer);
}

QPoint handlePosition(HandleKind kind, const QRect &box)
{
    const int l = box.left();
    const int t = box.top();
    const int w = box.width();
    const int h = box.height();
    switch (kind) {
    case HandleKind::LeftTop: return {l - 5, t - 5};
    case HandleKind::Top: return {l + floorHalf(w) - 8, t - 9};
    case HandleKind::RightTop: return {l + w - 9, t - 5};
    case HandleKind::Right: return {l + w - 5, t + floorHalf(h) - 8};
    case HandleKind::RightBottom: return {l + w - 9, t + h - 9};
    case HandleKind::Bottom: return {l + floorHalf(w) - 8, t + h - 5};
    case HandleKind::LeftBottom: return {l - 5, t + h - 9};
    case HandleKind::Left: return {l - 9, t + floorHalf(h) - 8};
    case HandleKind::Count: break;
    }
    return {};
}

QRect resizeStep(HandleKind kind, const QRect &box, QPoint delta, QSize startSize)
{
    QRect result = box;
    // Corners use only the horizontal travel here; their height is set afterwards from the
    // proportions.
    const QPoint travel(evenTravel(delta.x()), evenTravel(delta.y()));
    // Right-side handles are checked first, then left ones. Every corner belongs to one of these
    // two groups, so Top and Bottom are the only handles that reach the height branches.
    if (movesRightEdge(kind)) {
        result.setWidth(box.width() + travel.x());
    } else if (movesLeftEdge(kind)) {
        result.moveLeft(box.left() + travel.x());
        result.setWidth(box.width() - travel.x());
    } else if (kind == HandleKind::Bottom) {
        result.setHeight(box.height() + travel.y());
    } else if (kind == HandleKind::Top) {
        setHeightFromTop(result, box.height() - travel.y());
    }

    return keepProportions(kind, result, startSize);
}

QRect keepProportions(HandleKind kind, const QRect &box, QSize startSize)
{
    // A box that had no width at the press has no proportions to keep.
    if (!isCorner(kind) || startSize.width() == 0)
        return box;
    QRect result = box;
    // Example: a start size of 100 by 50 and a width now of 61 give 30.5, which is rounded to 31
    // and taken down to 30.
    const double proportional = double(startSize.height()) * result.width() / startSize.width();
    const int height = evenTravel(int(std::round(proportional)));
    // Top corners keep the bottom edge still, as the top handle does.
    if (kind == HandleKind::RightBottom || kind == HandleKind::LeftBottom)
        result.setHeight(height);
    else
        setHeightFromTop(result, height);
    return result;
}

bool handleChangesWidth(HandleKind kind)
{
    return kind != HandleKind::Top && kind != HandleKind::Bottom;
}

bool handleChangesHeight(HandleKind kind)
{
    return kind != HandleKind::Left && kind != HandleKind::Right;
}
