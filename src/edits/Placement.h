#pragma once

#include "document/Composition.h"

#include <QString>

/// Stores an element's place texts ("x", "y") in its bag. A value already there stays
/// untouched: stored again its line would move to the end of the bag, and a click that
/// moved nothing would count as an edit.
void storePlaceTexts(Composition &composition, ElementRef element, const QString &x, const QString &y);

/// Stores where the element's box now is, in configuration units from the background,
/// on the axes given; the other axis keeps its text, so a centred "-1" stays.
void storePlace(Composition &composition, ElementRef element, Qt::Orientations axes);

/// Stores the place of an element moved from `from` on the axes it moved along; false
/// when it has not moved.
bool storeMovedPlace(Composition &composition, ElementRef element, QPoint from);
