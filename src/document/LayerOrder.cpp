/*
 * Reorders components inside one tab's kind stack, which is that tab's components in index order,
 * and then sets the tab's rows to match the stack. movedStack computes the wanted order as a plain
 * list. applyStack reaches that order through the composition's moveComponent, moving only
 * selected components. rowsFollowStack then writes the stack back as the tab's row order.
 * canMoveLayers runs the same computation but changes nothing.
 */
#include "LayerOrder.h"

#include <algorithm>

namespace {

int tabOf(const Composition &composition, quint64 identity)
{
    return kindTab(composition.component(composition.componentIndexOf(identity)).bag);
}

/// Puts `moved` directly above (one index higher than) or below `anchor`.
void placeBeside(Composition &composition, quint64 moved, quint64 anchor, bool above)
{
    const int from = composition.componentIndexOf(moved);
    const int at = composition.componentIndexOf(anchor);
    // Taking out a component that starts below the anchor shifts the anchor down one place, so the
    // target drops by one. For example, from 2 with the anchor at 5 and above set gives 5, not 6.
    int to = above ? at + 1 : at;
    if (from < at)
        --to;
    composition.moveComponent(from, to);
}

/// Brings a kind's stack to `target` by moving only the components `selected` names,
/// each right beside its neighbour in the target: upwards from the bottom when they
/// rise, downwards from the top when they sink.
void applyStack(Composition &composition, const std::vector<quint64> &target, const QSet<quint64> &selected,
                bool rising)
{
    const int count = int(target.size());
    const auto indexOf = [&](quint64 identity) { return composition.componentIndexOf(identity); };
    if (rising) {
        // Going up from the bottom, each lower target neighbour is already in place when its upper
        // neighbour is set right above it.
        for (int j = 1; j < count; ++j) {
            if (selected.contains(target[j]) && indexOf(target[j]) < indexOf(target[j - 1]))
                placeBeside(composition, target[j], target[j - 1], true);
        }
    } else {
        // This mirrors the rising case, going down from the top so each upper neighbour is settled
        // first.
        for (int j = count - 2; j >= 0; --j) {
            if (selected.contains(target[j]) && indexOf(target[j]) > indexOf(target[j + 1]))
                placeBeside(composition, target[j], target[j + 1], false);
        }
    }
}

/// The tab's rows follow its kind's stack.
void rowsFollowStack(Composition &composition, int tab)
{
    std::array<std::vector<quint64>, 2> rows{composition.rowOrder(0), composition.rowOrder(1)};
    rows[tab] = kindStack(composition, tab);
    composition.setRowOrders(rows);
}

} // namespace

std::vector<quint64> kindStack(const Composition &composition, int tab)
{
    std::vector<quint64> stack;
    for (int index = 1; index <= composition.componentCount(); ++index) {
        const ComponentRecord &record = composition.component(index);
        if (kindTab(record.bag) == tab)
            stack.push_back(record.identity);
    }
    return stack;
}

std::vector<quint64> movedStack(const std::vector<quint64> &stack, const QSet<quint64> &selected, LayerMove move)
{
    std::vector<quint64> moved = stack;
    const auto isSelected = [&](quint64 identity) { return selected.contains(identity); };
    const int count = int(moved.size());
    switch (move) {
    case LayerMove::Raise:
        // From the top down, so that a run of selected components rises as one.
        for (int i = count - 2; i >= 0; --i) {
            // For example, [a, B, c] with B selected becomes [a, c, B].
            if (isSelected(moved[i]) && !isSelected(moved[i + 1]))
                std::swap(moved[i], moved[i + 1]);
        }
        break;
    case LayerMove::Lower:
        // Going from the bottom up lets a run of selected components sink as one.
        for (int i = 1; i < count; ++i) {
            if (isSelected(moved[i]) && !isSelected(moved[i - 1]))
                std::swap(moved[i], moved[i - 1]);
        }
        break;
    case LayerMove::BringToFront:
        // Unselected components go first, so the selected ones end at the highest indices in their
        // old relative order.
        std::stable_partition(moved.begin(), moved.end(), [&](quint64 id) { return !isSelected(id); });
        break;
    case LayerMove::SendToBack:
        std::stable_partition(moved.begin(), moved.end(), isSelected);
        break;
    }
    return moved;
}

bool canMoveLayers(const Composition &composition, const QSet<quint64> &selected, LayerMove move)
{
    for (int tab = 0; tab < 2; ++tab) {
        const std::vector<quint64> stack = kindStack(composition, tab);
        // Returns true as soon as either tab's stack would change.
        if (movedStack(stack, selected, move) != stack)
            return true;
    }
    return false;
}

void moveLayers(Composition &composition, const QSet<quint64> &selected, LayerMove move)
{
    const bool rising = move == LayerMove::Raise || move == LayerMove::BringToFront;
    for (int tab = 0; tab < 2; ++tab) {
        const std::vector<quint64> stack = kindStack(composition, tab);
        const std::vector<quint64> target = movedStack(stack, selected, move);
        // A tab whose stack is unchanged keeps its rows as they are.
        if (target == stack)
            continue;
        applyStack(composition, target, selected, rising);
        rowsFollowStack(composition, tab);
    }
}

void moveToRow(Composition &composition, quint64 identity, int position)
{
    // Index 0 names no component here, because indices start at 1, so an unknown identity changes
    // nothing.
    if (!composition.componentIndexOf(identity))
        return;
    const int tab = tabOf(composition, identity);
    const std::vector<quint64> stack = kindStack(composition, tab);
    const int from = int(std::find(stack.begin(), stack.end(), identity) - stack.begin());
    // Position is 1-based and clamped to the stack. For example, position 7 in a stack of 3 gives
    // 2, the top.
    const int to = std::clamp(position - 1, 0, int(stack.size()) - 1);
    std::vector<quint64> target = stack;
    target.erase(target.begin() + from);
    target.insert(target.begin() + to, identity);
    // Only `identity` is selected, so it alone moves, and it rises when its new place is above its
    // old one.
    applyStack(composition, target, {identity}, to > from);
    rowsFollowStack(composition, tab);
}
