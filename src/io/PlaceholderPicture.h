#pragma once

#include <QImage>
#include <QSize>
#include <QString>

/// Most pixels a placeholder picture has: a box larger than this is drawn from a smaller
/// picture of its proportions, stretched, as a texture too large to decode whole is.
constexpr qint64 largestPlaceholderArea = 2048LL * 2048LL;

/// What an element shows whose texture is missing or cannot be decoded: a hatched box of
/// its size with the file's name, so that it can still be seen, chosen and moved. Up to
/// `largestPlaceholderArea` the picture has the box's size; a stored size of any extent
/// costs no more memory than that.
QImage placeholderPicture(QSize size, const QString &fileName);
