/*
 * Carries the "src" and "src_hovertext" references from a saved copy over to the live composition,
 * and strips them from a bag. keepSaveReferences walks the saved copy's components and texts,
 * finds each one in the live composition by identity, and rewrites only those two keys of its bag.
 */
#include "SaveReferences.h"

#include "model/Composition.h"

namespace {

const char16_t *const referenceKeys[] = {u"src", u"src_hovertext"};

// A key that is empty in the saved bag leaves the live value as it is instead of clearing it.
AttributeBag withReferencesOf(const AttributeBag &saved, AttributeBag live)
{
    for (const char16_t *key : referenceKeys) {
        const QString reference = bagGet(saved, key);
        if (!reference.isEmpty())
            live = bagSet(live, key, reference);
    }
    return live;
}

} // namespace

AttributeBag withoutSaveReferences(const AttributeBag &bag)
{
    AttributeBag without = bag;
    for (const char16_t *key : referenceKeys)
        without = bagRemove(without, key);
    return without;
}

void keepSaveReferences(const Composition &saved, Composition &live)
{
    // Components are numbered from 1 to componentCount; a zero index from componentIndexOf is
    // passed over by the if.
    for (int index = 1; index <= saved.componentCount(); ++index) {
        const ComponentRecord &record = saved.component(index);
        if (const int now = live.componentIndexOf(record.identity))
            live.setComponentBag(now, withReferencesOf(record.bag, live.component(now).bag));
    }
    for (int id = 1; id <= saved.textCount(); ++id) {
        const TextRecord &record = saved.text(id);
        if (const int now = live.textIdOf(record.identity))
            live.setTextBag(now, withReferencesOf(record.bag, live.text(now).bag));
    }
}
