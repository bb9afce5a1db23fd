/*
 * Drives the resize handles through mouse events from CanvasFixture and EditorFixture. It checks
 * the element's rectangle, the width and height fields, handle positions and hit-testing order.
 * Drag offsets are measured from the grab point. Several tests hold back the release to read the
 * state mid-drag, then release to see the Canvas laid out again. Canvas pixels are twice the shown
 * values: a width of 20 shows as 10.
 */
#include "ResizeHandlesTest.h"

#include "canvas/PictureBox.h"
#include "panels/ElementCommands.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "support/CanvasFixture.h"

#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

/// Grabs a handle in its middle and moves the pointer by each offset in turn (offsets
/// from the grab point, in Canvas pixels).
void dragHandle(CanvasFixture &f, HandleKind kind, const QList<QPoint> &offsets, bool releaseAtEnd = true)
{
    // Handles are indexed by HandleKind converted to int.
    PictureBox *handle = f.widgets().handles[int(kind)];
    const QPoint grab = handle->geometry().center();
    f.press(handle, grab);
    for (const QPoint &offset : offsets)
        f.moveTo(grab + offset);
    // When releasing here, offsets must not be empty, because its last point is read.
    if (releaseAtEnd)
        f.release(grab + offsets.last());
}

} // namespace

void ResizeHandlesTest::rightHandle_data()
{
    QTest::addColumn<QList<int>>("pixels"); // pointer offsets from the grab, in order
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shown");
    // The width moves only in even steps. One pixel leaves 20 unchanged, while two pixels give 22,
    // shown as half, 11.
    QTest::newRow("one pixel changes nothing") << QList<int>{1} << 20 << "10";
    QTest::newRow("two pixels widen by two") << QList<int>{2} << 22 << "11";
    QTest::newRow("narrower") << QList<int>{-6} << 14 << "7";
    // Only the last offset counts, rounded down to even. 11 adds 10, giving 30, and in the next
    // row 21 adds 20, giving 40.
    QTest::newRow("odd samples follow the pointer") << QList<int>{3, 7, 11} << 30 << "15";
    QTest::newRow("mixed samples") << QList<int>{5, 6, 15, 21} << 40 << "20";
}

void ResizeHandlesTest::rightHandle()
{
    QFETCH(QList<int>, pixels);
    QFETCH(int, width);
    QFETCH(QString, shown);

    CanvasFixture f;
    QList<QPoint> offsets;
    for (int x : pixels)
        offsets << QPoint(x, 5);
    // false keeps the drag open so the mid-drag rectangle and fields can be read.
    dragHandle(f, HandleKind::Right, offsets, false);
    QCOMPARE(f.rect(), QRect(332, 350, width, 10));
    QCOMPARE(f.widgets().component.width->text(), shown);
    QCOMPARE(f.widgets().component.height->text(), QStringLiteral("5"));
    // The right handle sits 5 left of the right edge and 8 above the box's middle. For width 22
    // that is (349, 347).
    QCOMPARE(f.widgets().handles[int(HandleKind::Right)]->pos(), QPoint(332 + width - 5, 350 + 5 - 8));
    // The release point does not matter here, but the release must end the resizing state.
    f.release({0, 0});
    QVERIFY(!f.editor().drag().resizing);
}

void ResizeHandlesTest::leftHandleKeepsTheRightEdge()
{
    CanvasFixture f;
    // The left edge goes out by 10, giving x 322 and width 30.
    dragHandle(f, HandleKind::Left, {QPoint(-2, 0), QPoint(-6, 0), QPoint(-10, 0)}, false);
    QCOMPARE(f.rect(), QRect(322, 350, 30, 10));
    QCOMPARE(f.rect().left() + f.rect().width(), 352);
    // The release lays the Canvas out again: the component returns to its stored x.
    f.release({0, 0});
    QCOMPARE(f.rect(), QRect(332, 350, 30, 10));
    QCOMPARE(f.bag(u"x"), QStringLiteral("20"));
}

void ResizeHandlesTest::cornerKeepsProportions()
{
    EditorFixture f;
    // The 200 × 200 texture is dropped first, so the 100 × 50 one is component 1.
    f.drop({f.texture(QStringLiteral("bg.png"), {200, 200})});
    f.drop({f.texture(QStringLiteral("wide.png"), {100, 50})});
    PictureBox *corner = f.widgets().handles[int(HandleKind::RightBottom)];
    const QPoint grab = corner->geometry().center();
    f.press(corner, grab);
    f.moveTo(grab + QPoint(2, 0));
    // Keeping 2:1 at a 2-pixel step would need height 51, so the size stays at 50 high while the
    // width reaches 102.
    QCOMPARE(f.composition().component(1).rect.size(), QSize(102, 50)); // 51 is odd
    f.moveTo(grab + QPoint(4, 0));
    // At 4 pixels both sides move, giving 104 × 52, and the height field shows half of 52.
    QCOMPARE(f.composition().component(1).rect.size(), QSize(104, 52));
    QCOMPARE(f.widgets().component.height->text(), QStringLiteral("26"));
    f.release(grab + QPoint(4, 0));
}

void ResizeHandlesTest::backgroundResize()
{
    CanvasFixture f;
    // Clicking the background selects it, so the handles then resize it instead of a component.
    f.press(f.widgets().guiBackground, {300, 320});
    f.release({300, 320});
    dragHandle(f, HandleKind::RightBottom, {QPoint(40, 0)}, false);
    QCOMPARE(f.composition().backgroundRect(), QRect(292, 306, 140, 140));
    QCOMPARE(f.widgets().gui.width->text(), QStringLiteral("70"));
    QCOMPARE(f.widgets().gui.height->text(), QStringLiteral("70"));
    // The component fields go empty because no component is selected.
    QCOMPARE(f.widgets().component.width->text(), QString());

    // At the release the background is centred again and the component follows it.
    f.release({0, 0});
    // Centring moves the background's corner 20 left and 20 up.
    QCOMPARE(f.composition().backgroundRect(), QRect(272, 286, 140, 140));
    // The component keeps its offset of (40, 44) from the background's corner.
    QCOMPARE(f.rect().topLeft(), QPoint(272 + 40, 286 + 44));
    // The handles still frame the background: the left-top one is 5 up and left of its corner.
    QCOMPARE(f.widgets().handles[int(HandleKind::LeftTop)]->pos(), QPoint(267, 281));
}

void ResizeHandlesTest::handlesLieOnTop_data()
{
    // 0 leaves only the second drop selected, 1 adds a copy, and 2 selects an earlier component
    // through its layer row.
    QTest::addColumn<int>("action");
    QTest::newRow("a drop over the selected one") << 0;
    QTest::newRow("a copy") << 1;
    QTest::newRow("an earlier one selected") << 2;
}

void ResizeHandlesTest::handlesLieOnTop()
{
    QFETCH(int, action);
    CanvasFixture f;
    // Components as large as the Canvas, so that one lies under every handle.
    f.drop({f.texture(QStringLiteral("wide.png"), {600, 600})});
    f.drop({f.texture(QStringLiteral("wider.png"), {640, 640})});
    if (action == 1)
        f.editor().elementCommands().copyComponent();
    else if (action == 2)
        QTest::mousePress(f.editor().layers().componentRow(2)->eventLabel(), Qt::LeftButton);
    QWidget *canvas = f.widgets().canvas;
    for (PictureBox *handle : f.widgets().handles) {
        QVERIFY(handle->isVisible());
        // childAt returning the handle means no component widget lies above it at its centre.
        QCOMPARE(canvas->childAt(handle->geometry().center()), handle);
    }
}
