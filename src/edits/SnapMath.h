#pragma once

#include "HandleKind.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

/// How near a dragged line must come to another to be pulled onto it, in screen pixels
/// whatever the zoom.
constexpr int snapThresholdScreenPixels = 4;

/// The widest grid one can ask for, in configuration units.
constexpr int largestGridUnits = 1000;

/// One of a box's three lines on an axis: left or top, the centre, right or bottom.
enum class BoxLine { Start, Centre, End };

/// The lines of one axis that a dragged box may snap to. They are kept in half Canvas
/// pixels, so that the centre of an odd extent is exact, and sorted once at the press:
/// each step of the drag then searches them in O(log n).
class SnapAxisLines
{
public:
    SnapAxisLines() = default;
    /// The lines in any order, in half pixels; repeats are kept once.
    explicit SnapAxisLines(std::vector<int> halfPixels);

    /// The line nearest to a place in half pixels; nothing when there is no line.
    std::optional<int> nearest(int halfPixels) const;
    bool contains(int halfPixels) const;

private:
    std::vector<int> m_lines;
};

/// The lines of both axes: x places of vertical lines, y places of horizontal ones.
struct SnapLines
{
    SnapAxisLines x;
    SnapAxisLines y;
};

/// The two edges and the centre of every box on each axis.
SnapLines snapLinesOf(const std::vector<QRect> &boxes);

/// What a snap works with besides the lines.
struct SnapOptions
{
    /// Screen pixels per Canvas pixel: the higher, the nearer a line must come on the Canvas.
    double zoom = 1.0;
    /// The grid's spacing in configuration units (two Canvas pixels each); 0 for none.
    int gridUnits = 0;
    /// Where grid lines cross: the background's top-left corner.
    QPoint gridOrigin;
};

/// A line that one of the box's lines was snapped to, for the guide that shows it.
struct SnapGuide
{
    BoxLine line = BoxLine::Start;
    /// In Canvas pixels; the centre of an odd extent lies on a half pixel.
    double at = 0;
    bool onGrid = false;

    friend bool operator==(const SnapGuide &a, const SnapGuide &b)
    {
        return a.line == b.line && a.at == b.at && a.onGrid == b.onGrid;
    }
};

/// The guides of both axes: vertical ones stand at x places, horizontal ones at y places.
struct SnapGuides
{
    std::vector<SnapGuide> vertical;
    std::vector<SnapGuide> horizontal;

    bool empty() const { return vertical.empty() && horizontal.empty(); }
};

struct MoveSnap
{
    /// Even on both axes, so the box stays on whole units.
    QPoint shift;
    SnapGuides guides;
};

/// Where a dragged box (already on its even step) is pulled: per axis, the nearest line
/// within the threshold to any of the box's three lines, or else the nearest grid line to
/// one of its edges. A neighbour's line wins over the grid, which only catches a box that
/// has nothing near it.
MoveSnap snapMove(const QRect &box, const SnapLines &lines, const SnapOptions &options);

struct ResizeSnap
{
    QRect box;
    SnapGuides guides;
};

/// The box a handle drag leaves (after `resizeStep`), with its moving edge pulled onto
/// the nearest line as `snapMove` would pull it; the opposite edge stays. A corner snaps
/// its left or right edge and lets the height follow the start size's proportions; its
/// top or bottom edge only shows a guide when the proportions happen to land it on a line.
ResizeSnap snapResize(HandleKind kind, const QRect &box, QSize startSize, const SnapLines &lines,
                      const SnapOptions &options);
