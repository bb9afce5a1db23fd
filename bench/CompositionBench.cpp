// The editor with a large composition: 1,000 components (every other one a button) and
// 200 texts, on the offscreen platform. Each figure times the editor's own handling of one
// event or command, as a user would trigger it.
#include "MedianReporter.h"

#include "canvas/CanvasView.h"
#include "canvas/ComponentWidgets.h"
#include "export/SaveFlow.h"
#include "layers/ElementCommands.h"
#include "layers/LayerRow.h"
#include "layers/LayersPanel.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

constexpr int componentCount = 1000;
constexpr int textCount = 200;

std::unique_ptr<EditorFixture> editorFixture;

EditorFixture &f()
{
    return *editorFixture;
}

/// Lets the event loop run, as it does between two actions of a user.
void settle()
{
    QCoreApplication::processEvents();
}

void load()
{
    f().drop({f().texture(QStringLiteral("gui/chest.png"), {176, 166})});
    QStringList textures;
    for (int i = 0; i < 8; ++i)
        textures << f().texture(QStringLiteral("parts/part%1.png").arg(i), {16 + 2 * i, 16});
    for (int i = 1; i <= componentCount; ++i) {
        f().drop({textures[i % textures.size()]});
        if (i % 2 == 0)
            QTest::mouseClick(f().widgets().buttonKind, Qt::LeftButton);
        settle();
    }
    for (int i = 1; i <= textCount; ++i) {
        f().prompts().editAnswers << QStringLiteral("文本 %1").arg(i);
        QTest::mouseClick(f().widgets().addText, Qt::LeftButton);
        settle();
    }
}

double elapsedSeconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

/// A left press on a component's row, delivered to the row as the window system would,
/// whether or not its tab shows.
void selectRow(int index)
{
    QWidget *label = f().editor().layers().componentRow(index)->eventLabel();
    const QPointF local(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, local, label->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &press);
}

void windowResize(benchmark::State &state)
{
    int step = 0;
    for (auto _ : state) {
        const QSize size = ++step % 2 ? QSize(1100, 770) : QSize(1080, 750);
        settle();
        QElapsedTimer timer;
        timer.start();
        f().window().resize(size);
        state.SetIterationTime(elapsedSeconds(timer));
    }
}

void dragStep(benchmark::State &state)
{
    const int index = componentCount / 2;
    ComponentOverlay *overlay = f().editor().canvasView().overlay(index);
    const QPointF inside(4, 4);
    auto send = [&](QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, overlay->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    };
    send(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPointF pointer = inside + QPointF(++step % 2 ? 6 : 0, 0);
        settle();
        QElapsedTimer timer;
        timer.start();
        send(QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        state.SetIterationTime(elapsedSeconds(timer));
    }
    send(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
}

void selectFromLayerRow(benchmark::State &state)
{
    int step = 0;
    for (auto _ : state) {
        // Rows far apart in the image tab; only the rows of the tab that shows can be pressed.
        const int index = ++step % 2 ? 11 : componentCount - 9;
        settle();
        QElapsedTimer timer;
        timer.start();
        selectRow(index);
        state.SetIterationTime(elapsedSeconds(timer));
    }
}

void deleteFirstComponent(benchmark::State &state)
{
    for (auto _ : state) {
        selectRow(1);
        settle();
        QElapsedTimer timer;
        timer.start();
        f().editor().elementCommands().deleteComponent();
        state.SetIterationTime(elapsedSeconds(timer));
        selectRow(componentCount / 2); // a copy keeps the count at 1,000
        f().editor().elementCommands().copyComponent();
    }
}

void copyComponent(benchmark::State &state)
{
    for (auto _ : state) {
        selectRow(componentCount / 2);
        settle();
        QElapsedTimer timer;
        timer.start();
        f().editor().elementCommands().copyComponent();
        state.SetIterationTime(elapsedSeconds(timer));
        f().editor().elementCommands().deleteComponent(); // the copy is selected: the count stays
    }
}

/// Saves the composition; after the first save the question whether to write over the
/// files of the last save gets `answer`: Ok rewrites the same files, Cancel a new set.
void save(benchmark::State &state, Prompts::Answer answer)
{
    static int saves = 0;
    for (auto _ : state) {
        ScriptedPrompts &prompts = f().prompts();
        prompts.saveFolderAnswers << f().folder() + QStringLiteral("/out");
        prompts.encodingAnswers << EncodingChoice{ExportEncoding::Utf8, true};
        prompts.textAnswers << QStringLiteral("bench%1").arg(++saves);
        prompts.messageAnswers.clear();
        prompts.messageAnswers << answer;
        settle();
        QElapsedTimer timer;
        timer.start();
        f().editor().saveFlow().saveComposition();
        state.SetIterationTime(elapsedSeconds(timer));
    }
}

void saveNewFiles(benchmark::State &state)
{
    save(state, Prompts::Answer::Cancel);
}

void saveOverTheLastFiles(benchmark::State &state)
{
    save(state, Prompts::Answer::Ok);
}

void add(const char *name, void (*function)(benchmark::State &), int iterations, benchmark::TimeUnit unit)
{
    benchmark::RegisterBenchmark(name, function)->Iterations(iterations)->Repetitions(5)->UseManualTime()->Unit(unit);
}

double ownResidentMiB()
{
    return processTreeResidentMiB(long(getpid()));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    editorFixture = std::make_unique<EditorFixture>();
    const double startedMiB = ownResidentMiB();
    QElapsedTimer loading;
    loading.start();
    load();
    std::printf("# loaded %d components and %d texts in %.1f s\n", componentCount, textCount,
                double(loading.elapsed()) / 1000.0);
    const double loadedMiB = ownResidentMiB();

    add("composition/window_resize_relayout", windowResize, 20, benchmark::kMillisecond);
    add("composition/drag_step", dragStep, 200, benchmark::kMicrosecond);
    add("composition/select_from_layer_row", selectFromLayerRow, 20, benchmark::kMillisecond);
    add("composition/delete_component_1", deleteFirstComponent, 5, benchmark::kMillisecond);
    add("composition/copy_component", copyComponent, 5, benchmark::kMillisecond);
    add("composition/write_new_files", saveNewFiles, 1, benchmark::kMillisecond);
    add("composition/write_over_last_files", saveOverTheLastFiles, 1, benchmark::kMillisecond);

    MedianReporter reporter(std::map<std::string, std::string>{{"composition/window_resize_relayout", "< 10 ms"},
                             {"composition/drag_step", "< 1 ms"},
                             {"composition/select_from_layer_row", "< 2 ms"},
                             {"composition/delete_component_1", "< 20 ms"},
                             {"composition/copy_component", "< 5 ms"},
                             {"composition/write_new_files", "< 1 s, pause 0"},
                             {"composition/write_over_last_files", "< 1 s, pause 0"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("%-34s %10.1f MiB\n", "memory/after_start_up", startedMiB);
    std::printf("%-34s %10.1f MiB\n", "memory/with_composition", loadedMiB);
    editorFixture.reset();
    return 0;
}
