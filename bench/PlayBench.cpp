// The play window over a menu of 1,000 components (every other one a button with a hover
// picture and a hover text) and 200 texts, opened from a saved set, on the offscreen
// platform: opening the window until its first paint, the picture "导出图片" draws of the
// same menu, the pointer entering and leaving a button, and an edit followed until both
// the editor and the play window are repainted.
#include "LargeSet.h"
#include "MedianReporter.h"
#include "PaintTiming.h"

#include "canvas/CanvasText.h"
#include "canvas/MenuPicture.h"
#include "canvas/PlayView.h"
#include "app/MainMenus.h"
#include "app/MainWindow.h"
#include "app/OpenFlow.h"
#include "app/PlayWindow.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QMouseEvent>
#include <memory>

namespace {

constexpr int componentCount = 1000;
constexpr int textCount = 200;
// Near the middle of the stacking order: what overlaps it is redrawn around it.
constexpr int pointedComponent = 500;

std::unique_ptr<EditorFixture> editorFixture;

EditorFixture &f()
{
    return *editorFixture;
}

PlayWindow &play()
{
    return *f().window().findChild<PlayWindow *>();
}

/// Writes the set with the save's own writer and opens it, as a user would open a large menu.
void openSet()
{
    f().editor().openFlow().load(writeLargeSet(f(), {componentCount, textCount, true}));
    untilPainted();
}

/// Counts the paints of a widget, so that a figure that claims one can show it.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void openWindow(benchmark::State &state)
{
    PaintCounter counter;
    play().view()->installEventFilter(&counter);
    for (auto _ : state) {
        counter.paints = 0;
        timeUntilPainted(state, [] { f().window().mainMenus().play->trigger(); });
        if (counter.paints == 0 || play().view()->menu().scene.components.size() != componentCount)
            state.SkipWithError("the window did not show the whole menu");
        play().close();
        untilPainted();
    }
    play().view()->removeEventFilter(&counter);
}

void exportPicture(benchmark::State &state)
{
    const MenuLook look{f().widgets().canvas->font(), canvasTextFont(), f().widgets().canvas->palette()};
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QImage picture = menuPicture(menuSceneOf(f().composition()), 2, look);
        state.SetIterationTime(elapsedSeconds(timer));
        if (picture.size() != QSize(176, 166))
            state.SkipWithError("the picture has the wrong size");
    }
}

void pointerOnAndOff(benchmark::State &state)
{
    f().window().mainMenus().play->trigger();
    untilPainted();
    PlayView &view = *play().view();
    // The first button from the middle up whose middle no later element covers.
    const PlayMenu &menu = view.menu();
    QPoint on;
    for (int i = pointedComponent - 1; i < componentCount && on.isNull(); ++i) {
        const QPoint middle = menu.scene.components[std::size_t(i)].rect.center();
        const PlayTarget target = playTargetAt(menu, middle);
        if (target == PlayTarget{PlayTarget::Kind::Component, i} && target.isButton(menu))
            on = view.fromMenu(middle);
    }
    bool onButton = false;
    for (auto _ : state) {
        onButton = !onButton;
        const QPoint at = onButton ? on : QPoint(2, 2);
        timeUntilPainted(state, [&] {
            QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &move);
        });
        if ((view.hoveredButton() >= 0) != onButton)
            state.SkipWithError("the pointer did not reach the button");
    }
    play().close();
}

void editFollowed(benchmark::State &state)
{
    f().window().mainMenus().play->trigger();
    untilPainted();
    const QRect rect = f().composition().component(pointedComponent).rect;
    bool moved = false;
    for (auto _ : state) {
        moved = !moved;
        timeUntilPainted(state, [&] {
            f().composition().setComponentRect(pointedComponent, moved ? rect.translated(2, 0) : rect);
        });
    }
    play().close();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    editorFixture = std::make_unique<EditorFixture>();
    openSet();

    const auto timed = [](const char *name, auto function, int iterations) {
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(iterations)
            ->Repetitions(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    timed("play/open_1000_components", openWindow, 1);
    timed("play/export_picture_1000", exportPicture, 1);
    timed("play/pointer_on_off_button", pointerOnAndOff, 20);
    timed("play/edit_followed", editFollowed, 20);
    MedianReporter reporter(std::map<std::string, std::string>{{"play/open_1000_components", "< 100 ms"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    editorFixture.reset();
    return 0;
}
