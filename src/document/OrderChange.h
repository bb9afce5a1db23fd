#pragma once

#include "Composition.h"

#include <QSet>
#include <array>
#include <vector>

/// Whether the identities both lists hold come in another order in each: a reorder, apart
/// from what was added or removed.
bool reordered(const std::vector<quint64> &before, const std::vector<quint64> &after);

/// The components' identities in index order.
std::vector<quint64> identitiesOf(const std::vector<ComponentRecord> &records);

/// Brings the components the composition holds into the order `order` names.
void applyComponentOrder(Composition &composition, const std::vector<quint64> &order);

/// `wanted` rows, kept to the components `fallback` holds; a component `wanted` does not
/// name keeps the tab `fallback` gives it, at the end.
std::array<std::vector<quint64>, 2> rowsOf(const std::array<std::vector<quint64>, 2> &wanted,
                                           const std::array<std::vector<quint64>, 2> &fallback);

/// `rows` without the `touched` identities, then each of `placed` put back at its place,
/// top first, so that each lands among the rows that stayed. Linear in the rows: an undo
/// may put back every one of them.
std::array<std::vector<quint64>, 2> rowsWithPlaced(const std::array<std::vector<quint64>, 2> &rows,
                                                   const QSet<quint64> &touched,
                                                   std::vector<std::pair<RowPlace, quint64>> placed);
