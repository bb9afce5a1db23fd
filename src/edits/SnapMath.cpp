#include "SnapMath.h"

#include "DragMath.h"
#include "document/Numbers.h"

#include <algorithm>
#include <cstdlib>

// Places below are in half Canvas pixels unless a name says otherwise.
namespace {

struct Axis
{
    const SnapAxisLines &lines;
    int gridStep = 0; // 0: no grid
    int gridOrigin = 0;
    double reach = 0;
};

struct Pick
{
    BoxLine line = BoxLine::Start;
    int target = 0;
    int distance = 0;
    bool onGrid = false;
};

// On a tie an edge wins over the centre.
const std::vector<BoxLine> everyLine{BoxLine::Start, BoxLine::End, BoxLine::Centre};

Axis axisOf(const SnapAxisLines &lines, const SnapOptions &options, int gridOriginPixels)
{
    // A unit is two Canvas pixels, four half pixels.
    return {lines, 4 * std::max(options.gridUnits, 0), 2 * gridOriginPixels,
            2.0 * snapThresholdScreenPixels / options.zoom};
}

int placeOf(int startPixels, int extentPixels, BoxLine line)
{
    switch (line) {
    case BoxLine::Start: return 2 * startPixels;
    case BoxLine::Centre: return 2 * startPixels + extentPixels;
    case BoxLine::End: return 2 * (startPixels + extentPixels);
    }
    return 0;
}

bool isEdge(BoxLine line)
{
    return line != BoxLine::Centre;
}

std::optional<int> nearestGridLine(const Axis &axis, int place)
{
    if (axis.gridStep == 0)
        return std::nullopt;
    // Half-way between two grid lines goes to the earlier one, as between two neighbours'
    // lines: the step is even, so one short of its half breaks the tie.
    const int index = int(floorDivide(place - axis.gridOrigin + axis.gridStep / 2 - 1, axis.gridStep));
    return axis.gridOrigin + index * axis.gridStep;
}

std::optional<Pick> pick(const Axis &axis, int start, int extent, const std::vector<BoxLine> &movable)
{
    std::optional<Pick> best;
    auto consider = [&](BoxLine line, std::optional<int> target, bool onGrid) {
        if (!target)
            return;
        const int distance = std::abs(*target - placeOf(start, extent, line));
        if (distance <= axis.reach && (!best || distance < best->distance))
            best = Pick{line, *target, distance, onGrid};
    };
    for (BoxLine line : movable)
        consider(line, axis.lines.nearest(placeOf(start, extent, line)), false);
    if (best)
        return best;
    // A grid places edges; a centre on a grid line is seldom what anyone aims at.
    for (BoxLine line : movable) {
        if (isEdge(line))
            consider(line, nearestGridLine(axis, placeOf(start, extent, line)), true);
    }
    return best;
}

// The even shift in Canvas pixels nearest to a distance in half pixels: places stay on
// whole units. A line an even shift cannot reach exactly (an odd line, or the half pixel
// of an odd extent's centre) gets the box's line onto the nearest even place instead; of
// two equally near, the one nearer where the box already is.
int evenShift(int halfPixels)
{
    int units = halfPixels / 4;
    const int rest = halfPixels % 4;
    if (rest > 2)
        ++units;
    else if (rest < -2)
        --units;
    return 2 * units;
}

// The picked line, and any other movable line of the moved box that lies exactly on a
// neighbour's line (grid lines a box crosses anyway are not worth a guide).
std::vector<SnapGuide> guidesAfter(const Axis &axis, int start, int extent, const std::vector<BoxLine> &movable,
                                   const Pick &picked)
{
    std::vector<SnapGuide> guides{{picked.line, picked.target / 2.0, picked.onGrid}};
    for (BoxLine line : movable) {
        const int place = placeOf(start, extent, line);
        if (line != picked.line && axis.lines.contains(place))
            guides.push_back({line, place / 2.0, false});
    }
    return guides;
}

std::optional<BoxLine> movingEdgeX(HandleKind kind)
{
    switch (kind) {
    case HandleKind::Left:
    case HandleKind::LeftTop:
    case HandleKind::LeftBottom: return BoxLine::Start;
    case HandleKind::Right:
    case HandleKind::RightTop:
    case HandleKind::RightBottom: return BoxLine::End;
    default: return std::nullopt;
    }
}

std::optional<BoxLine> movingEdgeY(HandleKind kind)
{
    switch (kind) {
    case HandleKind::Top:
    case HandleKind::LeftTop:
    case HandleKind::RightTop: return BoxLine::Start;
    case HandleKind::Bottom:
    case HandleKind::LeftBottom:
    case HandleKind::RightBottom: return BoxLine::End;
    default: return std::nullopt;
    }
}

} // namespace

SnapAxisLines::SnapAxisLines(std::vector<int> halfPixels) : m_lines(std::move(halfPixels))
{
    std::sort(m_lines.begin(), m_lines.end());
    m_lines.erase(std::unique(m_lines.begin(), m_lines.end()), m_lines.end());
}

std::optional<int> SnapAxisLines::nearest(int halfPixels) const
{
    if (m_lines.empty())
        return std::nullopt;
    const auto after = std::lower_bound(m_lines.begin(), m_lines.end(), halfPixels);
    if (after == m_lines.begin())
        return *after;
    const auto before = after - 1;
    if (after == m_lines.end() || halfPixels - *before <= *after - halfPixels)
        return *before;
    return *after;
}

bool SnapAxisLines::contains(int halfPixels) const
{
    return std::binary_search(m_lines.begin(), m_lines.end(), halfPixels);
}

SnapLines snapLinesOf(const std::vector<QRect> &boxes)
{
    std::vector<int> xs;
    std::vector<int> ys;
    xs.reserve(3 * boxes.size());
    ys.reserve(3 * boxes.size());
    for (const QRect &box : boxes) {
        for (BoxLine line : everyLine) {
            xs.push_back(placeOf(box.left(), box.width(), line));
            ys.push_back(placeOf(box.top(), box.height(), line));
        }
    }
    return {SnapAxisLines(std::move(xs)), SnapAxisLines(std::move(ys))};
}

MoveSnap snapMove(const QRect &box, const SnapLines &lines, const SnapOptions &options)
{
    MoveSnap result;
    const Axis x = axisOf(lines.x, options, options.gridOrigin.x());
    const Axis y = axisOf(lines.y, options, options.gridOrigin.y());
    if (const auto picked = pick(x, box.left(), box.width(), everyLine)) {
        result.shift.setX(evenShift(picked->target - placeOf(box.left(), box.width(), picked->line)));
        result.guides.vertical = guidesAfter(x, box.left() + result.shift.x(), box.width(), everyLine, *picked);
    }
    if (const auto picked = pick(y, box.top(), box.height(), everyLine)) {
        result.shift.setY(evenShift(picked->target - placeOf(box.top(), box.height(), picked->line)));
        result.guides.horizontal = guidesAfter(y, box.top() + result.shift.y(), box.height(), everyLine, *picked);
    }
    return result;
}

ResizeSnap snapResize(HandleKind kind, const QRect &box, QSize startSize, const SnapLines &lines,
                      const SnapOptions &options)
{
    ResizeSnap result{box, {}};
    const Axis x = axisOf(lines.x, options, options.gridOrigin.x());
    const Axis y = axisOf(lines.y, options, options.gridOrigin.y());
    const std::optional<BoxLine> edgeX = movingEdgeX(kind);
    const std::optional<BoxLine> edgeY = movingEdgeY(kind);
    if (edgeX) {
        const auto picked = pick(x, box.left(), box.width(), {*edgeX});
        if (!picked)
            return result;
        const int shift = evenShift(picked->target - placeOf(box.left(), box.width(), *edgeX));
        QRect moved = box;
        if (*edgeX == BoxLine::Start)
            moved.setLeft(box.left() + shift);
        else
            moved.setWidth(box.width() + shift);
        if (moved.width() <= 0)
            return result;
        result.box = keepProportions(kind, moved, startSize);
        result.guides.vertical = guidesAfter(x, result.box.left(), result.box.width(), {*edgeX}, *picked);
        // A corner: the height followed the width.
        if (edgeY) {
            const int place = placeOf(result.box.top(), result.box.height(), *edgeY);
            if (lines.y.contains(place))
                result.guides.horizontal.push_back({*edgeY, place / 2.0, false});
        }
        return result;
    }
    const auto picked = pick(y, box.top(), box.height(), {*edgeY});
    if (!picked)
        return result;
    const int shift = evenShift(picked->target - placeOf(box.top(), box.height(), *edgeY));
    QRect moved = box;
    if (*edgeY == BoxLine::Start)
        moved.setTop(box.top() + shift);
    else
        moved.setHeight(box.height() + shift);
    if (moved.height() <= 0)
        return result;
    result.box = moved;
    result.guides.horizontal = guidesAfter(y, moved.top(), moved.height(), {*edgeY}, *picked);
    return result;
}
