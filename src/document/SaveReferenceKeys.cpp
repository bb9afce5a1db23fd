/*
 * Reads, copies, strips and replaces the "src" and "src_hovertext" keys of an attribute bag. It
 * works through bagGet, bagSet and bagRemove, always assigning their results back.
 */
#include "SaveReferenceKeys.h"

namespace {
const char16_t *const referenceKeys[] = {u"src", u"src_hovertext"};
} // namespace

AttributeBag withoutSaveReferences(const AttributeBag &bag)
{
    AttributeBag without = bag;
    for (const char16_t *key : referenceKeys)
        without = bagRemove(without, key);
    return without;
}

AttributeBag withSaveReferencesOf(const AttributeBag &source, AttributeBag bag)
{
    for (const char16_t *key : referenceKeys) {
        const QString reference = bagGet(source, key);
        // An empty reference in `source` is not copied, so a key `bag` already holds is kept.
        if (!reference.isEmpty())
            bag = bagSet(bag, key, reference);
    }
    return bag;
}

bool sameSaveReferences(const AttributeBag &a, const AttributeBag &b)
{
    return saveReferencesIn(a) == saveReferencesIn(b);
}

SaveReferences saveReferencesIn(const AttributeBag &bag)
{
    return {bagGet(bag, u"src"), bagGet(bag, u"src_hovertext")};
}

AttributeBag withSaveReferences(const AttributeBag &bag, const SaveReferences &references)
{
    // Returning the bag untouched when it already names these references keeps its key order as it
    // is.
    if (saveReferencesIn(bag) == references)
        return bag;
    AttributeBag result = withoutSaveReferences(bag);
    // "src" last, as a save records it.
    if (!references.hoverFile.isEmpty())
        result = bagSet(result, u"src_hovertext", references.hoverFile);
    if (!references.file.isEmpty())
        result = bagSet(result, u"src", references.file);
    return result;
}
