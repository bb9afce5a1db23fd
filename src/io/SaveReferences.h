#pragma once

#include "document/SaveReferenceKeys.h"

#include <QString>

class Composition;

/// A reference to a file of the set (a GUI list entry, a recorded "src") that stays in
/// its folder: relative, no ".." piece, no control character. Files are only ever read
/// or written through such references, whatever a hand-edited file says.
bool staysInsideTheSaveFolder(const QString &reference);

/// Hands the references a save recorded ("src", "src_hovertext") in the copy it wrote
/// from to the same records of the live composition, found by identity, so that the next
/// save writes over the same files. A record removed meanwhile keeps them for an undo
/// that brings it back; nothing else of the live records changes, so edits made during
/// the save stay.
void keepSaveReferences(const Composition &saved, Composition &live);
