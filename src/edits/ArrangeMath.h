#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

/// The commands of the 排列 menu that place elements.
enum class ArrangeKind {
    Left,
    Right,
    Top,
    Bottom,
    /// Vertical centre lines on one x.
    HorizontalCentres,
    /// Horizontal centre lines on one y.
    VerticalCentres,
    DistributeHorizontally,
    DistributeVertically,
};

/// Aligning needs one element more than the reference; distributing three.
int leastArrangedCount(ArrangeKind kind);
bool isDistribution(ArrangeKind kind);

/// Where each box's top-left goes (Canvas pixels, in the order given). Aligning puts the
/// boxes' edge or centre on the reference's; distributing keeps the first and the last
/// box by position and makes the gaps between neighbours equal, ignoring the reference.
/// A moved box lands on even pixels, as a drag leaves it: a place between two is raised
/// to the next even one, so a box may end a pixel past the line it was aligned to, and
/// the odd pixels of the spread gaps fall to the boxes in turn.
std::vector<QPoint> arrangedPlaces(const std::vector<QRect> &boxes, const QRect &reference, ArrangeKind kind);
