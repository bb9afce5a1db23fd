/*
 * Handles the two keys "src" and "src_hovertext" as a group: strip them from a bag, copy them over
 * from another bag, or compare them between two bags.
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
        // An empty reference in `source` leaves the value of that key in `bag` unchanged rather
        // than clearing it.
        if (!reference.isEmpty())
            bag = bagSet(bag, key, reference);
    }
    return bag;
}

bool sameSaveReferences(const AttributeBag &a, const AttributeBag &b)
{
    for (const char16_t *key : referenceKeys) {
        // bagGet gives an empty string for a missing key, so a missing key and an empty value
        // compare equal.
        if (bagGet(a, key) != bagGet(b, key))
            return false;
    }
    return true;
}
