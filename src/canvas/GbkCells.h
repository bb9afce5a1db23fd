#pragma once

#include <QPoint>
#include <QStringView>

class QPainter;

/// Draws one line of text from `topLeft`, each character centred in a cell of 8 pixels a
/// GBK byte and 16 pixels high, in the painter's font and pen. Faces differ in their own
/// advances; the cells keep the text in the box its bytes size it to, whichever face
/// renders it. Returns the width drawn.
int drawInGbkCells(QPainter &painter, QPoint topLeft, QStringView text);
