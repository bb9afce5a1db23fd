/*
 * Compares and applies component orders that are given as lists of identities rather than
 * positions, so they stay valid while the positions shift. reordered asks whether the items common
 * to two lists changed their relative order. applyComponentOrder moves components into a wanted
 * order, and rowsOf reconciles a wanted two-tab arrangement with the identities that actually
 * exist.
 */
#include "OrderChange.h"

#include <QSet>
#include <algorithm>
#include <iterator>

namespace {

/// The identities of `ids` that `kept` holds too, in their order.
std::vector<quint64> keptOnly(const std::vector<quint64> &ids, const QSet<quint64> &kept)
{
    std::vector<quint64> result;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(result), [&](quint64 id) { return kept.contains(id); });
    return result;
}

QSet<quint64> setOf(const std::vector<quint64> &ids)
{
    return QSet<quint64>(ids.begin(), ids.end());
}

} // namespace

std::vector<quint64> identitiesOf(const std::vector<ComponentRecord> &records)
{
    std::vector<quint64> ids;
    ids.reserve(records.size());
    for (const ComponentRecord &record : records)
        ids.push_back(record.identity);
    return ids;
}

bool reordered(const std::vector<quint64> &before, const std::vector<quint64> &after)
{
    // Additions and removals alone do not count. With before [1,2,3] and after [3,1], the common
    // items read [1,3] against [3,1], so the result is true; with after [1,3,4] they match, so it
    // is false.
    return keptOnly(before, setOf(after)) != keptOnly(after, setOf(before));
}

void applyComponentOrder(Composition &composition, const std::vector<quint64> &order)
{
    // `to` counts the positions already settled; an identity with no component is skipped without
    // advancing it.
    int to = 0;
    for (quint64 identity : order) {
        // Mostly a component is in its place already, and no search is needed.
        if (composition.hasComponent(to + 1) && composition.component(to + 1).identity == identity) {
            ++to;
            continue;
        }
        const int from = composition.componentIndexOf(identity);
        if (from)
            composition.moveComponent(from, ++to);
    }
}

std::array<std::vector<quint64>, 2> rowsOf(const std::array<std::vector<quint64>, 2> &wanted,
                                           const std::array<std::vector<quint64>, 2> &fallback)
{
    // Wanted identities that neither fallback row holds are dropped. Those present but not named
    // are appended to their fallback tab in fallback order. Example: wanted [[5,2],[]] with
    // fallback [[2],[3]] gives [[2],[3]].
    const QSet<quint64> present = setOf(fallback[0]) + setOf(fallback[1]);
    std::array<std::vector<quint64>, 2> rows{keptOnly(wanted[0], present), keptOnly(wanted[1], present)};
    const QSet<quint64> named = setOf(rows[0]) + setOf(rows[1]);
    for (int tab = 0; tab < 2; ++tab) {
        for (quint64 identity : fallback[tab]) {
            if (!named.contains(identity))
                rows[tab].push_back(identity);
        }
    }
    return rows;
}
