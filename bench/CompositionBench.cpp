// The editor with a large composition: 1,000 components (every other one a button) and
// 200 texts, spread over the Canvas as a user would place them, then the same grown to
// 16,000 components through the document, on the offscreen platform. Each figure times one event or command as a user
// triggers it, until the window has been repainted: what the user waits for. Among them
// the undo and redo of one move of every element (all selected, one of them dragged), and
// the drag frames, where the pointer stays where the user's would and every frame moves.
#include "MedianReporter.h"
#include "PaintTiming.h"

#include "document/DocumentState.h"
#include "document/EditHistory.h"
#include "canvas/CanvasText.h"
#include "canvas/CanvasView.h"
#include "canvas/CanvasZoom.h"
#include "canvas/ElementLayer.h"
#include "canvas/MenuPicture.h"
#include "canvas/Snapping.h"
#include "panels/ElementCommands.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "app/MainMenus.h"
#include "app/SaveFlow.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <cstring>
#include <memory>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int smallCount = 1000;
constexpr int textCount = 200;
// Places on the Canvas, in configuration units from the background's corner: a grid of
// 40 × 25 cells 16 pixels apart that fills most of the Canvas at the starting size. Beyond
// 1,000 components the grid starts over, so the cells stack up.
constexpr int gridColumns = 40;
constexpr int gridCells = 1000;
constexpr int gridLeft = -120;
constexpr int gridTop = -130;
constexpr int gridStep = 8;
// Texts go below the components: 10 columns 64 pixels apart, 20 rows 14 pixels apart.
constexpr int textColumns = 10;
constexpr int textLeft = -120;
constexpr int textTop = 80;
constexpr int textColumnStep = 32;
constexpr int textRowStep = 7;

std::unique_ptr<EditorFixture> editorFixture;
QStringList partTextures;
int componentCount = 0;

EditorFixture &f()
{
    return *editorFixture;
}

/// Lets the event loop run, as it does between two actions of a user.
void settle()
{
    QCoreApplication::processEvents();
}


/// Drops a component and places it in its cell of the grid by typing its place into the
/// property boxes; every other one becomes a button.
void addComponent()
{
    const int index = ++componentCount;
    f().drop({partTextures[index % partTextures.size()]});
    const int cell = (index - 1) % gridCells;
    const MainWindowWidgets &w = f().widgets();
    f().enter(w.component.x, QString::number(gridLeft + gridStep * (cell % gridColumns)));
    f().enter(w.component.y, QString::number(gridTop + gridStep * (cell / gridColumns)));
    if (index % 2 == 0)
        QTest::mouseClick(w.buttonKind, Qt::LeftButton);
    settle();
}

void loadFirst()
{
    f().drop({f().texture(QStringLiteral("gui/chest.png"), {176, 166})});
    for (int i = 0; i < 8; ++i)
        partTextures << f().texture(QStringLiteral("parts/part%1.png").arg(i), {16 + 2 * i, 16});
    while (componentCount < smallCount)
        addComponent();
    const MainWindowWidgets &w = f().widgets();
    for (int i = 1; i <= textCount; ++i) {
        f().prompts().editAnswers << QStringLiteral("文本 %1").arg(i);
        QTest::mouseClick(w.addText, Qt::LeftButton);
        const int cell = i - 1;
        f().enter(w.component.x, QString::number(textLeft + textColumnStep * (cell % textColumns)));
        f().enter(w.component.y, QString::number(textTop + textRowStep * (cell / textColumns)));
        settle();
    }
}



/// Times `action` with `first` and `second` in turn, as a user going back and forth.
template <class Value, class Action>
void timeAlternately(benchmark::State &state, Value first, Value second, Action action)
{
    bool atFirst = false;
    for (auto _ : state) {
        atFirst = !atFirst;
        const Value value = atFirst ? first : second;
        timeUntilPainted(state, [&] { action(value); });
    }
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

ElementLayer &elementLayer()
{
    return f().editor().canvasView().elementLayer();
}

/// Where on the screen a point `local` from a component's corner lies.
QPoint onScreen(int index, QPoint local)
{
    const QRect shown = f().editor().canvasView().shownRect(ElementRef::component(index));
    return elementLayer().mapToGlobal(shown.topLeft() + local);
}

/// Sends a mouse event with the pointer at `global` on the screen to the Canvas's
/// elements, where the pressed component holds the pointer until the release.
void sendToGrabbingOverlay(int index, QEvent::Type type, QPoint global, Qt::MouseButton button,
                           Qt::MouseButtons buttons)
{
    ElementLayer &layer = elementLayer();
    if (type == QEvent::MouseButtonPress)
        layer.sendNextPressTo(ElementRef::component(index));
    QMouseEvent event(type, QPointF(layer.mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&layer, &event);
}

/// Sends a mouse event at `local` from a component's corner to the Canvas's elements; a
/// press goes to that component even where others lie over it.
void sendToOverlay(int index, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    sendToGrabbingOverlay(index, type, onScreen(index, local.toPoint()), button, buttons);
}

/// A left click on a component on the Canvas.
void clickOnCanvas(int index)
{
    sendToOverlay(index, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    sendToOverlay(index, QEvent::MouseButtonRelease, {4, 4}, Qt::LeftButton, Qt::NoButton);
}

/// Drags a component by `dx` pixels: one move command.
void dragBy(int index, int dx)
{
    sendToOverlay(index, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    sendToOverlay(index, QEvent::MouseMove, {4.0 + dx, 4}, Qt::NoButton, Qt::LeftButton);
    sendToOverlay(index, QEvent::MouseButtonRelease, {4.0 + dx, 4}, Qt::LeftButton, Qt::NoButton);
}

QUndoStack &undoStack()
{
    return f().editor().history().stack();
}

void windowResize(benchmark::State &state)
{
    const int commands = undoStack().count();
    const int index = undoStack().index();
    timeAlternately(state, QSize(1100, 770), QSize(1080, 750),
                    [](QSize size) { f().window().resizeOuter(size); });
    // A resize is a view matter: nothing to undo.
    if (undoStack().count() != commands || undoStack().index() != index)
        state.SkipWithError("a window resize pushed an undo command");
}

/// Zooming in to 400 % and out to 100 % in turn, from the menu: every element placed and
/// magnified again and the window repainted.
void zoomChange(benchmark::State &state)
{
    timeAlternately(state, 4, 1, [](int factor) { f().editor().zoom().zoomTo(factor); });
}

/// Presses on a component, moves the pointer back and forth by `stride` pixels and
/// releases it where it was pressed, timing each move until repainted. Each move has to
/// shift the dragged component, else the figure would time moves that do nothing.
void timeDragSteps(benchmark::State &state, int index, int stride, int companion = 0)
{
    const QPoint press = onScreen(index, QPoint(4, 4));
    sendToGrabbingOverlay(index, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    const Composition &composition = f().composition();
    int step = 0;
    int still = 0;
    for (auto _ : state) {
        const QPoint pointer = press + QPoint(++step % 2 ? stride : 0, 0);
        const QRect before = composition.component(index).rect;
        const QRect companionBefore = companion ? composition.component(companion).rect : QRect();
        timeUntilPainted(state, [&] {
            sendToGrabbingOverlay(index, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        });
        if (composition.component(index).rect == before
            || (companion && composition.component(companion).rect == companionBefore))
            ++still;
    }
    sendToGrabbingOverlay(index, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    if (still)
        state.SkipWithError((std::to_string(still) + " drag steps moved nothing").c_str());
}

/// Mouse moves on a dragged component, with snapping on or off; the press that collects
/// the lines to snap to is outside the timing.
void timeDragSteps(benchmark::State &state, bool snapping)
{
    Snapping &snap = f().editor().snapping();
    const bool wasSnapping = snap.enabled();
    snap.setEnabled(snapping);
    const int commands = undoStack().index();
    timeDragSteps(state, componentCount / 2, 6);
    // Released where it was pressed, the drag normally records nothing; if it did, it goes.
    if (undoStack().index() > commands)
        undoStack().undo();
    snap.setEnabled(wasSnapping);
}

void dragStep(benchmark::State &state)
{
    timeDragSteps(state, false);
}

void dragStepSnapping(benchmark::State &state)
{
    timeDragSteps(state, true);
}

void selectAll()
{
    f().window().mainMenus().selectAll->trigger();
    settle();
}

/// A click on a member that moves nothing leaves it selected alone.
void selectOne()
{
    clickOnCanvas(componentCount / 2);
    settle();
}

/// One frame of dragging every element: all selected, one member under the pointer, the
/// first component following it.
void dragFrameAllSelected(benchmark::State &state)
{
    selectAll();
    const int commands = undoStack().index();
    timeDragSteps(state, componentCount / 2, 6, 1);
    if (undoStack().index() > commands)
        undoStack().undo();
    selectOne();
}

/// A click on the empty Canvas, which selects nothing.
void clickEmptyCanvas()
{
    QWidget *canvas = f().widgets().canvas;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF local(2, 2);
        QMouseEvent click(type, local, canvas->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &click);
    }
}

/// 编辑 › 全选 with one component selected: every element becomes a member.
void selectAllFromOne(benchmark::State &state)
{
    for (auto _ : state) {
        selectOne();
        timeUntilPainted(state, [] { f().window().mainMenus().selectAll->trigger(); });
    }
    selectOne();
}

/// A click on the empty Canvas with every element selected.
void clearSelection(benchmark::State &state)
{
    for (auto _ : state) {
        selectAll();
        timeUntilPainted(state, clickEmptyCanvas);
    }
    selectOne();
}

void selectFromLayerRow(benchmark::State &state)
{
    // Rows far apart in the image tab.
    timeAlternately(state, 11, componentCount - 9, selectRow);
}

// Odd components are images, even ones buttons: each step selects the other kind.
void selectOtherKindFromLayerRow(benchmark::State &state)
{
    timeAlternately(state, 11, componentCount - 10, selectRow);
}

/// A click on the layer tab strip, to the button tab and back: the layers panel alone.
void switchLayerTab(benchmark::State &state)
{
    QTabBar *tabs = f().widgets().layerTabs;
    timeAlternately(state, int(ButtonTab), int(ImageTab),
                    [tabs](int tab) { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center()); });
}

void selectOtherKindOnCanvas(benchmark::State &state)
{
    timeAlternately(state, 21, componentCount - 20, clickOnCanvas);
}

void dropComponent(benchmark::State &state)
{
    for (auto _ : state) {
        timeUntilPainted(state, [&] { f().drop({partTextures[0]}); });
        undoStack().undo(); // the count stays
    }
}

void deleteFirstComponent(benchmark::State &state)
{
    for (auto _ : state) {
        selectRow(1);
        timeUntilPainted(state, [&] { f().editor().elementCommands().deleteComponent(); });
        undoStack().undo();
    }
}

/// Every component and text selected and deleted, with one log line each; undone untimed.
void deleteAllSelected(benchmark::State &state)
{
    for (auto _ : state) {
        selectAll();
        timeUntilPainted(state, [&] { f().editor().elementCommands().deleteComponent(); });
        undoStack().undo();
        settle();
    }
    selectOne();
}

/// Everything selected, then a new document: every element goes. It empties the
/// composition, so it runs last.
void newDocumentAllSelected(benchmark::State &state)
{
    for (auto _ : state) {
        selectAll();
        timeUntilPainted(state, [&] { f().editor().resetDocument(); });
    }
}

/// Every component selected and copied (Ctrl+D); the copy is undone untimed.
void duplicateAllSelected(benchmark::State &state)
{
    for (auto _ : state) {
        selectAll();
        timeUntilPainted(state, [&] { f().editor().elementCommands().copyComponent(); });
        undoStack().undo();
        settle();
    }
    selectOne();
}

void undoDuplicateAllSelected(benchmark::State &state)
{
    for (auto _ : state) {
        selectAll();
        f().editor().elementCommands().copyComponent();
        settle();
        timeUntilPainted(state, [&] { undoStack().undo(); });
    }
    selectOne();
}

void copyComponent(benchmark::State &state)
{
    for (auto _ : state) {
        selectRow(componentCount / 2);
        timeUntilPainted(state, [&] { f().editor().elementCommands().copyComponent(); });
        undoStack().undo();
    }
}

/// Drags a component and checks that the drag was recorded.
bool recordMove(benchmark::State &state)
{
    const int before = undoStack().index();
    dragBy(componentCount / 2, 6);
    if (undoStack().index() == before + 1)
        return true;
    state.SkipWithError("the drag recorded no command");
    return false;
}

void undoMove(benchmark::State &state)
{
    const bool recorded = recordMove(state);
    for (auto _ : state) {
        timeUntilPainted(state, [&] { undoStack().undo(); });
        undoStack().redo();
    }
    if (recorded)
        undoStack().undo();
}

void redoMove(benchmark::State &state)
{
    const bool recorded = recordMove(state);
    for (auto _ : state) {
        undoStack().undo();
        timeUntilPainted(state, [&] { undoStack().redo(); });
    }
    if (recorded)
        undoStack().undo();
}

/// Selects every element and drags one of them by six pixels: one command that moves
/// them all, checked to have moved the first and the last component too.
bool recordMoveOfAll(benchmark::State &state)
{
    selectAll();
    const Composition &composition = f().composition();
    const QRect first = composition.component(1).rect;
    const QRect last = composition.component(componentCount).rect;
    const int before = undoStack().index();
    const int index = componentCount / 2;
    const QPoint press = onScreen(index, QPoint(4, 4));
    sendToGrabbingOverlay(index, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    sendToGrabbingOverlay(index, QEvent::MouseMove, press + QPoint(6, 0), Qt::NoButton, Qt::LeftButton);
    sendToGrabbingOverlay(index, QEvent::MouseButtonRelease, press + QPoint(6, 0), Qt::LeftButton, Qt::NoButton);
    settle();
    if (undoStack().index() == before + 1 && composition.component(1).rect != first
        && composition.component(componentCount).rect != last)
        return true;
    state.SkipWithError("the drag of every element did not move them all in one command");
    return false;
}

void undoMoveOfAll(benchmark::State &state)
{
    const bool recorded = recordMoveOfAll(state);
    for (auto _ : state) {
        timeUntilPainted(state, [&] { undoStack().undo(); });
        undoStack().redo();
    }
    if (recorded)
        undoStack().undo();
    selectOne();
}

void redoMoveOfAll(benchmark::State &state)
{
    const bool recorded = recordMoveOfAll(state);
    for (auto _ : state) {
        undoStack().undo();
        timeUntilPainted(state, [&] { undoStack().redo(); });
    }
    if (recorded)
        undoStack().undo();
    selectOne();
}

void undoDeleteFirstComponent(benchmark::State &state)
{
    for (auto _ : state) {
        selectRow(1);
        f().editor().elementCommands().deleteComponent();
        timeUntilPainted(state, [&] { undoStack().undo(); });
    }
}

/// What an edit costs the history alone: the document taken before and after, and the
/// records that differ.
void recordEdit(benchmark::State &state)
{
    const Composition &composition = f().composition();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const DocumentState before = captureState(composition, {});
        const DocumentChange change = changeBetween(before, captureState(composition, {}));
        benchmark::DoNotOptimize(change.isEmpty());
        state.SetIterationTime(elapsedSeconds(timer));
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

/// A picture of the whole menu at the Canvas's 100 % scale, as 文件 › 导出图片… draws it.
void menuPictureOfAll(benchmark::State &state)
{
    const MenuLook look{f().widgets().canvas->font(), canvasTextFont(), f().widgets().canvas->palette()};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const QImage picture = menuPicture(menuSceneOf(f().composition()), 2, look);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

std::string prefix = "composition/";

void add(const char *name, void (*function)(benchmark::State &), int iterations, benchmark::TimeUnit unit)
{
    benchmark::RegisterBenchmark((prefix + name).c_str(), function)
        ->Iterations(iterations)
        ->Repetitions(5)
        ->UseManualTime()
        ->Unit(unit);
}

/// The figures that grow with the number of components.
void addScalingFigures()
{
    add("window_resize_repainted", windowResize, 20, benchmark::kMillisecond);
    add("zoom_change", zoomChange, 20, benchmark::kMillisecond);
    add("drag_step", dragStep, 200, benchmark::kMillisecond);
    add("drag_step_snapping", dragStepSnapping, 200, benchmark::kMillisecond);
    add("select_from_layer_row", selectFromLayerRow, 20, benchmark::kMillisecond);
    add("select_other_kind_from_layer_row", selectOtherKindFromLayerRow, 20, benchmark::kMillisecond);
    add("select_other_kind_on_canvas", selectOtherKindOnCanvas, 20, benchmark::kMillisecond);
    add("switch_layer_tab", switchLayerTab, 20, benchmark::kMillisecond);
    add("drop_component", dropComponent, 10, benchmark::kMillisecond);
    add("delete_component_1", deleteFirstComponent, 5, benchmark::kMillisecond);
    add("copy_component", copyComponent, 5, benchmark::kMillisecond);
    add("undo_move", undoMove, 10, benchmark::kMillisecond);
    add("redo_move", redoMove, 10, benchmark::kMillisecond);
    add("undo_delete_component_1", undoDeleteFirstComponent, 5, benchmark::kMillisecond);
    add("drag_frame_all_selected", dragFrameAllSelected, 10, benchmark::kMillisecond);
    add("select_all", selectAllFromOne, 10, benchmark::kMillisecond);
    add("clear_selection", clearSelection, 10, benchmark::kMillisecond);
    add("undo_move_of_all", undoMoveOfAll, 3, benchmark::kMillisecond);
    add("delete_all_selected", deleteAllSelected, 1, benchmark::kMillisecond);
    add("duplicate_all_selected", duplicateAllSelected, 1, benchmark::kMillisecond);
    add("undo_duplicate_all_selected", undoDuplicateAllSelected, 1, benchmark::kMillisecond);
    add("redo_move_of_all", redoMoveOfAll, 3, benchmark::kMillisecond);
    add("record_edit", recordEdit, 20, benchmark::kMillisecond);
    add("menu_picture", menuPictureOfAll, 5, benchmark::kMillisecond);
}

std::map<std::string, std::string> goals()
{
    std::map<std::string, std::string> goals;
    for (const char *size : {"composition/", "composition_16000/"}) {
        const std::string p = size;
        goals[p + "select_other_kind_from_layer_row"] = "< 2 ms";
        goals[p + "select_other_kind_on_canvas"] = "< 2 ms";
        goals[p + "switch_layer_tab"] = "< 2 ms";
    }
    goals["composition/select_all"] = "< 8 ms";
    goals["composition/clear_selection"] = "< 8 ms";
    goals["composition_16000/select_all"] = "< 16 ms";
    goals["composition_16000/clear_selection"] = "< 16 ms";
    goals["composition_16000/window_resize_repainted"] = "< 16 ms";
    goals["composition_16000/zoom_change"] = "< 16 ms";
    goals["composition_16000/drag_step"] = "< 8 ms";
    goals["composition_16000/drag_frame_all_selected"] = "< 16 ms";
    goals["composition/window_resize_repainted"] = "< 16 ms";
    goals["composition/zoom_change"] = "< 16 ms";
    goals["composition/drag_step"] = "< 1 ms";
    goals["composition/drag_step_snapping"] = "< 1 ms";
    goals["composition/select_from_layer_row"] = "< 2 ms";
    goals["composition/drop_component"] = "< 5 ms";
    goals["composition/delete_component_1"] = "< 20 ms";
    goals["composition/copy_component"] = "< 5 ms";
    goals["composition/undo_move"] = "< 16 ms";
    goals["composition/redo_move"] = "< 16 ms";
    goals["composition/undo_delete_component_1"] = "< 20 ms";
    goals["composition/drag_frame_all_selected"] = "< 16 ms";
    goals["composition/write_new_files"] = "< 1 s, pause 0";
    goals["composition/write_over_last_files"] = "< 1 s, pause 0";
    goals["composition_16000/write_over_last_files"] = "< 1 s, pause 0";
    goals["save/100_components_default_pause"] = "about 5 s, 50 ms a component";
    return goals;
}

double ownResidentMiB()
{
    return processTreeResidentMiB(long(getpid()));
}

double heapMiB()
{
    return double(mallinfo2().uordblks) / 1048576.0;
}

/// Records `count` separate move commands, each a typed x of another component, and
/// gives the heap they hold: in use with them less in use once they are gone.
double historyMiB(int count)
{
    QUndoStack &stack = undoStack();
    stack.clear();
    QLineEdit *x = f().widgets().component.x;
    for (int i = 1; i <= count; ++i) {
        selectRow(i);
        f().enter(x, QString::number(gridLeft + gridStep * ((i - 1) % gridColumns) + 2));
        settle();
    }
    untilPainted();
    const double withCommands = heapMiB();
    if (stack.count() != count)
        std::printf("# expected %d commands, the stack holds %d\n", count, stack.count());
    // Taken back one by one, then dropped: the document is as loaded again.
    while (stack.canUndo())
        stack.undo();
    stack.clear();
    untilPainted();
    return withCommands - heapMiB();
}

/// Adds components through the document, as opening a saved set would: each one as the
/// drops made the one in its grid cell, with a picture of its own.
void growTo(int count)
{
    Composition &composition = f().composition();
    while (componentCount < count) {
        ComponentRecord record = composition.component((componentCount % smallCount) + 1);
        record.picture = record.picture.copy();
        composition.addComponent(std::move(record));
        if (++componentCount % 100 == 0)
            settle();
    }
    untilPainted();
}

/// A save as users get it: 100 components, the default pause before each one.
void saveWithTheDefaultPause(benchmark::State &state)
{
    EditorFixture small([](EditorOptions &options) { options.savePauseMilliseconds = SaveFlowSettings().pauseMilliseconds; });
    small.drop({small.texture(QStringLiteral("gui/chest.png"), {176, 166})});
    const QString part = small.texture(QStringLiteral("parts/part.png"), {16, 16});
    for (int i = 0; i < 100; ++i)
        small.drop({part});
    for (auto _ : state) {
        ScriptedPrompts &prompts = small.prompts();
        prompts.saveFolderAnswers << small.folder() + QStringLiteral("/out");
        prompts.encodingAnswers << EncodingChoice{ExportEncoding::Utf8, true};
        prompts.textAnswers << QStringLiteral("paused");
        settle();
        QElapsedTimer timer;
        timer.start();
        small.editor().saveFlow().saveComposition();
        state.SetIterationTime(elapsedSeconds(timer));
    }
}

/// `--large=N` sets the second composition's count; 0 leaves it out.
int takeLargeCount(int &argc, char **argv)
{
    int large = 16000;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--large=", 8) != 0)
            continue;
        large = std::atoi(argv[i] + 8);
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        break;
    }
    return large;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int largeCount = takeLargeCount(argc, argv);
    benchmark::Initialize(&argc, argv);

    editorFixture = std::make_unique<EditorFixture>();
    // The tests' check for unrecorded changes takes the whole document at every edit,
    // undo and redo: a cost users never pay.
    f().reportUnrecordedChanges({});
    const double startedMiB = ownResidentMiB();
    QElapsedTimer loading;
    loading.start();
    loadFirst();
    std::printf("# loaded %d components and %d texts in %.1f s\n", smallCount, textCount,
                double(loading.elapsed()) / 1000.0);
    undoStack().clear();
    const double loadedMiB = ownResidentMiB();
    const double commandsMiB = historyMiB(1000);

    MedianReporter reporter(goals());
    addScalingFigures();
    add("write_new_files", saveNewFiles, 1, benchmark::kMillisecond);
    add("write_over_last_files", saveOverTheLastFiles, 1, benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("%-34s %10.1f MiB\n", "memory/after_start_up", startedMiB);
    std::printf("%-34s %10.1f MiB\n", "memory/with_composition", loadedMiB);
    std::printf("%-34s %10.1f MiB   (goal: < 20 MiB)\n", "memory/1000_undo_commands_heap", commandsMiB);

    if (largeCount > componentCount) {
        loading.restart();
        growTo(largeCount);
        std::printf("# grew to %d components in %.1f s\n", componentCount, double(loading.elapsed()) / 1000.0);
        benchmark::ClearRegisteredBenchmarks();
        prefix = "composition_" + std::to_string(largeCount) + "/";
        addScalingFigures();
        add("write_new_files", saveNewFiles, 1, benchmark::kMillisecond);
        add("write_over_last_files", saveOverTheLastFiles, 1, benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("%-34s %10.1f MiB\n", ("memory/with_" + std::to_string(largeCount)).c_str(), ownResidentMiB());
        benchmark::ClearRegisteredBenchmarks();
        benchmark::RegisterBenchmark((prefix + "new_document_all_selected").c_str(), newDocumentAllSelected)
            ->Iterations(1)
            ->Repetitions(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    editorFixture.reset();

    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("save/100_components_default_pause", saveWithTheDefaultPause)
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
