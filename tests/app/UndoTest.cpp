/*
 * Checks the editor's undo history by scripting the window through the Menu fixture. select() sets
 * what an edit works on, and perform() runs one edit chosen by name. document() and
 * shownSelection() turn the model and the widgets into string lists, so a failed QCOMPARE prints
 * the difference. The main test performs each edit, then undoes, redoes and undoes again,
 * comparing those lists and checking every view against the model after each step. Further tests
 * cover merged keyboard nudges, gestures that change nothing, save records that outlive undo, and
 * the Edit menu's actions and keys.
 */
#include "UndoTest.h"

#include "document/EditHistory.h"
#include "io/SavedContent.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "panels/ClickActionDialog.h"
#include "panels/ElementCommands.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextRow.h"
#include "app/SaveFlow.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

/// The background with three components (the second a named button with a hover text)
/// and two texts; the first component is selected.
struct Menu : CanvasFixture
{
    Menu()
    {
        // The two drops join the component the fixture already has, which gives the three
        // components that later checks count.
        drop({texture(QStringLiteral("parts/b.png"), {24, 12}, Qt::blue)});
        drop({texture(QStringLiteral("parts/c.png"), {16, 16}, Qt::green)});
        // Component 2 is selected before the kind, name and hover-text edits, so all three land on
        // it and it becomes the button that a "button" selection picks.
        selectRow(2);
        QTest::mouseClick(widgets().buttonKind, Qt::LeftButton);
        enter(widgets().component.name, QStringLiteral("开始"));
        // The answer is queued before the click that asks for it, because the scripted prompts
        // answer from this list.
        prompts().editAnswers << QStringLiteral("&a悬浮\r\n第二行");
        QTest::mouseClick(widgets().hoverText, Qt::LeftButton);
        addText(QStringLiteral("标题"));
        addText(QStringLiteral("说明"));
        // This file is only written, never dropped; the typed path edits below name it.
        texture(QStringLiteral("parts/other.png"), {30, 8}, Qt::red);
        // Back to component 1, the target of every row of the edit table whose selection column is
        // empty.
        selectRow(1);
    }

    void selectRow(int index)
    {
        // A press alone selects; no release follows.
        QTest::mousePress(editor().layers().componentRow(index)->eventLabel(), Qt::LeftButton);
    }
    void selectText(int id) { editor().layers().selectText(id); }
    QUndoStack &stack() { return editor().history().stack(); }

    /// Everything an undo must bring back, as text that a failed comparison shows.
    QStringList document()
    {
        Composition &c = composition();
        // Every rectangle is listed relative to the background's top-left corner, so moving the
        // whole layout, as a window resize does, leaves the snapshot unchanged: a component at
        // (120, 80) over a background at (100, 60) is listed at 20,20.
        const QPoint origin = c.backgroundRect().topLeft();
        const GuiValues &gui = c.guiValues();
        // A picture is listed by its cacheKey, so an undo that puts back a different picture, even
        // one of equal size, changes the line.
        QStringList lines{QStringLiteral("gui %1|%2|%3|%4|%5").arg(gui.path, gui.x, gui.y, gui.width, gui.height),
                          QStringLiteral("background %1x%2 set %3 picture %4")
                              .arg(c.backgroundRect().width())
                              .arg(c.backgroundRect().height())
                              .arg(c.background().set)
                              .arg(c.background().picture.cacheKey())};
        // Components are numbered from 1 to componentCount; verifyViews walks them in the same
        // order.
        for (int i = 1; i <= c.componentCount(); ++i) {
            const ComponentRecord &record = c.component(i);
            // The tab and the position within it are both part of what undo must restore.
            const RowPlace row = c.rowPlace(i);
            const QRect rect = record.rect.translated(-origin);
            lines << QStringLiteral("component %1 #%2 %3 [%4,%5 %6x%7] picture %8 row %9:%10 %11")
                         .arg(i)
                         .arg(record.identity)
                         .arg(record.bag.text())
                         .arg(rect.x())
                         .arg(rect.y())
                         .arg(rect.width())
                         .arg(rect.height())
                         .arg(record.picture.cacheKey())
                         .arg(row.tab)
                         .arg(row.position)
                         .arg(record.rowTitle);
        }
        for (int id = 1; id <= c.textCount(); ++id) {
            const TextRecord &record = c.text(id);
            const QRect rect = record.rect.translated(-origin);
            // The two-argument arg fills %3 with the bag text and %4 with the caption in one call.
            lines << QStringLiteral("text %1 #%2 %3 %4 [%5,%6 %7x%8]")
                         .arg(id)
                         .arg(record.identity)
                         .arg(record.bag.text(), record.caption)
                         .arg(rect.x())
                         .arg(rect.y())
                         .arg(rect.width())
                         .arg(rect.height());
        }
        const Selection &s = editor().selection();
        // The selection is part of the snapshot because undo and redo bring back the selection of
        // their step. The enum members are cast to int so they print as numbers.
        lines << QStringLiteral("selection %1 %2 %3 %4").arg(int(s.element.kind)).arg(s.element.index).arg(int(s.kind)).arg(s.text);
        // savedContent renders what a save would write, together with the GUI settings texts the
        // save flow holds, so any change that reaches the output also shows here.
        lines << QStringLiteral("saved ") + savedContent(c, editor().saveFlow().guiSettingsTexts());
        return lines;
    }

    /// The Canvas, the rows, the tabs and the boxes show the document.
    void verifyViews()
    {
        Composition &c = composition();
        CanvasView &view = editor().canvasView();
        LayersPanel &layers = editor().layers();
        const MainWindowWidgets &w = widgets();
        for (int i = 1; i <= c.componentCount(); ++i) {
            const ComponentRecord &record = c.component(i);
            // Each component must show on the Canvas at its index and with the model's rectangle.
            // Its caption is the name only for a button, whose bag type is bt.
            QCOMPARE(view.shownIndex(ElementRef::Kind::Component, record.identity), i);
            QCOMPARE(view.shownRect(ElementRef::component(i)), record.rect);
            const bool button = bagGet(record.bag, u"type") == QStringLiteral("bt");
            QCOMPARE(view.caption(i), button ? bagGet(record.bag, u"name") : QString());
            LayerRow *row = layers.componentRow(i);
            const RowPlace place = c.rowPlace(i);
            QCOMPARE(row->componentIndex(), i);
            // Buttons belong in the button tab and images in the image tab, so a row left under
            // the other tab's list after an undone kind change fails here.
            QCOMPARE(place.tab, button ? int(ButtonTab) : int(ImageTab));
            QCOMPARE(row->parentWidget(), static_cast<QWidget *>(w.layerLists[place.tab]));
            QCOMPARE(row->tabPosition(), place.position);
            // Positions count from 1, hence the - 1 when indexing tabRows.
            QCOMPARE(layers.tabRows(LayerTab(place.tab)).at(place.position - 1), row);
            QCOMPARE(row->nameLabel()->text(), record.rowTitle);
        }
        // One place past the last component must show nothing, which catches a view left behind
        // after an undone drop or copy.
        QVERIFY(view.shownRect(ElementRef::component(c.componentCount() + 1)).isNull());
        // The rows of the two tabs together must match the count, so no stale row can survive in
        // either tab.
        QCOMPARE(layers.rowCount(ImageTab) + layers.rowCount(ButtonTab), c.componentCount());
        for (int id = 1; id <= c.textCount(); ++id) {
            QCOMPARE(view.shownIndex(ElementRef::Kind::Text, c.text(id).identity), id);
            QCOMPARE(view.shownRect(ElementRef::text(id)), c.text(id).rect);
            QCOMPARE(layers.textRow(id)->textId(), id);
        }
        QVERIFY(view.shownRect(ElementRef::text(c.textCount() + 1)).isNull());
        // textRow returns null past the last text.
        QVERIFY(!layers.textRow(c.textCount() + 1));
        const GuiValues &gui = c.guiValues();
        QCOMPARE(QStringList({w.gui.path->text(), w.gui.x->text(), w.gui.y->text(), w.gui.width->text(),
                              w.gui.height->text()}),
                 QStringList({gui.path, gui.x, gui.y, gui.width, gui.height}));
        // The background widget must sit exactly where the model places it.
        QCOMPARE(w.guiBackground->geometry(), c.backgroundRect());
        verifyTextPanel();
    }

    /// With a text selected, the panel shows its place and the kind buttons of the
    /// component selected before it, whatever was shown in between.
    void verifyTextPanel()
    {
        const Selection &s = editor().selection();
        // Only a selected text has a text panel to check.
        if (s.kind != SelectionKind::Text)
            return;
        const MainWindowWidgets &w = widgets();
        const ComponentEdits &edits = w.component;
        const AttributeBag &bag = composition().text(s.text).bag;
        // The x and y boxes show the text's bag values. Every other box is empty and disabled,
        // because a text has no path, size or name.
        QCOMPARE(QStringList({edits.x->text(), edits.y->text()}), QStringList({bagGet(bag, u"x"), bagGet(bag, u"y")}));
        QVERIFY(edits.x->isEnabled() && edits.y->isEnabled());
        for (QLineEdit *unused : {edits.path, edits.path2, edits.width, edits.height, edits.name})
            QVERIFY(unused->text().isEmpty() && !unused->isEnabled());
        QVERIFY(!w.clickAction->isEnabled());
        QVERIFY(w.hoverText->isEnabled());
        // s.element still names the component chosen before the text. The kind buttons therefore
        // mirror that component's type, and they are disabled when no component was chosen.
        const bool component = s.element.isComponent();
        const QString type = component ? bagGet(composition().component(s.element.index).bag, u"type") : QString();
        QCOMPARE(w.imageKind->isChecked(), type == QStringLiteral("img"));
        QCOMPARE(w.buttonKind->isChecked(), type == QStringLiteral("bt"));
        QCOMPARE(w.imageKind->isEnabled(), component);
        QCOMPARE(w.buttonKind->isEnabled(), component);
        // The text's row, not a component row, must be the highlighted one.
        QCOMPARE(editor().layers().highlightedRow(), editor().layers().textRow(s.text));
    }
};

/// Runs `use` on the click action dialog that the next click opens.
void confirmClickAction(Menu &f, const QString &commands)
{
    // The click opens a modal dialog and does not return until it closes, so the answer is
    // scheduled first. The zero-delay timer fires inside the dialog's event loop, fills the
    // command box and presses confirm; if no modal dialog is up, it does nothing.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<ClickActionDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("编辑框_指令"))->setPlainText(commands);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("按钮_确认")), Qt::LeftButton);
    });
    QTest::mouseClick(f.widgets().clickAction, Qt::LeftButton);
}

// Presses, moves halfway, moves to the end and releases, so the drag sees movement before the
// release. QPoint division rounds, so a drag by {40, 22} passes through {20, 11} from the start.
void dragBy(Menu &f, QWidget *pressed, QPoint from, QPoint by)
{
    f.press(pressed, from);
    f.moveTo(from + by / 2);
    f.moveTo(from + by);
    f.release(from + by);
}

/// The same for an element on the Canvas, whatever lies over it.
void dragBy(Menu &f, ElementRef pressed, QPoint from, QPoint by)
{
    f.pressElement(pressed, from);
    f.moveTo(from + by / 2);
    f.moveTo(from + by);
    f.release(from + by);
}

void perform(Menu &f, const QString &edit)
{
    const MainWindowWidgets &w = f.widgets();
    const ComponentEdits &edits = w.component;
    ElementCommands &commands = f.editor().elementCommands();
    // Each branch is one user edit, and the caller expects exactly one new undo step from it.
    if (edit == "drop component") {
        f.drop({f.texture(QStringLiteral("parts/new.png"), {14, 18})});
    } else if (edit == "drop on the path box") {
        // The drop target here is the path box rather than the Canvas.
        f.drop({f.texture(QStringLiteral("parts/dropped.png"), {6, 6})}, edits.path);
    } else if (edit == "typed path") {
        // Paths are typed in the [local] form with backslashes and name the file the fixture
        // wrote.
        f.enter(edits.path, QStringLiteral("[local]parts\\other.png"));
    } else if (edit == "typed second path") {
        f.enter(edits.path2, QStringLiteral("[local]parts\\other.png"));
    } else if (edit == "typed background path") {
        f.enter(w.gui.path, QStringLiteral("[local]parts\\other.png"));
    } else if (edit == "GUI width") {
        f.enter(w.gui.width, QStringLiteral("80"));
    } else if (edit == "GUI x") {
        f.enter(w.gui.x, QStringLiteral("12"));
    } else if (edit == "x box") {
        f.enter(edits.x, QStringLiteral("7"));
    } else if (edit == "width box") {
        f.enter(edits.width, QStringLiteral("31"));
    } else if (edit == "name") {
        f.enter(edits.name, QStringLiteral("结束"));
    } else if (edit == "to button") {
        QTest::mouseClick(w.buttonKind, Qt::LeftButton);
    } else if (edit == "to image") {
        QTest::mouseClick(w.imageKind, Qt::LeftButton);
    } else if (edit == "centre") {
        // Works on the selected element, which is component 1 unless select() chose another.
        f.window().contextMenus().centreHorizontally->trigger();
    } else if (edit == "drag") {
        dragBy(f, ElementRef::component(1), f.rect(1).center(), {40, 22});
    } else if (edit == "text drag") {
        dragBy(f, ElementRef::text(1), f.textRect(1).center(), {-30, 10});
    } else if (edit == "nudge") {
        // An arrow key sent to the focus holder nudges the selected component.
        QTest::keyClick(w.focusHolder, Qt::Key_Down);
    } else if (edit == "resize") {
        PictureBox *handle = w.handles[int(HandleKind::RightBottom)];
        dragBy(f, handle, handle->geometry().center(), {12, 6});
    } else if (edit == "resize background") {
        // With the background selected, the right handle widens it by 20.
        PictureBox *handle = w.handles[int(HandleKind::Right)];
        dragBy(f, handle, handle->geometry().center(), {20, 0});
    } else if (edit == "copy") {
        commands.copyComponent();
    } else if (edit == "delete first") {
        // Both delete rows call the same command; which component goes is decided by the selection
        // that select() set beforehand.
        commands.deleteComponent();
    } else if (edit == "delete button") {
        commands.deleteComponent();
    } else if (edit == "add text") {
        f.addText(QStringLiteral("新的"));
    } else if (edit == "edit text") {
        // The new text is queued before the command asks for it.
        f.prompts().editAnswers << QStringLiteral("更长的标题\r\n两行");
        commands.editText();
    } else if (edit == "delete first text") {
        commands.deleteText();
    } else if (edit == "click action") {
        confirmClickAction(f, QStringLiteral("say hi"));
    } else if (edit == "hover text") {
        f.prompts().editAnswers << QStringLiteral("&c红色");
        QTest::mouseClick(w.hoverText, Qt::LeftButton);
    } else if (edit == "hover text removed") {
        // An empty answer clears the button's hover text, which the constructor set.
        f.prompts().editAnswers << QString();
        QTest::mouseClick(w.hoverText, Qt::LeftButton);
    } else {
        // QFAIL only leaves this helper, so the caller checks QTest::currentTestFailed itself.
        QFAIL(qPrintable(QStringLiteral("no such edit: ") + edit));
    }
}

/// Selects what the edit works on; selecting is no edit and is not undone.
void select(Menu &f, const QString &what)
{
    // An empty or unknown name selects nothing, leaving whatever is selected: component 1 in a
    // fresh fixture.
    if (what == "button") {
        f.selectRow(2);
    } else if (what == "text") {
        f.selectText(1);
    } else if (what == "button, then text") {
        f.selectRow(2);
        f.selectText(1);
    } else if (what == "text, then the empty Canvas") {
        f.selectText(1);
        f.clickEmptyCanvas();
    } else if (what == "background") {
        f.clickEmptyCanvas();
        f.press(f.widgets().guiBackground, f.composition().backgroundRect().center());
        f.release(f.composition().backgroundRect().center());
    }
}

} // namespace

void UndoTest::everyEditUndoesAndRedoes_data()
{
    QTest::addColumn<QString>("selected"); // the first component unless named
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("meanwhile"); // selected before each undo and redo, if named
    // Each pair is a selection and an edit name that perform() knows. The edit name also names the
    // row, and these rows use no meanwhile selection.
    const char *const rows[][2] = {
        {"", "drop component"},    {"", "drop on the path box"}, {"", "typed path"},
        {"button", "typed second path"}, {"", "typed background path"}, {"", "GUI width"},
        {"", "GUI x"},             {"", "x box"},                {"", "width box"},
        {"button", "name"},        {"", "to button"},            {"button", "to image"},
        {"", "centre"},            {"", "drag"},                 {"text", "text drag"},
        {"", "nudge"},             {"", "resize"},               {"background", "resize background"},
        {"button", "copy"},        {"", "delete first"},         {"button", "delete button"},
        {"", "add text"},          {"text", "edit text"},        {"text", "delete first text"},
        {"button", "click action"}, {"", "hover text"},          {"button", "hover text removed"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[1]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]) << QString();
    // The rows below move the selection elsewhere before each undo and redo. Each step must
    // therefore restore its own element and selection instead of acting on whatever is selected.
    QTest::newRow("edit text, undone and redone with a button selected")
        << QStringLiteral("text") << QStringLiteral("edit text") << QStringLiteral("button");
    QTest::newRow("text drag, undone and redone with a button selected")
        << QStringLiteral("text") << QStringLiteral("text drag") << QStringLiteral("button");
    // The text's panel keeps the button's kind buttons, and nothing else of the button.
    QTest::newRow("edit text of a text selected after a button, undone and redone with the background selected")
        << QStringLiteral("button, then text") << QStringLiteral("edit text") << QStringLiteral("background");
    QTest::newRow("text x box, undone and redone with the background selected")
        << QStringLiteral("text") << QStringLiteral("x box") << QStringLiteral("background");
}

void UndoTest::everyEditUndoesAndRedoes()
{
    QFETCH(QString, selected);
    QFETCH(QString, edit);
    QFETCH(QString, meanwhile);
    Menu f;
    select(f, selected);
    QUndoStack &stack = f.stack();
    // Counting before the edit lets the test require exactly one new step, whatever the fixture's
    // construction already pushed.
    const int steps = stack.count();
    const QStringList before = f.document();

    perform(f, edit);
    // An unknown edit has already failed inside perform(), and going on would compare meaningless
    // snapshots.
    if (QTest::currentTestFailed())
        return;
    const QStringList after = f.document();
    // An edit that left the document as it was would let the undo checks below pass trivially.
    QVERIFY2(after != before, "the edit changed the document");
    QCOMPARE(stack.count(), steps + 1);
    f.verifyViews();

    // An empty meanwhile selects nothing, so these calls only matter for the rows that name one.
    select(f, meanwhile);
    stack.undo();
    QCOMPARE(f.document(), before);
    f.verifyViews();
    select(f, meanwhile);
    stack.redo();
    QCOMPARE(f.document(), after);
    f.verifyViews();
    select(f, meanwhile);
    // A second undo after the redo shows that redo leaves a step that can be undone again.
    stack.undo();
    QCOMPARE(f.document(), before);
    f.verifyViews();
}

namespace {

/// What the panel, the handles, the rows and the text marks show, as text that a failed
/// comparison shows.
QStringList shownSelection(Menu &f)
{
    const MainWindowWidgets &w = f.widgets();
    const ComponentEdits &edits = w.component;
    QStringList shown;
    // Each box is listed with its text and whether it is enabled.
    for (QLineEdit *box : {edits.path, edits.path2, edits.x, edits.y, edits.width, edits.height, edits.name})
        shown << QStringLiteral("box %1 %2").arg(box->text()).arg(box->isEnabled());
    for (QWidget *button : {static_cast<QWidget *>(w.imageKind), static_cast<QWidget *>(w.buttonKind)}) {
        shown << QStringLiteral("kind %1 %2")
                     .arg(static_cast<QRadioButton *>(button)->isChecked())
                     .arg(button->isEnabled());
    }
    shown << QStringLiteral("click action %1, hover text %2").arg(w.clickAction->isEnabled()).arg(w.hoverText->isEnabled());
    // Only the top-left handle is read: its visibility tells whether any handles show, and its
    // position tells where they are.
    const PictureBox *corner = w.handles[int(HandleKind::LeftTop)];
    shown << (corner->isVisible() ? QStringLiteral("handles at %1,%2").arg(corner->x()).arg(corner->y())
                                  : QStringLiteral("no handles"));
    LayersPanel &layers = f.editor().layers();
    const Composition &c = f.composition();
    // A row whose picture differs from the normal one counts as highlighted.
    for (int i = 1; i <= c.componentCount(); ++i)
        shown << QStringLiteral("row c%1 %2").arg(i).arg(layers.componentRow(i)->picture() != layers.normalRowPicture());
    for (int id = 1; id <= c.textCount(); ++id) {
        // isMarked tells whether the Canvas marks the text with this id.
        shown << QStringLiteral("row t%1 %2, marked %3")
                     .arg(id)
                     .arg(layers.textRow(id)->picture() != layers.normalRowPicture())
                     .arg(f.editor().canvasView().isMarked(id));
    }
    return shown;
}

} // namespace

void UndoTest::undoAndRedoShowTheSelectionAsItWas_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("meanwhile"); // selected before each undo and redo
    QTest::newRow("GUI width with a text clicked away")
        << QStringLiteral("text, then the empty Canvas") << QStringLiteral("GUI width") << QStringLiteral("button");
    QTest::newRow("text drag") << QStringLiteral("text") << QStringLiteral("text drag") << QStringLiteral("button");
    QTest::newRow("edit text") << QStringLiteral("text") << QStringLiteral("edit text") << QStringLiteral("background");
    QTest::newRow("name of a button") << QStringLiteral("button") << QStringLiteral("name") << QStringLiteral("text");
    QTest::newRow("drag") << QString() << QStringLiteral("drag") << QStringLiteral("text");
}

void UndoTest::undoAndRedoShowTheSelectionAsItWas()
{
    QFETCH(QString, selected);
    QFETCH(QString, edit);
    QFETCH(QString, meanwhile);
    Menu f;
    select(f, selected);
    // These are snapshots of what the widgets show, not of the model, taken before and after the
    // edit.
    const QStringList before = shownSelection(f);
    perform(f, edit);
    const QStringList after = shownSelection(f);

    // Because something else is selected first, the undo itself must put back the panel, handles
    // and highlights of its step.
    select(f, meanwhile);
    f.stack().undo();
    QCOMPARE(shownSelection(f), before);
    select(f, meanwhile);
    f.stack().redo();
    QCOMPARE(shownSelection(f), after);
}

void UndoTest::nudgesMergeIntoOneStep()
{
    Menu f;
    const int steps = f.stack().count();
    const QStringList before = f.document();
    // Consecutive nudges of one component merge: three keys make one step.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(f.widgets().focusHolder, key);
    QCOMPARE(f.stack().count(), steps + 1);
    QCOMPARE(f.stack().undoText(), QStringLiteral("移动组件"));
    // Another element's nudge is a step of its own.
    f.selectRow(3);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Left);
    QCOMPARE(f.stack().count(), steps + 2);
    // Two undos, one per step, take the document back to before any nudge.
    f.stack().undo();
    f.stack().undo();
    QCOMPARE(f.document(), before);
}

void UndoTest::nudgesOfAnotherElementAreAStepOfTheirOwn_data()
{
    // Components are named by index (1, 3), texts by id (-1, -2).
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("two components") << 1 << 3;
    QTest::newRow("two texts") << -1 << -2;
    // The mixed row nudges text 2, then component 3.
    QTest::newRow("a text, then a component") << -2 << 3;
}

void UndoTest::nudgesOfAnotherElementAreAStepOfTheirOwn()
{
    QFETCH(int, first);
    QFETCH(int, second);
    Menu f;
    const int steps = f.stack().count();
    // The selection of the moment comes back with each step: compared apart.
    const auto withoutSelection = [&f] {
        QStringList lines = f.document();
        lines.removeIf([](const QString &line) { return line.startsWith(QStringLiteral("selection ")); });
        return lines;
    };
    // documents[k] is the state before element k's nudges, so each undo must land on the state
    // before the step it removes.
    QList<QStringList> documents;
    for (int element : {first, second}) {
        documents << withoutSelection();
        // Negative values are text ids, so -2 selects text 2.
        if (element < 0)
            f.selectText(-element);
        else
            f.selectRow(element);
        // Text nudges go to their own focus holder; component nudges go to the main one.
        QWidget *holder = element < 0 ? static_cast<QWidget *>(f.widgets().textFocusHolder)
                                      : static_cast<QWidget *>(f.widgets().focusHolder);
        QTest::keyClick(holder, Qt::Key_Right);
        QTest::keyClick(holder, Qt::Key_Down);
    }
    // The Right and Down keys on each element merge into one step for that element.
    QCOMPARE(f.stack().count(), steps + 2);
    f.stack().undo();
    QCOMPARE(withoutSelection(), documents.at(1));
    f.stack().undo();
    QCOMPARE(withoutSelection(), documents.at(0));
}

void UndoTest::nudgesBackToTheStartLeaveNoStep_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("component down and up") << false << QList<int>{Qt::Key_Down, Qt::Key_Up};
    QTest::newRow("component round a square")
        << false << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up};
    QTest::newRow("text left and right") << true << QList<int>{Qt::Key_Left, Qt::Key_Right};
}

void UndoTest::nudgesBackToTheStartLeaveNoStep()
{
    QFETCH(bool, text);
    QFETCH(QList<int>, keys);
    Menu f;
    // The text rows select text 2; otherwise component 1 stays selected.
    if (text)
        f.selectText(2);
    const int steps = f.stack().count();
    const QString undoText = f.stack().undoText();
    QWidget *holder = text ? static_cast<QWidget *>(f.widgets().textFocusHolder)
                           : static_cast<QWidget *>(f.widgets().focusHolder);
    // Each key list sums to no movement: down and up, a square, or left and right.
    for (int key : keys)
        QTest::keyClick(holder, Qt::Key(key));
    // Neither the count nor the index changes, and the undo text stays that of the previous step,
    // so the merged step was removed rather than left empty.
    QCOMPARE(f.stack().count(), steps);
    QCOMPARE(f.stack().index(), steps);
    QCOMPARE(f.stack().undoText(), undoText);
    // A step on its own after that is not swallowed by the one that was dropped.
    QTest::keyClick(holder, Qt::Key_Down);
    QCOMPARE(f.stack().count(), steps + 1);
}

void UndoTest::clickThatMovesNothingRecordsNothing()
{
    Menu f;
    for (int index : {1, 2}) { // an image, and a button whose overlay shows its name
        // Selecting component 3 first makes the press change the selection, so the test also shows
        // that selecting by press records no step.
        f.selectRow(3);
        const int steps = f.stack().count();
        // A copy of the bag, compared as text after the release.
        const AttributeBag bag = f.composition().component(index).bag;
        const QPoint centre = f.rect(index).center();
        f.pressElement(ElementRef::component(index), centre);
        f.release(centre);
        QCOMPARE(f.editor().selection().element, ElementRef::component(index));
        QCOMPARE(f.composition().component(index).bag.text(), bag.text());
        QCOMPARE(f.stack().count(), steps);
    }
}

void UndoTest::undoOfTheFirstDropEmptiesTheCanvas()
{
    // EditorFixture starts without a background, unlike Menu, so this drop is the first one.
    EditorFixture f;
    QUndoStack &stack = f.editor().history().stack();
    // The first drop becomes the background and is recorded as 添加背景.
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 60})});
    QCOMPARE(stack.undoText(), QStringLiteral("添加背景"));
    QVERIFY(!f.widgets().dropHint->isVisible());

    stack.undo();
    // Undo clears the background entirely: its widget hides, the drop hint shows again and the GUI
    // path box is emptied.
    QVERIFY(!f.composition().background().set);
    QVERIFY(!f.widgets().guiBackground->isVisible());
    QVERIFY(f.widgets().dropHint->isVisible());
    QCOMPARE(f.widgets().gui.path->text(), QString());
    // With no background, the next drop is the background again.
    f.drop({f.texture(QStringLiteral("other.png"), {40, 40})});
    QVERIFY(f.composition().background().set);
    QCOMPARE(f.composition().componentCount(), 0);
    // The new background takes the dropped picture's size, 40×40.
    QCOMPARE(f.composition().backgroundRect().size(), QSize(40, 40));
}

void UndoTest::resizingTheWindowRecordsNothing()
{
    Menu f;
    const int steps = f.stack().count();
    const QStringList before = f.document();
    // Grows the window by 120×80.
    f.window().resize(f.window().size() + QSize(120, 80));
    // Lets the layout react before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(f.stack().count(), steps);
    // Places are kept from the background, which the layout moved with the window.
    QCOMPARE(f.document(), before);
}

void UndoTest::undoKeepsWhereTheSaveWrote()
{
    Menu f;
    const QString out = f.folder() + QStringLiteral("/out");
    QDir().mkpath(out);
    // The typed x is the step that the undo below reverts.
    f.enter(f.widgets().component.x, QStringLiteral("9"));
    // One answer each for the save's folder, encoding and file name questions, queued before the
    // click.
    f.prompts().saveFolderAnswers << out;
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    f.prompts().textAnswers << QStringLiteral("menu");
    QTest::mouseClick(f.widgets().save, Qt::LeftButton);
    // The save records the file it wrote in the component's bag under src.
    const QString src = bagGet(f.composition().component(1).bag, u"src");
    QVERIFY(!src.isEmpty());

    // The bag goes back to before the edit, but the save's record of its file stays.
    f.stack().undo();
    // Undo reverts x to the fixture's value of 20 but leaves src as the save wrote it, and redo
    // does the same.
    QCOMPARE(bagGet(f.composition().component(1).bag, u"x"), QStringLiteral("20"));
    QCOMPARE(bagGet(f.composition().component(1).bag, u"src"), src);
    f.stack().redo();
    QCOMPARE(bagGet(f.composition().component(1).bag, u"x"), QStringLiteral("9"));
    QCOMPARE(bagGet(f.composition().component(1).bag, u"src"), src);
}

void UndoTest::redoOfAnAddedElementKeepsWhereTheSaveWrote_data()
{
    QTest::addColumn<QString>("add");
    QTest::newRow("drop") << "drop";
    QTest::newRow("text") << "text";
    QTest::newRow("copy") << "copy";
}

void UndoTest::redoOfAnAddedElementKeepsWhereTheSaveWrote()
{
    QFETCH(QString, add);
    Menu f;
    // Each branch pushes one step that adds an element, and the step count is taken after it.
    if (add == QStringLiteral("drop"))
        f.drop({f.texture(QStringLiteral("parts/other.png"), {30, 8}, Qt::red)});
    else if (add == QStringLiteral("text"))
        f.addText(QStringLiteral("新的"));
    else
        f.editor().elementCommands().copyComponent();
    const int steps = f.stack().count();
    const QString out = f.folder() + QStringLiteral("/out");
    QDir().mkpath(out);
    const auto save = [&] {
        f.prompts().saveFolderAnswers << out;
        f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
        f.prompts().textAnswers << QStringLiteral("menu");
        QTest::mouseClick(f.widgets().save, Qt::LeftButton);
    };
    // Lists every file under the output folder, sorted so that two saves compare as lists.
    const auto files = [&] {
        QStringList found;
        QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        found.sort();
        return found;
    };
    save();
    const QStringList written = files();
    QCOMPARE(written.size(), 8); // three components, a hover text, three texts or images, the GUI

    // The undo and redo take the added element out and put it back; the second save must then
    // write exactly the same file set.
    f.stack().undo();
    f.stack().redo();
    // Undo and redo leave the step count as it was.
    QCOMPARE(f.stack().count(), steps);
    // The same name again, then over the files of the last save.
    f.prompts().messageAnswers << Prompts::Answer::Ok << Prompts::Answer::Ok;
    // Clears the question log so that askedOf only sees the second save's questions.
    f.prompts().asked.clear();
    save();
    // Two messages are asked; the second is the overwrite question, whose text is checked next.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("message")).size(), 2);
    QCOMPARE(f.prompts().askedOf(QStringLiteral("message")).at(1).text,
             QStringLiteral("您使用了外部配置，或已保存过一次，点击确定覆盖原有配置，点击取消创建新配置"));
    QCOMPARE(files(), written);
}

void UndoTest::menuShowsWhatItWillUndo()
{
    Menu f;
    QMenu *edit = f.window().mainMenus().edit;
    QList<QAction *> actions = edit->actions();
    // Undo and redo are the first two actions of the Edit menu.
    QAction *undo = actions.at(0);
    QAction *redo = actions.at(1);
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

    // Deletes component 1, the selected one.
    f.editor().elementCommands().deleteComponent();
    // The action text carries the step's name, 删除组件, after a prefix.
    QCOMPARE(undo->text(), QStringLiteral("撤销 删除组件"));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // The key works wherever the window has the keyboard but in a box, which has its own.
    f.widgets().focusHolder->setFocus();
    // Ctrl+Z undoes the delete, taking the count from 2 back to 3, and Ctrl+Y redoes it.
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.composition().componentCount(), 3);
    QCOMPARE(redo->text(), QStringLiteral("重做 删除组件"));
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.composition().componentCount(), 2);

    QLineEdit *name = f.widgets().gui.x;
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("5"));
    // Ctrl+Z typed in the box goes to the line edit, so the count stays 2.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.composition().componentCount(), 2);

    // 删除 in the menu deletes the selected text when a text was selected last.
    f.selectText(2);
    // With text 2 selected last, the menu's remove deletes a text, so 2 texts become 1.
    f.window().mainMenus().remove->trigger();
    QCOMPARE(f.composition().textCount(), 1);
}
