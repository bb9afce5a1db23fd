/*
 * Tests how locking and hiding elements change what a press on the Canvas reaches, what may move
 * them and what snapping uses. The Stacked fixture lays a second component or a text exactly over
 * component 1 and offers under(), which resolves a Canvas point to the widget a real press would
 * reach, asking the element layer when the point falls on it. Lock and eye toggles are clicked on
 * the layers panel rows, while the background lock is a menu action the edit history can undo.
 * Each test then drags, presses or types and compares rectangles, selection and handle visibility.
 */
#include "LockHideTest.h"

#include "document/EditHistory.h"
#include "edits/HandleKind.h"
#include "canvas/CanvasView.h"
#include "canvas/ElementLayer.h"
#include "canvas/FocusHolder.h"
#include "canvas/PictureBox.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextRow.h"
#include "app/MainMenus.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// Component 1 with a second component (or a text) laid exactly over it.
struct Stacked : CanvasFixture
{
    // The element added on top gets exactly component 1's rectangle, so a press anywhere inside
    // component 1 meets it first.
    explicit Stacked(bool textOnTop)
    {
        if (textOnTop) {
            addText(QStringLiteral("标题"));
            composition().setTextRect(1, rect(1));
        } else {
            drop({texture(QStringLiteral("parts/top.png"), {20, 10}, Qt::red)});
            composition().setComponentRect(2, rect(1));
        }
    }

    /// What a real press at a Canvas point reaches: the topmost widget that takes the pointer.
    QWidget *under(QPoint canvasPos)
    {
        // childAt works in window coordinates, so the Canvas point is mapped through the canvas
        // widget first.
        QWidget *found = window().childAt(widgets().canvas->mapTo(&window(), canvasPos));
        // The element layer passes what no element takes to the widget below.
        if (found == elementLayer())
            return editor().canvasView().elementLayer().pressTargetAt(canvasPos);
        // When no child lies there the window itself stands in as the receiver.
        return found ? found : &window();
    }
    /// Presses at a Canvas point, drags by `by` and releases.
    void dragAt(QPoint canvasPos, QPoint by)
    {
        // The press target comes from under(), so it matches what a real click would reach; the
        // pointer then passes the midpoint before ending at canvasPos + by, where it is released.
        press(under(canvasPos), canvasPos);
        moveTo(canvasPos + by / 2);
        moveTo(canvasPos + by);
        release(canvasPos + by);
    }
};

} // namespace

void LockHideTest::pressOnALockedOrHiddenElementGoesBelow_data()
{
    QTest::addColumn<bool>("textOnTop");
    QTest::addColumn<bool>("lock"); // else hide
    QTest::addColumn<bool>("alone"); // the element below is locked too

    QTest::newRow("locked component") << false << true << false;
    QTest::newRow("hidden component") << false << false << false;
    QTest::newRow("locked text") << true << true << false;
    QTest::newRow("hidden text") << true << false << false;
    // With component 1 locked as well, nothing but the background lies under the grab point.
    QTest::newRow("locked over the background only") << false << true << true;
}

void LockHideTest::pressOnALockedOrHiddenElementGoesBelow()
{
    QFETCH(bool, textOnTop);
    QFETCH(bool, lock);
    QFETCH(bool, alone);

    Stacked f(textOnTop);
    LayersPanel &layers = f.editor().layers();
    const RowFlagToggles &toggles =
        textOnTop ? layers.textRow(1)->flagToggles() : layers.componentRow(2)->flagToggles();
    // The toggle is clicked on the upper element's row, text 1 or component 2.
    QTest::mouseClick(lock ? toggles.lock : toggles.eye, Qt::LeftButton);
    QVERIFY((lock ? toggles.lock : toggles.eye)->isOn());
    const ElementRef top = textOnTop ? ElementRef::text(1) : ElementRef::component(2);
    // A locked element stays drawn and a hidden one does not, so isShown matches the lock column.
    QCOMPARE(f.editor().canvasView().isShown(top), lock);
    if (alone)
        QTest::mouseClick(layers.componentRow(1)->flagToggles().lock, Qt::LeftButton);

    // Taken before the drag, to show afterwards that the upper element never moved and how far the
    // lower one went.
    const QRect topWas = textOnTop ? f.textRect(1) : f.rect(2);
    const QRect belowWas = f.rect(1);
    // Four pixels inside component 1's corner, a point the upper element covers too.
    const QPoint grab = belowWas.topLeft() + QPoint(4, 4);
    // Clearing the selection first means any selection after the drag comes from the press itself.
    f.clickEmptyCanvas();
    // A drag of (10, 6) pixels, so a moved component 1 ends at belowWas translated by the same
    // amount.
    f.dragAt(grab, {10, 6});

    QCOMPARE(textOnTop ? f.textRect(1) : f.rect(2), topWas);
    if (alone) {
        // Nothing on the Canvas takes the press but the background.
        QCOMPARE(f.rect(1), belowWas);
        QCOMPARE(f.editor().selection().element, ElementRef::background());
        // The first handle being visible shows that the background took the selection.
        QVERIFY(f.widgets().handles[0]->isVisible());
    } else {
        QCOMPARE(f.editor().selection().element, ElementRef::component(1));
        QCOMPARE(f.rect(1), belowWas.translated(10, 6));
    }
}

void LockHideTest::lockedElementKeepsItsPlaceButTakesTypedValues()
{
    CanvasFixture f;
    LayerRow *row = f.editor().layers().componentRow(1);
    // Locked through the row's toggle; the label press below then checks that a locked component
    // can still be selected.
    QTest::mouseClick(row->flagToggles().lock, Qt::LeftButton);
    // Its row still selects it.
    QTest::mousePress(row->eventLabel(), Qt::LeftButton);
    QCOMPARE(f.editor().selection().element, ElementRef::component(1));
    const QRect was = f.rect(1);

    // Neither this arrow key nor the handle drag below may change the rectangle while it is
    // locked.
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    QCOMPARE(f.rect(1), was);
    PictureBox *handle = f.widgets().handles[int(HandleKind::RightBottom)];
    const QPoint grab = handle->geometry().center();
    // The right-bottom handle is dragged by (12, 8) from its centre; the locked box keeps its
    // size.
    f.press(handle, grab);
    f.moveTo(grab + QPoint(12, 8));
    f.release(grab + QPoint(12, 8));
    QCOMPARE(f.rect(1), was);

    // Typed values still apply: x goes from 20 to 30, ten units, so the left edge moves by 20
    // pixels.
    f.enter(f.widgets().component.x, QStringLiteral("30"));
    QCOMPARE(f.bag(u"x"), QStringLiteral("30"));
    QCOMPARE(f.rect(1).left(), was.left() + 20);

    // Unlocked, the same keys move it again.
    QTest::mouseClick(row->flagToggles().lock, Qt::LeftButton);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    // One unit of Right adds two pixels to the 20 already moved, hence 22.
    QCOMPARE(f.rect(1).left(), was.left() + 22);
}

void LockHideTest::lockedBackgroundCannotBeTaken()
{
    Stacked f(false);
    QAction *lock = f.window().mainMenus().lockBackground;
    // The menu action both checks itself and sets the background's locked flag.
    lock->trigger();
    QVERIFY(lock->isChecked());
    QVERIFY(f.composition().background().locked);
    f.clickEmptyCanvas();

    // A press on the background is one on the empty Canvas: nothing selected, no handles.
    const QPoint onBackground = f.composition().backgroundRect().topLeft() + QPoint(5, 5);
    // Locked, the background no longer takes the pointer, so the press falls through to the canvas
    // widget.
    QCOMPARE(f.under(onBackground), f.widgets().canvas);
    f.press(f.under(onBackground), onBackground);
    QVERIFY(!f.widgets().handles[0]->isVisible());
    f.release(onBackground);
    QVERIFY(!f.widgets().handles[0]->isVisible());

    // Undoing through the edit history unchecks the menu item, so the lock is an undoable edit.
    f.editor().history().stack().undo();
    QVERIFY(!lock->isChecked());
    // Unlocked, the GUI background widget takes the press again and its handles show.
    QCOMPARE(f.under(onBackground), f.widgets().guiBackground);
    f.press(f.under(onBackground), onBackground);
    QVERIFY(f.widgets().handles[0]->isVisible());
    f.release(onBackground);
}

void LockHideTest::hiddenElementsAreNoSnapTargets_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("left");

    // Drawn, the neighbour's left edge at 466 pulls the dragged component's left from 464.
    QTest::newRow("shown") << false << 466;
    QTest::newRow("hidden") << true << 464;
}

void LockHideTest::hiddenElementsAreNoSnapTargets()
{
    QFETCH(bool, hidden);
    QFETCH(int, left);

    // The editor's user settings go to a temporary folder that is removed with the test.
    QTemporaryDir settings;
    CanvasFixture f([&](EditorOptions &options) { options.userSettingsFolder = settings.path(); });
    f.drop({f.texture(QStringLiteral("parts/other.png"), {16, 16}, Qt::red)});
    // Component 2 at x 79, y 10 lies at (450, 326): 158 and 20 pixels past the background corner
    // (292, 306).
    f.setBag(u"x", QStringLiteral("79"), 2);
    f.setBag(u"y", QStringLiteral("10"), 2);
    // Laid out again so the rectangle follows the bag values just set.
    f.editor().layoutCanvas(true);
    QCOMPARE(f.rect(2), QRect(450, 326, 16, 16));
    if (hidden)
        QTest::mouseClick(f.editor().layers().componentRow(2)->flagToggles().eye, Qt::LeftButton);
    // Snapping is switched on through the menu action, after the eye toggle.
    f.window().mainMenus().snap->trigger();

    const QPoint grab(336, 354);
    // The grab lies four pixels inside component 1's corner; the drag goes 133 pixels right in two
    // moves.
    f.pressElements(grab);
    f.moveTo(grab + QPoint(60, 10));
    f.moveTo(grab + QPoint(133, 20));
    // Checked before the release, while the drag is still under way.
    QCOMPARE(f.rect(1).left(), left);
    f.release(grab + QPoint(133, 20));
}
