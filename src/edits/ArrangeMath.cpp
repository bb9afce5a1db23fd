/*
 * Computes the top-left places for the align and distribute commands. arrangedPlaces starts from
 * each box's own top-left and rewrites one axis only, chosen by horizontal(). Aligning sends each
 * box through alignedStart against the reference span. Distributing collects starts and lengths on
 * that axis and hands them to distributedStarts. Every rewritten coordinate passes through evenUp,
 * so arranged boxes stay on even pixels.
 */
#include "ArrangeMath.h"

#include "document/Numbers.h"

#include <algorithm>
#include <numeric>

namespace {

/// The aligned start of a box of `length` against a reference span, on one axis.
int alignedStart(ArrangeKind kind, int referenceStart, int referenceLength, int length)
{
    switch (kind) {
    case ArrangeKind::Left:
    case ArrangeKind::Top: return evenUp(referenceStart);
    case ArrangeKind::Right:
    case ArrangeKind::Bottom: return evenUp(referenceStart + referenceLength - length);
    // Both centre kinds land here, while distributions never reach this function. Example: a
    // reference at 0 with length 10 and a box of 3 give 0 + 3, raised to 4.
    default: return evenUp(referenceStart + int(floorDivide(referenceLength - length, 2)));
    }
}

bool horizontal(ArrangeKind kind)
{
    return kind == ArrangeKind::Left || kind == ArrangeKind::Right || kind == ArrangeKind::HorizontalCentres
           || kind == ArrangeKind::DistributeHorizontally;
}

/// Starts along one axis with equal gaps between neighbours; first and last stay.
std::vector<int> distributedStarts(const std::vector<int> &starts, const std::vector<int> &lengths)
{
    const int count = int(starts.size());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Boxes are ranked by start. Stable sorting keeps equal starts in the given order, and that
    // order then decides which of them counts as first or last.
    std::stable_sort(order.begin(), order.end(), [&starts](int a, int b) { return starts[a] < starts[b]; });
    const int first = order.front();
    const int last = order.back();
    qint64 lengthsBefore = 0;
    for (int k = 0; k < count - 1; ++k)
        lengthsBefore += lengths[order[k]];
    // free is the room left for gaps: the distance from the first start to the last start, less
    // the lengths of every box but the last. Example: starts 0, 10 and 40 with lengths of 4 give
    // 40 - 8 = 32, so the middle box goes to 0 + 4 + 16 = 20, leaving gaps of 16 and 16.
    const qint64 free = qint64(starts[last]) - starts[first] - lengthsBefore;

    // Reached only with three or more boxes, so order is never empty. The first and last keep
    // their starts because only interior ranks are rewritten.
    std::vector<int> result = starts;
    qint64 occupied = 0;
    for (int k = 1; k < count - 1; ++k) {
        occupied += lengths[order[k - 1]];
        // Each box gets its share of the free room counted from the first, so the
        // rounding never adds up along the row.
        const qint64 start = starts[first] + occupied + floorDivide(qint64(k) * free, count - 1);
        result[order[k]] = evenUp(int(start));
    }
    return result;
}

} // namespace

int leastArrangedCount(ArrangeKind kind)
{
    return isDistribution(kind) ? 3 : 2;
}

bool isDistribution(ArrangeKind kind)
{
    return kind == ArrangeKind::DistributeHorizontally || kind == ArrangeKind::DistributeVertically;
}

std::vector<QPoint> arrangedPlaces(const std::vector<QRect> &boxes, const QRect &reference, ArrangeKind kind)
{
    std::vector<QPoint> places;
    places.reserve(boxes.size());
    for (const QRect &box : boxes)
        places.push_back(box.topLeft());
    const bool alongX = horizontal(kind);
    if (isDistribution(kind)) {
        // Fewer than three boxes leave nothing to spread, so every box keeps its place.
        if (boxes.size() < 3)
            return places;
        std::vector<int> starts;
        std::vector<int> lengths;
        starts.reserve(boxes.size());
        lengths.reserve(boxes.size());
        for (const QRect &box : boxes) {
            starts.push_back(alongX ? box.x() : box.y());
            lengths.push_back(alongX ? box.width() : box.height());
        }
        const std::vector<int> spread = distributedStarts(starts, lengths);
        // spread is indexed like the input, so each result goes back to the box it came from.
        for (std::size_t i = 0; i < places.size(); ++i)
            (alongX ? places[i].rx() : places[i].ry()) = spread[i];
        return places;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (alongX)
            places[i].rx() = alignedStart(kind, reference.x(), reference.width(), boxes[i].width());
        else
            places[i].ry() = alignedStart(kind, reference.y(), reference.height(), boxes[i].height());
    }
    return places;
}
