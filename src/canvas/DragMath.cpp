/*
 * Computes Canvas geometry for dragging: a moved element's position, where the eight handles sit
 * around a box, and the box after one pointer move on a handle. The functions keep no state, so
 * callers pass in what they hold from the press, such as the start size. A candidate that would be
 * odd is skipped rather than rounded, which leaves the value unchanged until a later move lands on
 * an even one.
 */
#include "DragMath.h"

#include <cmath>

namespace {

int floorHalf(int value)
{
    // Dividing by 2.0 and flooring rounds negative values down: -3 gives -2, where integer
    // division would give -1.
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
    // The top moves first, while the old height still holds, and setHeight then keeps that new
    // top, so the bottom stays put. Example: top 10 and height 20 put the bottom at 30; height 24
    // gives top 6.
    box.moveTop(box.top() + box.height() - height);
    box.setHeight(height);
}

} // namespace

std::optional<int> dragStep(int startPosition, int startPointer, int pointer)
{
    // Only the pointer's parity is tested. Example: start 10, press at 100, pointer 106 gives 16,
    // while pointer 105 gives nothing.
    if (pointer == startPointer || !isEven(pointer))
        return std::nullopt;
    return startPosition + pointer - startPointer;
}

QPoint handlePosition(HandleKind kind, const QRect &box)
{
    const int l = box.left();
    const int t = box.top();
    const int w = box.width();
    const int h = box.height();
    switch (kind) {
    case HandleKind::LeftTop: return {l - 5, t - 5};
    // Edge handles sit at half the side, rounded down. Example: left 100 and width 41 give x = 100
    // + 20 - 8 = 112.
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
    // Corner kinds fall into the first two branches, so a corner drag changes the width here and
    // its height only through the proportion step below.
    if (movesRightEdge(kind)) {
        const int width = box.width() + delta.x();
        if (isEven(width))
            result.setWidth(width);
    } else if (movesLeftEdge(kind)) {
        const int width = box.width() - delta.x();
        if (isEven(width)) {
            // moveLeft keeps the width and setWidth keeps the left, so the right edge is
            // unchanged. Example: left 10 and width 20 with delta.x -4 give left 6 and width 24,
            // with the right edge still at 30.
            result.moveLeft(box.left() + delta.x());
            result.setWidth(width);
        }
    } else if (kind == HandleKind::Bottom) {
        const int height = box.height() + delta.y();
        if (isEven(height))
            result.setHeight(height);
    } else if (kind == HandleKind::Top) {
        const int height = box.height() - delta.y();
        if (isEven(height))
            setHeightFromTop(result, height);
    }

    // A box that had no width at the press has no proportions to keep.
    if (isCorner(kind) && startSize.width() != 0) {
        // Example: a start size of 40x30 and a new width of 48 give height 36, which is applied.
        // Width 44 gives 33, which is odd, so the height stays as it was.
        const int height = int(std::round(double(startSize.height()) * result.width() / startSize.width()));
        if (isEven(height)) {
            // Bottom corners keep the top edge, and top corners keep the bottom edge.
            if (kind == HandleKind::RightBottom || kind == HandleKind::LeftBottom)
                result.setHeight(height);
            else
                setHeightFromTop(result, height);
        }
    }
    return result;
}

// Corner handles change both width and height.
bool handleChangesWidth(HandleKind kind)
{
    return kind != HandleKind::Top && kind != HandleKind::Bottom;
}

bool handleChangesHeight(HandleKind kind)
{
    return kind != HandleKind::Left && kind != HandleKind::Right;
}
