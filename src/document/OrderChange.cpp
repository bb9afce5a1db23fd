/*
 * Compares and rebuilds the order of components and of layer rows, always by identity. reordered
 * compares two orders, and applyComponentOrder moves components until they match one. rowsOf
 * builds both tabs' rows from a wanted layout checked against a fallback. rowsWithPlaced takes
 * rows out and inserts them back at 1-based places.
 */
#include "OrderChange.h"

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
    // Both lists are cut to the identities they share before they are compared. So [1,2,3] against
    // [1,3,4] is no reorder, while [1,2] against [2,1] is.
    return keptOnly(before, setOf(after)) != keptOnly(after, setOf(before));
}

void applyComponentOrder(Composition &composition, const std::vector<quint64> &order)
{
    int to = 0;
    for (quint64 identity : order) {
        // Mostly a component is in its place already, and no search is needed.
        if (composition.hasComponent(to + 1) && composition.component(to + 1).identity == identity) {
            ++to;
            continue;
        }
        // Places are 1-based, and `to` counts the places already filled. An identity the
        // composition lacks gives index 0 and is skipped without taking a place.
        const int from = composition.componentIndexOf(identity);
        if (from)
            composition.moveComponent(from, ++to);
    }
}

std::array<std::vector<quint64>, 2> rowsOf(const std::array<std::vector<quint64>, 2> &wanted,
                                           const std::array<std::vector<quint64>, 2> &fallback)
{
    const QSet<quint64> present = setOf(fallback[0]) + setOf(fallback[1]);
    // Identities absent from fallback are dropped from `wanted`. An identity `wanted` names is not
    // appended again, even when fallback lists it in the other tab.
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

std::array<std::vector<quint64>, 2> rowsWithPlaced(const std::array<std::vector<quint64>, 2> &rows,
                                                   const QSet<quint64> &touched,
                                                   std::vector<std::pair<RowPlace, quint64>> placed)
{
    // The sort is stable, so entries with the same position keep the order they were given in.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first.position < b.first.position; });
    std::array<std::vector<quint64>, 2> result;
    for (int tab = 0; tab < 2; ++tab) {
        std::vector<quint64> kept;
        std::copy_if(rows[tab].begin(), rows[tab].end(), std::back_inserter(kept),
                     [&](quint64 id) { return !touched.contains(id); });
        // `merged` and the rest of `kept` together are the tab as it stands after each
        // row put back, so a row goes in where inserting it one by one would put it.
        std::vector<quint64> &merged = result[tab];
        merged.reserve(kept.size() + placed.size());
        std::size_t next = 0;
        for (const auto &[row, identity] : placed) {
            if (row.tab != tab)
                continue;
            const int total = int(merged.size() + (kept.size() - next));
            // Positions are 1-based and clamped to the row count at that moment. With 3 rows,
            // position 0 or 1 goes first and position 9 goes to index 3, the end.
            const int at = std::clamp(row.position - 1, 0, total);
            while (int(merged.size()) < at)
                merged.push_back(kept[next++]);
            merged.insert(merged.begin() + at, identity);
        }
        // Kept rows after the last insertion point follow in their order.
        merged.insert(merged.end(), kept.begin() + long(next), kept.end());
    }
    return result;
}
