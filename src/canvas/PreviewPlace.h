#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// Where the hover preview's window of `size` goes for a pointer at `pointer`, on a screen
/// whose usable part is `available` (all in screen pixels): below and right of the pointer
/// as a tooltip sits, left of it when it would pass the right edge, above it when it would
/// pass the bottom. A window larger than the screen keeps its top-left corner on it.
QPoint previewPlace(QPoint pointer, QSize size, const QRect &available);
