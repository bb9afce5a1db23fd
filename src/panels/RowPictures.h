#pragma once

#include <QImage>

constexpr int layerRowWidth = 197;
constexpr int layerRowHeight = 56;
/// Rows overlap by one pixel, so the bottom line of one lies under the top line of the next.
constexpr int layerRowPitch = 55;
/// Text rows start under the add-text button.
constexpr int firstTextRowTop = 35;

/// The picture of a layer row at rest: light grey with a line along the top and bottom.
QImage normalRowPicture();
/// The picture of the highlighted row: light blue with the same lines.
QImage highlightRowPicture();

/// The 1-based places `first` to `last` of a list's rows that reach into the band from
/// `top` to `bottom` (list coordinates); empty when `last` < `first`.
struct RowSpan
{
    int first = 1;
    int last = 0;
};

/// Rows start at `firstTop` and follow each other every `layerRowPitch` pixels.
RowSpan rowsInSight(int firstTop, int count, int top, int bottom);
