#pragma once

#include "AttributeBag.h"

/// Where a save wrote a record ("src") and its hover text ("src_hovertext"); empty when
/// it was never saved.
struct SaveReferences
{
    QString file;
    QString hoverFile;

    friend bool operator==(const SaveReferences &a, const SaveReferences &b)
    {
        return a.file == b.file && a.hoverFile == b.hoverFile;
    }
    friend bool operator!=(const SaveReferences &a, const SaveReferences &b) { return !(a == b); }
};

SaveReferences saveReferencesIn(const AttributeBag &bag);

/// `bag` naming exactly `references`; the bag itself when it already does.
AttributeBag withSaveReferences(const AttributeBag &bag, const SaveReferences &references);

/// A bag without the save's record of where its files went ("src", "src_hovertext"):
/// what a copy starts from, and what tells whether two bags would be saved alike.
AttributeBag withoutSaveReferences(const AttributeBag &bag);

/// `bag` with the save references that `source` holds.
AttributeBag withSaveReferencesOf(const AttributeBag &source, AttributeBag bag);

/// Both bags name the same saved files, or none.
bool sameSaveReferences(const AttributeBag &a, const AttributeBag &b);
