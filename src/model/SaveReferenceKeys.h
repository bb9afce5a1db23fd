#pragma once

#include "AttributeBag.h"

/// A bag without the save's record of where its files went ("src", "src_hovertext"):
/// what a copy starts from, and what tells whether two bags would be saved alike.
AttributeBag withoutSaveReferences(const AttributeBag &bag);

/// `bag` with the save references that `source` holds.
AttributeBag withSaveReferencesOf(const AttributeBag &source, AttributeBag bag);

/// Both bags name the same saved files, or none.
bool sameSaveReferences(const AttributeBag &a, const AttributeBag &b);
