/*
 * Draws the two layer-row pictures, which differ only in fill colour, and works out which 1-based
 * rows of an evenly spaced list overlap a visible band.
 */
#include "RowPictures.h"

#include <algorithm>

namespace {

QImage rowPicture(QColor fill)
{
    QImage picture(layerRowWidth, layerRowHeight, QImage::Format_ARGB32);
    picture.fill(fill);
    const QRgb line = qRgb(166, 166, 166);
    for (int x = 0; x < layerRowWidth; ++x) {
        picture.setPixel(x, 0, line);
        picture.setPixel(x, layerRowHeight - 1, line);
    }
    return picture;
}

} // namespace

QImage normalRowPicture()
{
    return rowPicture(QColor(243, 243, 243));
}

QImage highlightRowPicture()
{
    return rowPicture(QColor(213, 241, 255));
}

RowSpan rowsInSight(int firstTop, int count, int top, int bottom)
{
    // A row is in sight while its bottom lies below `top` and its top above `bottom`.
    const int aboveTop = top - layerRowHeight - firstTop;
    // Example: with firstTop 35 and top 100, aboveTop is 100 - 56 - 35 = 9, so first is 9/55 + 2 =
    // 2, because row 1 ends at 91.
    const int first = aboveTop < 0 ? 1 : aboveTop / layerRowPitch + 2;
    const int belowTop = bottom - firstTop;
    const int last = belowTop <= 0 ? 0 : std::min(count, (belowTop - 1) / layerRowPitch + 1);
    return {first, last};
}
