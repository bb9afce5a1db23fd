/*
 * Builds the row backgrounds: a layer-row-sized fill with a grey one-pixel line along top and
 * bottom, light grey for normal rows, light blue for the highlight.
 */
#include "RowPictures.h"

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
