#pragma once

#include "model/SaveReferenceKeys.h"

class Composition;

/// Hands the references a save recorded ("src", "src_hovertext") in the copy it wrote
/// from to the same records of the live composition, found by identity, so that the next
/// save writes over the same files. Records removed meanwhile are passed over; nothing
/// else of the live records changes, so edits made during the save stay.
void keepSaveReferences(const Composition &saved, Composition &live);
