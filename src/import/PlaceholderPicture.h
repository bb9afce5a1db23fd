#pragma once

#include <QImage>
#include <QSize>
#include <QString>

/// What an element shows whose texture is missing or cannot be decoded: a hatched box of
/// its size with the file's name, so that it can still be seen, chosen and moved.
QImage placeholderPicture(QSize size, const QString &fileName);
