#pragma once

#include "model/AttributeBag.h"

class Composition;

/// A bag without the save's record of where its files went: what a copy starts from, and
/// what tells whether two bags would be saved alike.
AttributeBag withoutSaveReferences(const AttributeBag &bag);

/// Hands the references a save recorded ("src", "src_hovertext") in the copy it wrote
/// from to the same records of the live composition, found by identity, so that the next
/// save writes over the same files. Records removed meanwhile are passed over; nothing
/// else of the live records changes, so edits made during the save stay.
void keepSaveReferences(const Composition &saved, Composition &live);
