#include "PreviewPlace.h"

#include <algorithm>

namespace {
// The gap between the pointer and the preview's nearest corner.
const QPoint pointerGap(16, 16);

/// One axis: after the pointer when the window fits there, else before it, kept on the
/// screen as far as its size allows.
int placeOnAxis(int pointer, int gap, int extent, int low, int high)
{
    int start = pointer + gap;
    if (start + extent > high)
        start = pointer - gap - extent;
    start = std::min(start, high - extent);
    return std::max(start, low);
}
} // namespace

QPoint previewPlace(QPoint pointer, QSize size, const QRect &available)
{
    // QRect's right and bottom are the last pixels inside; the window may end just past them.
    return {placeOnAxis(pointer.x(), pointerGap.x(), size.width(), available.left(), available.right() + 1),
            placeOnAxis(pointer.y(), pointerGap.y(), size.height(), available.top(), available.bottom() + 1)};
}
