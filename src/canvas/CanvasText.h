#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QPalette;
class QRect;

/// The face of texts on the Canvas: 黑体 16 pixels, or an even-width substitute.
QFont canvasTextFont();

/// A text component's caption from the painter's origin: one line every 16 pixels, each
/// character in its GBK cells, in the painter's font and pen. Lines are separated by CR LF.
void drawTextCaption(QPainter &painter, const QString &caption);

/// A button's name centred in `box`, as a label writes its plain text. `magnified` is
/// true when the painter enlarges the box, which the label wrote without expanding tabs.
void drawButtonCaption(QPainter &painter, const QRect &box, const QString &caption, const QPalette &palette,
                       bool enabled, bool magnified);
