/*
 * Draws the picture shown for a missing or undecodable texture: a light fill, red diagonal
 * hatching every hatchSpacing pixels, a border, and the file name centred in black.
 */
#include "PlaceholderPicture.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr int hatchSpacing = 8;
const QColor fill(236, 232, 224);
const QColor hatch(196, 80, 64);

/// The picture's own size: the box's, or the box's proportions within the largest area.
QSize pictureSize(QSize box)
{
    const QSize atLeastOne = box.expandedTo({1, 1});
    const qint64 area = qint64(atLeastOne.width()) * atLeastOne.height();
    if (area <= largestPlaceholderArea)
        return atLeastOne;
    // One factor on both sides keeps the proportions. An 8192x4096 box, eight times the limit,
    // shrinks by sqrt(1/8), about 0.354, to 2896x1448.
    const double shrink = std::sqrt(double(largestPlaceholderArea) / double(area));
    return QSize(int(atLeastOne.width() * shrink), int(atLeastOne.height() * shrink)).expandedTo({1, 1});
}
} // namespace

QImage placeholderPicture(QSize size, const QString &fileName)
{
    QImage picture(pictureSize(size), QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    QPainter painter(&picture);
    painter.setPen(QPen(hatch, 1));
    const int w = picture.width();
    const int h = picture.height();
    // Starting at -h lets lines that begin left of the picture still cross its lower left part, so
    // the whole area is hatched at 45 degrees.
    for (int offset = -h; offset < w; offset += hatchSpacing)
        painter.drawLine(offset, h, offset + h, 0);
    painter.drawRect(0, 0, w - 1, h - 1);
    QFont font = painter.font();
    // The text is a third of the picture's height, held between 8 and 12 pixels.
    font.setPixelSize(qBound(8, h / 3, 12));
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The 2-pixel inset keeps the text inside the border, and wrapping anywhere breaks long names
    // that have no spaces.
    painter.drawText(picture.rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWrapAnywhere, fileName);
    return picture;
}
