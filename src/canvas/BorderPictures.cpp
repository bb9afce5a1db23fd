/*
 * Builds the four border strips, each one pixel thick and a given number of pixels long, by asking
 * a per-side function for the grey at each index. Each strip is kept both as an opaque ARGB image
 * and as PNG bytes.
 */
#include "BorderPictures.h"

#include <QBuffer>
#include <cmath>

namespace {

// Grey from `from` at index `first` falling evenly to `to` at index `last`.
int ramp(int index, int first, int last, int from, int to)
{
    if (index <= first)
        return from;
    if (index >= last)
        return to;
    // Linear between the two ends, rounded. Example: ramp(10, 0, 20, 100, 80) gives 100 + (-20) *
    // 10 / 20 = 90.
    return int(std::lround(from + double(to - from) * (index - first) / (last - first)));
}

BorderPicture picture(const QString &id, int length, bool vertical, int (*greyAt)(int))
{
    // A vertical strip is 1 pixel wide and `length` tall; a horizontal one is the reverse.
    QImage image(vertical ? 1 : length, vertical ? length : 1, QImage::Format_ARGB32);
    for (int i = 0; i < length; ++i) {
        const int grey = greyAt(i);
        image.setPixel(vertical ? 0 : i, vertical ? i : 0, qRgba(grey, grey, grey, 255));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {id, image, png};
}

constexpr int sideLength = 68;
constexpr int edgeLength = 141;

// Lit from the top left: the left and top edges are lighter than the right and bottom.
int leftGrey(int i)
{
    if (i == 0)
        return 128;
    if (i == sideLength - 1)
        return 100;
    // Fixed ends at 0 and 67; between them, 113 holds up to index 22 and falls to 88 at 66.
    // Example: i = 44 gives 113 - 25 * 22 / 44 = 100.5, which lround makes 101.
    return ramp(i, sideLength / 3, sideLength - 2, 113, 88);
}

int topGrey(int i)
{
    // Flat 128 up to index 57, then falling to 103 at the last index, 140.
    return ramp(i, 57, edgeLength - 1, 128, 103);
}

int rightGrey(int i)
{
    // 68 * 2 / 3 is 45 in integer arithmetic, so the fall ends at index 45.
    return i == 0 ? 78 : ramp(i, 1, sideLength * 2 / 3, 88, 63);
}

int bottomGrey(int i)
{
    // 141 * 6 / 10 is 84: the strip reaches 71 there and stays at 71 to its end.
    return ramp(i, 0, edgeLength * 6 / 10, 98, 71);
}

} // namespace

QList<BorderPicture> borderPictures()
{
    return {picture(QStringLiteral("left"), sideLength, true, leftGrey),
            picture(QStringLiteral("top"), edgeLength, false, topGrey),
            picture(QStringLiteral("right"), sideLength, true, rightGrey),
            picture(QStringLiteral("bottom"), edgeLength, false, bottomGrey)};
}
