#pragma once

#include "Composition.h"

#include <QSet>
#include <vector>

/// The four stacking commands. Each moves components among those of their own kind only:
/// an open puts images before buttons, so only that order survives a save.
enum class LayerMove { Raise, Lower, BringToFront, SendToBack };

/// The identities of a tab's kind of component in stacking order, lowest first: the
/// order the save lists them in.
std::vector<quint64> kindStack(const Composition &composition, int tab);

/// The stack after `move` of the components `selected` names; others keep their order.
std::vector<quint64> movedStack(const std::vector<quint64> &stack, const QSet<quint64> &selected, LayerMove move);

/// Whether `move` would change the stack of either kind.
bool canMoveLayers(const Composition &composition, const QSet<quint64> &selected, LayerMove move);

/// Does `move` on the selected components of both kinds; afterwards each tab's rows are
/// in stacking order, top row lowest.
void moveLayers(Composition &composition, const QSet<quint64> &selected, LayerMove move);

/// Moves a component's row to a 1-based place in its tab, and the component to the same
/// place among its kind in the stack: directly above or below the component whose row
/// it passed last.
void moveToRow(Composition &composition, quint64 identity, int position);
