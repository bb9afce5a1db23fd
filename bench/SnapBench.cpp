// Snapping against a menu of 1,000 boxes, without widgets: collecting the lines at the
// press, then one drag step and one handle step, each pulled onto the nearest line.
#include "MedianReporter.h"

#include "edits/SnapMath.h"

#include <QRect>
#include <vector>

namespace {

constexpr int boxCount = 1000;

/// Boxes of the sizes textures come in, in rows as a menu lays them out, each row a
/// little out of line with the one above so that lines rarely repeat.
std::vector<QRect> menuBoxes()
{
    std::vector<QRect> boxes;
    boxes.reserve(boxCount);
    for (int i = 0; i < boxCount; ++i) {
        const int column = i % 40;
        const int row = i / 40;
        boxes.emplace_back(100 + column * 36 + (row % 7) * 2, 100 + row * 36 + (column % 5) * 2, 16 + 2 * (i % 8),
                           16 + 2 * (i % 3));
    }
    return boxes;
}

SnapOptions withGrid()
{
    SnapOptions options;
    options.gridUnits = 8;
    options.gridOrigin = QPoint(100, 100);
    return options;
}

/// A box that wanders over the menu, two pixels a step, as a drag does.
QRect wanderingBox(int step)
{
    return {100 + (step * 2) % 1400, 100 + (step * 6) % 900, 20, 18};
}

void collectLines(benchmark::State &state)
{
    const std::vector<QRect> boxes = menuBoxes();
    for (auto _ : state) {
        SnapLines lines = snapLinesOf(boxes);
        benchmark::DoNotOptimize(lines);
    }
}

void moveStep(benchmark::State &state)
{
    const SnapLines lines = snapLinesOf(menuBoxes());
    const SnapOptions options = withGrid();
    int step = 0;
    for (auto _ : state) {
        MoveSnap snap = snapMove(wanderingBox(++step), lines, options);
        benchmark::DoNotOptimize(snap);
    }
}

void resizeStep(benchmark::State &state)
{
    const SnapLines lines = snapLinesOf(menuBoxes());
    const SnapOptions options = withGrid();
    int step = 0;
    for (auto _ : state) {
        ResizeSnap snap = snapResize(HandleKind::RightBottom, wanderingBox(++step), QSize(20, 18), lines, options);
        benchmark::DoNotOptimize(snap);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("snap/collect_lines_1000", collectLines)->Repetitions(5)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("snap/move_step_1000", moveStep)->Repetitions(5)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("snap/resize_step_1000", resizeStep)->Repetitions(5)->Unit(benchmark::kMicrosecond);
    MedianReporter reporter(std::map<std::string, std::string>{{"snap/collect_lines_1000", "< 10 ms, once a press"},
                                                               {"snap/move_step_1000", "< 1 ms"},
                                                               {"snap/resize_step_1000", "< 1 ms"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
