#pragma once

#include <QSize>
#include <QString>

/// The box of a text on the Canvas: 8 pixels a GBK byte of its longest line, 16 pixels
/// a line. Lines are separated by CR LF; an empty text has no line and a break at the
/// very end starts none.
QSize textBoxSize(const QString &caption);
