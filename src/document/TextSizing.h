#pragma once

#include <QSize>
#include <QString>

/// The cells texts are drawn in: a GBK byte is 8 pixels wide, a line 16 pixels high.
constexpr int pixelsPerGbkByte = 8;
constexpr int pixelsPerTextLine = 16;

/// The box of a text on the Canvas: 8 pixels a GBK byte of its longest line, 16 pixels
/// a line. Lines are separated by CR LF; an empty text has no line and a break at the
/// very end starts none.
QSize textBoxSize(const QString &caption);
