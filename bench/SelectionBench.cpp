// Selecting and arranging many elements: 1,000 components in a grid on the Canvas, a
// selection rectangle over half of them, then aligning and distributing those 500, each
// timed from the user's action until the window has been repainted (offscreen).
#include "MedianReporter.h"
#include "PaintTiming.h"

#include "document/EditHistory.h"
#include "app/MainMenus.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QUndoStack>
#include <memory>

namespace {

constexpr int componentCount = 1000;
// A grid of 40 × 25 boxes of 12 pixels, 16 apart; the rectangle takes its left 20 columns.
constexpr int gridColumns = 40;
constexpr int gridStep = 16;
constexpr int boxSize = 12;
const QPoint gridOrigin(20, 20);
const QRect halfTheGrid(gridOrigin - QPoint(4, 4), QSize(20 * gridStep, 25 * gridStep));

std::unique_ptr<EditorFixture> editorFixture;

EditorFixture &f()
{
    return *editorFixture;
}


/// One component dropped, then copies of it added through the document, as opening a
/// saved set adds them.
void loadGrid()
{
    f().drop({f().texture(QStringLiteral("gui/chest.png"), {176, 166})});
    f().drop({f().texture(QStringLiteral("parts/part.png"), {boxSize, boxSize})});
    Composition &composition = f().composition();
    composition.setComponentRect(1, QRect(gridOrigin, QSize(boxSize, boxSize)));
    for (int i = 1; i < componentCount; ++i) {
        ComponentRecord record = composition.component(1);
        record.rect.moveTo(gridOrigin + QPoint(gridStep * (i % gridColumns), gridStep * (i / gridColumns)));
        composition.addComponent(std::move(record));
    }
    untilPainted();
}

void sendToCanvas(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *canvas = f().widgets().canvas;
    QMouseEvent event(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

/// Draws the selection rectangle over `band` on the empty Canvas.
void drawBand(const QRect &band)
{
    sendToCanvas(QEvent::MouseButtonPress, band.topLeft(), Qt::LeftButton, Qt::LeftButton);
    sendToCanvas(QEvent::MouseMove, band.center(), Qt::NoButton, Qt::LeftButton);
    sendToCanvas(QEvent::MouseMove, band.bottomRight(), Qt::NoButton, Qt::LeftButton);
    sendToCanvas(QEvent::MouseButtonRelease, band.bottomRight(), Qt::LeftButton, Qt::NoButton);
}



void rubberBand(benchmark::State &state)
{
    for (auto _ : state) {
        // Nothing selected before each rectangle, as after a click on the empty Canvas.
        sendToCanvas(QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
        sendToCanvas(QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
        timeUntilPainted(state, [] { drawBand(halfTheGrid); });
    }
    if (f().editor().selection().members.size() != componentCount / 2)
        state.SkipWithError("the rectangle did not select half the grid");
}

/// Times an item of the 排列 menu on the 500 selected, undone between runs.
void arrange(benchmark::State &state, QAction *MainMenus::*item)
{
    drawBand(halfTheGrid);
    QAction *action = f().window().mainMenus().*item;
    QUndoStack &stack = f().editor().history().stack();
    for (auto _ : state) {
        timeUntilPainted(state, [action] { action->trigger(); });
        if (!stack.canUndo()) {
            state.SkipWithError("the item changed nothing");
            break;
        }
        stack.undo();
    }
}

void alignLeft(benchmark::State &state)
{
    arrange(state, &MainMenus::alignLeft);
}

void distributeHorizontally(benchmark::State &state)
{
    arrange(state, &MainMenus::distributeHorizontally);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    editorFixture = std::make_unique<EditorFixture>();
    loadGrid();

    for (const auto &[name, function] : {std::pair{"selection/rubber_band_500_of_1000", rubberBand},
                                         std::pair{"selection/align_left_500", alignLeft},
                                         std::pair{"selection/distribute_horizontally_500", distributeHorizontally}}) {
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(10)
            ->Repetitions(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    MedianReporter reporter(std::map<std::string, std::string>{{"selection/rubber_band_500_of_1000", "< 16 ms"},
                                                               {"selection/align_left_500", "< 16 ms"},
                                                               {"selection/distribute_horizontally_500", "< 16 ms"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    editorFixture.reset();
    benchmark::Shutdown();
    return 0;
}
