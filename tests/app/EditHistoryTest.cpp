/*
 * Tests that each user edit becomes one step on the editor's QUndoStack and that undo and redo
 * restore the document exactly. It also tests that actions which change nothing add no step.
 * ThreeComponents builds a background and three components with an empty history, snapshots the
 * whole document as text, and sends mouse events to a chosen component. MoveOnF9 is an event
 * filter that changes the composition on F9, either outside a RecordedEdit, inside one, or first
 * outside and then inside. unrecordedChangeIsCaught uses it to check which of these cases the
 * fixture reports.
 */
#include "EditHistoryTest.h"

#include "document/EditHistory.h"
#include "canvas/CanvasView.h"
#include "canvas/ElementLayer.h"
#include "canvas/FocusHolder.h"
#include "panels/ElementCommands.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

// These enums are declared as metatypes so that QTest data columns can hold them.
enum class Edit { TypedX, Drag, DeleteFirst, Copy, ToButton, Drop };
Q_DECLARE_METATYPE(Edit)
enum class Change { Unrecorded, Recorded, UnrecordedThenRecorded };
Q_DECLARE_METATYPE(Change)
enum class NoEdit { ClickOnCanvas, WindowResize, RowPress, BoxVisited };
Q_DECLARE_METATYPE(NoEdit)

namespace {

/// A background and three image components, the last one selected.
struct ThreeComponents : EditorFixture
{
    // Components c0, c1 and c2 are 10, 12 and 14 px wide. Clearing the stack afterwards means each
    // test starts with no undo steps.
    ThreeComponents()
    {
        drop({texture(QStringLiteral("bg.png"), {100, 80})});
        for (int i = 0; i < 3; ++i)
            drop({texture(QStringLiteral("c%1.png").arg(i), {10 + 2 * i, 8})});
        history().stack().clear();
    }
    EditHistory &history() { return editor().history(); }
    LayersPanel &layers() { return editor().layers(); }

    /// What an undo must bring back: every component with its place and row, every text.
    QStringList document()
    {
        QStringList lines;
        // Components are numbered from 1, and so are texts.
        for (int index = 1; index <= composition().componentCount(); ++index) {
            const ComponentRecord &c = composition().component(index);
            const RowPlace row = composition().rowPlace(index);
            const QRect r = c.rect;
            // Each component's identity, rect, tab.position and bag text go on one line, so any
            // difference shows up when snapshots are compared.
            lines << QStringLiteral("%1 %2,%3 %4x%5 row %6.%7 %8")
                         .arg(c.identity)
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(row.tab)
                         .arg(row.position)
                         .arg(c.bag.text());
        }
        for (int id = 1; id <= composition().textCount(); ++id)
            lines << composition().text(id).bag.text();
        return lines;
    }

    void send(int index, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // `local` from the component's corner; the press goes to it even under others.
        QWidget *layer = elementLayer();
        // Adds the component's shown corner, so `local` is measured from the component.
        const QPointF onLayer = local + shownRect(ElementRef::component(index)).topLeft();
        // Only a press is redirected, while moves and releases go to the layer at the given point.
        if (type == QEvent::MouseButtonPress)
            editor().canvasView().elementLayer().sendNextPressTo(ElementRef::component(index));
        QMouseEvent event(type, onLayer, layer->mapToGlobal(onLayer), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(layer, &event);
    }
};

} // namespace

void EditHistoryTest::undoAndRedoAnEdit_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("typed x") << Edit::TypedX;
    QTest::newRow("drag") << Edit::Drag;
    QTest::newRow("delete component 1") << Edit::DeleteFirst;
    QTest::newRow("copy") << Edit::Copy;
    QTest::newRow("to a button") << Edit::ToButton;
    QTest::newRow("drop") << Edit::Drop;
}

void EditHistoryTest::undoAndRedoAnEdit()
{
    QFETCH(Edit, edit);
    ThreeComponents f;
    // Selects component 2 first, and this press itself must add no step.
    QTest::mousePress(f.layers().componentRow(2)->eventLabel(), Qt::LeftButton);
    const QStringList before = f.document();
    switch (edit) {
    case Edit::TypedX: f.enter(f.widgets().component.x, QStringLiteral("7")); break;
    case Edit::Drag:
        // A drag of 10 px right and 4 px down, starting inside component 2, which must be recorded
        // as a single step.
        f.send(2, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
        f.send(2, QEvent::MouseMove, {12, 6}, Qt::NoButton, Qt::LeftButton);
        f.send(2, QEvent::MouseButtonRelease, {12, 6}, Qt::LeftButton, Qt::NoButton);
        break;
    case Edit::DeleteFirst:
        // Selects component 1 so that the delete command acts on it.
        QTest::mousePress(f.layers().componentRow(1)->eventLabel(), Qt::LeftButton);
        f.editor().elementCommands().deleteComponent();
        break;
    case Edit::Copy: f.editor().elementCommands().copyComponent(); break;
    case Edit::ToButton: QTest::mouseClick(f.widgets().buttonKind, Qt::LeftButton); break;
    case Edit::Drop: f.drop({f.texture(QStringLiteral("new.png"), {6, 6})}); break;
    }
    const QStringList after = f.document();
    QVERIFY(after != before);
    QUndoStack &stack = f.history().stack();
    // Exactly one step is expected, whatever the edit was.
    QCOMPARE(stack.count(), 1);

    // Undo, redo and undo again must each give back the matching snapshot.
    stack.undo();
    QCOMPARE(f.document(), before);
    stack.redo();
    QCOMPARE(f.document(), after);
    stack.undo();
    QCOMPARE(f.document(), before);
}

void EditHistoryTest::nothingChangedNothingRecorded_data()
{
    QTest::addColumn<NoEdit>("action");
    QTest::newRow("click on the Canvas") << NoEdit::ClickOnCanvas;
    QTest::newRow("window resize") << NoEdit::WindowResize;
    QTest::newRow("press on a row") << NoEdit::RowPress;
    QTest::newRow("a GUI box entered and left") << NoEdit::BoxVisited;
}

void EditHistoryTest::nothingChangedNothingRecorded()
{
    QFETCH(NoEdit, action);
    ThreeComponents f;
    f.enter(f.widgets().component.x, QStringLiteral("5")); // one edit to stay on top
    QUndoStack &stack = f.history().stack();
    QCOMPARE(stack.count(), 1);
    // The top step's label must stay the same, which shows that no later action merged into it.
    const QString label = stack.undoText();
    switch (action) {
    case NoEdit::ClickOnCanvas:
        f.send(1, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
        f.send(1, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
        // The click changes the selection but must add no step.
        QVERIFY(f.editor().selection().element == ElementRef::component(1));
        break;
    case NoEdit::WindowResize:
        f.window().resizeOuter({1200, 820});
        QCoreApplication::processEvents();
        break;
    case NoEdit::RowPress: QTest::mousePress(f.layers().componentRow(2)->eventLabel(), Qt::LeftButton); break;
    // Entering the box's own text again is not a change.
    case NoEdit::BoxVisited: f.enter(f.widgets().gui.y, f.widgets().gui.y->text()); break;
    }
    QCOMPARE(stack.count(), 1);
    // index stays 1, so nothing was undone or added.
    QCOMPARE(stack.index(), 1);
    QCOMPARE(stack.undoText(), label);
}

void EditHistoryTest::typedGuiValuesBelongToTheNextEdit()
{
    ThreeComponents f;
    QLineEdit *guiX = f.widgets().gui.x;
    const QString was = guiX->text();
    // Entering a GUI value records a step and also updates guiValues in the composition.
    f.enter(guiX, QStringLiteral("12"));
    QUndoStack &stack = f.history().stack();
    QCOMPARE(stack.count(), 1);
    QCOMPARE(f.composition().guiValues().x, QStringLiteral("12"));
    stack.undo();
    QCOMPARE(guiX->text(), was);
    QCOMPARE(f.composition().guiValues().x, was);
    stack.redo();
    QCOMPARE(guiX->text(), QStringLiteral("12"));
}

void EditHistoryTest::typingInAGuiBoxIsAStepOfItsOwn()
{
    ThreeComponents f;
    QLineEdit *guiX = f.widgets().gui.x;
    const QString was = guiX->text();
    QUndoStack &stack = f.history().stack();
    guiX->setFocus();
    guiX->selectAll();
    // The value is typed but not yet committed when the drop arrives.
    QTest::keyClicks(guiX, QStringLiteral("-15"));
    // The box keeps the keyboard while a picture is dropped.
    f.drop({f.texture(QStringLiteral("new.png"), {6, 6})});
    QVERIFY(guiX->hasFocus());
    // There are two steps: the typed GUI value is recorded first, then the drop.
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.undoText(), QStringLiteral("添加组件"));

    stack.undo();
    QCOMPARE(f.composition().componentCount(), 3);
    // Undoing the drop leaves the typed value in place, because it has its own step below the
    // drop.
    QCOMPARE(guiX->text(), QStringLiteral("-15"));
    QCOMPARE(f.composition().guiValues().x, QStringLiteral("-15"));
    QCOMPARE(stack.undoText(), QStringLiteral("修改GUI坐标"));
    stack.undo();
    QCOMPARE(guiX->text(), was);
    QCOMPARE(f.composition().guiValues().x, was);
    // There is nothing earlier to undo, because the fixture's setup steps were cleared.
    QVERIFY(!stack.canUndo());
}

namespace {

/// Moves component 1 on F9, a key no command takes, as a faulty handler would or as an edit does.
class MoveOnF9 : public QObject
{
public:
    MoveOnF9(Composition &composition, EditHistory &history, Change change)
        : m_composition(composition), m_history(history), m_change(change)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Anything other than an F9 key press passes on unchanged.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F9)
            return QObject::eventFilter(watched, event);
        const auto move = [this] {
            m_composition.setComponentRect(1, m_composition.component(1).rect.translated(2, 0));
        };
        // Unrecorded and UnrecordedThenRecorded both move the component outside any edit first.
        if (m_change != Change::Recorded)
            move();
        if (m_change != Change::Unrecorded) {
            // The move runs while this RecordedEdit is in scope, under the label that the fault
            // report later names.
            RecordedEdit edit(m_history, QStringLiteral("移动组件"));
            move();
        }
        // Consumes F9 so that nothing else acts on it.
        return true;
    }

private:
    Composition &m_composition;
    EditHistory &m_history;
    Change m_change;
};

} // namespace

void EditHistoryTest::unrecordedChangeIsCaught_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("fault"); // how the report begins; empty for none
    // The report names the event type when no edit follows, and names the edit's label when the
    // stray change came just before one.
    QTest::newRow("outside an edit") << Change::Unrecorded
                                     << "the document changed outside a recorded edit (KeyPress)";
    QTest::newRow("inside an edit") << Change::Recorded << "";
    QTest::newRow("outside, then an edit")
        << Change::UnrecordedThenRecorded << "the document changed outside a recorded edit (before 移动组件)";
}

void EditHistoryTest::unrecordedChangeIsCaught()
{
    QFETCH(Change, change);
    QFETCH(QString, fault);
    ThreeComponents f;
    QStringList faults;
    // Collects every report into faults.
    f.reportUnrecordedChanges([&faults](const QString &found) { faults << found; });
    MoveOnF9 handler(f.composition(), f.history(), change);
    // Filtering the focus holder catches the key before the focus holder itself receives it.
    f.widgets().focusHolder->installEventFilter(&handler);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_F9);
    f.widgets().focusHolder->removeEventFilter(&handler);

    QCOMPARE(faults.size(), fault.isEmpty() ? 0 : 1);
    if (!fault.isEmpty())
        QVERIFY2(faults.first().startsWith(fault), qPrintable(faults.first()));
    // What a test itself does between events is its own business.
    f.composition().setComponentRect(2, f.composition().component(2).rect.translated(2, 0));
    // A later event gives the check another chance, and the direct change made above must still
    // not be reported.
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_F6);
    QCOMPARE(faults.size(), fault.isEmpty() ? 0 : 1);
}
