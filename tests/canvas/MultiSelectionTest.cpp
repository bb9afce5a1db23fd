/*
 * Tests selecting several elements at once on the Canvas and in the layers panel, and what drags,
 * keys, copies, deletion and the arrange menu do to such a group. GroupFixture builds three
 * components and a text at known places and wraps the common gestures. selected() gives the
 * selection as its members, a slash and the primary, with "-" when there is none, and places()
 * lists every element's corner and bag x and y so whole layouts compare in one step. Each fixture
 * clears the undo stack, so the counts checked show how many steps a gesture made; selection
 * changes alone add none.
 */
#include "MultiSelectionTest.h"

#include "document/EditHistory.h"
#include "document/Numbers.h"
#include "canvas/CanvasView.h"
#include "canvas/CanvasZoom.h"
#include "canvas/FocusHolder.h"
#include "canvas/PictureBox.h"
#include "canvas/Snapping.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextRow.h"
#include "app/MainMenus.h"
#include "support/CanvasFixture.h"
#include "support/SelectionText.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QUndoStack>

namespace {

/// The Canvas fixture (background at (292, 306), component 1 20 × 10 at (332, 350)) with
/// component 2, 16 × 16 at (372, 326), component 3, 12 × 20 at (302, 376), and text 1
/// at (412, 426); component 1 selected alone.
struct GroupFixture : CanvasFixture
{
    // Bag values are units of two pixels from the background corner (292, 306): component 2 at x
    // 40, y 10 lies at (372, 326), component 3 at x 5, y 35 at (302, 376), and text 1 at x 60, y
    // 60 at (412, 426).
    GroupFixture()
    {
        drop({texture(QStringLiteral("parts/two.png"), {16, 16}, Qt::red)});
        drop({texture(QStringLiteral("parts/three.png"), {12, 20}, Qt::blue)});
        setBag(u"x", QStringLiteral("40"), 2);
        setBag(u"y", QStringLiteral("10"), 2);
        setBag(u"x", QStringLiteral("5"), 3);
        setBag(u"y", QStringLiteral("35"), 3);
        addText(QStringLiteral("甲"));
        AttributeBag bag = composition().text(1).bag;
        bag = bagSet(bagSet(bag, u"x", QStringLiteral("60")), u"y", QStringLiteral("60"));
        composition().setTextBag(1, bag);
        // Laid out again so the rectangles follow the bags just set.
        editor().layoutCanvas(true);
        // A plain click makes component 1 the single selection every test starts from.
        click(1);
        // Each test counts its own steps.
        stack().clear();
    }

    ElementRef overlay(int index) { return ElementRef::component(index); }
    ElementRef label(int id) { return ElementRef::text(id); }
    /// Two pixels inside an element's corner on the Canvas.
    QPoint nearCorner(ElementRef element) { return shownRect(element).topLeft() + QPoint(2, 2); }
    void click(int index)
    {
        // Press and release at the same point, a click that moves nothing.
        pressElements(nearCorner(overlay(index)));
        release(nearCorner(overlay(index)));
    }
    void ctrlClick(ElementRef element)
    {
        pressElements(nearCorner(element), Qt::LeftButton, Qt::ControlModifier);
        release(nearCorner(element), Qt::ControlModifier);
    }
    QString selected() { return selectionText(editor().selection()); }
    // The group outline widget is found by its object name under the canvas.
    QWidget *outlines() { return widgets().canvas->findChild<QWidget *>(QStringLiteral("多选轮廓")); }
    QUndoStack &stack() { return editor().history().stack(); }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // Keys go to whichever widget has the focus, as a user's keys would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    /// Every element's box and place, for comparing before and after.
    QStringList places()
    {
        QStringList lines;
        // Components come first, then texts, so mid(0, 2) is components 1 and 2 and mid(3, 2) is
        // components 4 and 5 once copies exist.
        for (int i = 1; i <= composition().componentCount(); ++i) {
            const QRect r = rect(i);
            lines << QStringLiteral("c%1 (%2,%3) x %4 y %5").arg(i).arg(r.x()).arg(r.y()).arg(bag(u"x", i), bag(u"y", i));
        }
        for (int id = 1; id <= composition().textCount(); ++id) {
            const QRect r = textRect(id);
            lines << QStringLiteral("t%1 (%2,%3) x %4 y %5")
                         .arg(id).arg(r.x()).arg(r.y()).arg(textBag(u"x", id), textBag(u"y", id));
        }
        return lines;
    }
    QAction *arrangeItem(const QString &text)
    {
        for (QAction *action : window().mainMenus().arrange->actions()) {
            if (action->text() == text)
                return action;
        }
        // Null when no arrange item carries that text.
        return nullptr;
    }
};

} // namespace

void MultiSelectionTest::ctrlClickGathersOnCanvasAndRows()
{
    GroupFixture f;
    // Members in the order added, a slash, then the primary.
    QCOMPARE(f.selected(), QStringLiteral("c1/c1"));
    QVERIFY(!f.outlines()->isVisible());

    f.ctrlClick(f.overlay(2));
    // The component just added becomes the primary.
    QCOMPARE(f.selected(), QStringLiteral("c1 c2/c2"));
    // The primary is shown as a single selection is; the others are outlined.
    QCOMPARE(f.widgets().component.x->text(), QStringLiteral("40"));
    QVERIFY(f.outlines()->isVisible());

    f.ctrlClick(f.label(1));
    QCOMPARE(f.selected(), QStringLiteral("c1 c2 t1/t1"));
    // A Ctrl press on a layers row adds to the group as a Ctrl click on the Canvas does.
    QTest::mousePress(f.editor().layers().componentRow(3)->eventLabel(), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(f.selected(), QStringLiteral("c1 c2 t1 c3/c3"));

    // The primary leaves: the last remaining member takes over.
    f.ctrlClick(f.overlay(3));
    QCOMPARE(f.selected(), QStringLiteral("c1 c2 t1/t1"));
    f.ctrlClick(f.label(1));
    QCOMPARE(f.selected(), QStringLiteral("c1 c2/c2"));
    f.ctrlClick(f.overlay(1));
    QCOMPARE(f.selected(), QStringLiteral("c2/c2"));
    QVERIFY(!f.outlines()->isVisible());
    // None of the selection changes made an undo step.
    QCOMPARE(f.stack().count(), 0);
}

void MultiSelectionTest::membersRowsAreMarked()
{
    GroupFixture f;
    // A row counts as marked when its mark child exists and is not hidden.
    auto marked = [&f](QWidget *row) {
        const QWidget *mark = row->findChild<QWidget *>(QStringLiteral("多选标记"));
        return mark && !mark->isHidden();
    };
    const LayersPanel &layers = f.editor().layers();
    f.ctrlClick(f.overlay(2));
    f.ctrlClick(f.label(1));
    // The primary's row has its highlight instead.
    QVERIFY(marked(layers.componentRow(1)));
    QVERIFY(marked(layers.componentRow(2)));
    QVERIFY(!marked(layers.componentRow(3)));
    QVERIFY(!marked(layers.textRow(1)));

    // A plain click ends the group, so no component row keeps its mark.
    f.click(3);
    for (int index = 1; index <= 3; ++index)
        QVERIFY(!marked(layers.componentRow(index)));
}

void MultiSelectionTest::plainClicksSelectOneAsBefore()
{
    GroupFixture f;
    f.ctrlClick(f.overlay(2));
    f.ctrlClick(f.overlay(3));
    // A right press on a member keeps the others for the menu; on another element not.
    f.pressElements(f.shownRect(f.overlay(1)).center(), Qt::RightButton);
    QCOMPARE(f.selected(), QStringLiteral("c1 c2 c3/c1"));
    // The right press opened the layer context menu; it is closed before the next press.
    QMenu *menu = f.window().contextMenus().layer;
    menu->close();
    f.pressElements(f.shownRect(f.label(1)).center(), Qt::RightButton);
    QCOMPARE(f.selected(), QStringLiteral("t1/t1"));
    f.window().contextMenus().text->close();
    f.click(1);
    f.ctrlClick(f.overlay(2));
    f.ctrlClick(f.overlay(3));
    // A click on a member that moves nothing leaves it alone selected.
    f.click(2);
    QCOMPARE(f.selected(), QStringLiteral("c2/c2"));

    f.ctrlClick(f.overlay(3));
    f.click(1);
    QCOMPARE(f.selected(), QStringLiteral("c1/c1"));

    f.ctrlClick(f.overlay(3));
    f.clickEmptyCanvas();
    QCOMPARE(f.selected(), QStringLiteral("/-"));
    QVERIFY(!f.outlines()->isVisible());
    QCOMPARE(f.stack().count(), 0);
}

void MultiSelectionTest::groupDragIsOneEdit()
{
    GroupFixture f;
    f.ctrlClick(f.overlay(2));
    f.ctrlClick(f.label(1));
    const QStringList before = f.places();

    // A drag of (20, 10) pixels is ten units right and five down for every member: c1 from x 20, y
    // 22 to 30, 27; c2 from 40, 10 to 50, 15; t1 from 60, 60 to 70, 65; c3 is not selected and
    // stays.
    f.pressElements({336, 354});
    f.moveTo({346, 358});
    f.moveTo({356, 364});
    f.release({356, 364});
    const QStringList after{QStringLiteral("c1 (352,360) x 30 y 27"), QStringLiteral("c2 (392,336) x 50 y 15"),
                            QStringLiteral("c3 (302,376) x 5 y 35"), QStringLiteral("t1 (432,436) x 70 y 65")};
    QCOMPARE(f.places(), after);
    QCOMPARE(f.selected(), QStringLiteral("c1 c2 t1/c1"));

    // The whole group move is one undo step, and undo and redo keep the selection.
    QCOMPARE(f.stack().count(), 1);
    f.stack().undo();
    QCOMPARE(f.places(), before);
    QCOMPARE(f.selected(), QStringLiteral("c1 c2 t1/c1"));
    f.stack().redo();
    QCOMPARE(f.places(), after);

    // Snapping pulls the dragged box onto what stays put, never onto the companions that
    // move with it.
    f.composition().setComponentRect(2, QRect(1000, 1000, 16, 16));
    Snapping &snapping = f.editor().snapping();
    snapping.setEnabled(true);
    const QRect box(1002, 1002, 20, 10);
    snapping.begin(ElementRef::component(1));
    QCOMPARE(snapping.snapMove(ElementRef::component(1), box, {}).left(), 1000);
    snapping.end();
    // Given as a companion, component 2 is no snap target, so the box comes back unchanged.
    snapping.begin(ElementRef::component(1), {ElementRef::component(2)});
    QCOMPARE(snapping.snapMove(ElementRef::component(1), box, {}), box);
    snapping.end();
}

void MultiSelectionTest::selectionRectangle_data()
{
    QTest::addColumn<bool>("fromBackground");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("selected");

    // Rectangles select what they touch: this one covers only the top five rows of component 1 and
    // a strip of component 2.
    QTest::newRow("from the empty Canvas") << false << QPoint(250, 300) << QPoint(380, 355) << false << "c1 c2/c1";
    QTest::newRow("drawn backwards") << false << QPoint(380, 355) << QPoint(250, 300) << false << "c1 c2/c1";
    // Started on the GUI background widget, the press draws a rectangle instead of moving the
    // background.
    QTest::newRow("from the background") << true << QPoint(300, 400) << QPoint(320, 370) << false << "c3/c3";
    QTest::newRow("a text") << false << QPoint(450, 450) << QPoint(420, 430) << false << "t1/t1";
    // With Ctrl the touched component joins the selection and component 1 stays primary.
    QTest::newRow("with Ctrl it adds") << true << QPoint(300, 400) << QPoint(320, 370) << true << "c1 c3/c1";
    QTest::newRow("over nothing clears") << false << QPoint(100, 100) << QPoint(150, 150) << false << "/-";
    QTest::newRow("with Ctrl over nothing keeps all")
        << true << QPoint(380, 400) << QPoint(390, 360) << true << "c1/c1";
}

void MultiSelectionTest::selectionRectangle()
{
    QFETCH(bool, fromBackground);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, ctrl);
    QFETCH(QString, selected);

    GroupFixture f;
    const QStringList before = f.places();
    const Qt::KeyboardModifiers keys = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    // The press goes to the GUI background or to the canvas widget itself, never to an element.
    f.press(fromBackground ? static_cast<QWidget *>(f.widgets().guiBackground) : f.widgets().canvas, from, Qt::LeftButton, keys);
    f.moveTo((from + to) / 2, keys);
    f.moveTo(to, keys);
    f.release(to, keys);
    QCOMPARE(f.selected(), selected);
    // Drawing the rectangle moves nothing, the background included.
    QCOMPARE(f.places(), before);
    QCOMPARE(f.composition().backgroundRect().topLeft(), QPoint(292, 306));
    QCOMPARE(f.stack().count(), 0);
}

void MultiSelectionTest::zoomedCanvasKeepsDocumentPlaces()
{
    GroupFixture f;
    f.editor().zoom().zoomTo(2);
    // Canvas positions at 200 %: the rectangle of the first row above, twice as large.
    f.press(f.widgets().canvas, {500, 600});
    f.moveTo({640, 660});
    f.moveTo({760, 710});
    f.release({760, 710});
    QCOMPARE(f.selected(), QStringLiteral("c1 c2/c1"));

    // Component 2's outline lies around its shown box, not where 100 % would draw it.
    const QImage shown = f.widgets().canvas->grab().toImage();
    const QColor outline(0, 120, 215);
    // Component 2's box at (372, 326) starts at (744, 652) at 200 % and spans 32 pixels, so 744 +
    // 31 is its last column.
    QCOMPARE(shown.pixelColor(744, 652), outline);
    QCOMPARE(shown.pixelColor(744 + 31, 652 + 31), outline);
    // Where 100 % would place the box there is no outline.
    QVERIFY(shown.pixelColor(372, 326) != outline);

    // Forty screen pixels of travel are twenty Canvas pixels, ten units, for every member.
    f.pressElements({668, 704});
    f.moveTo({688, 724});
    f.moveTo({708, 744});
    f.release({708, 744});
    // c1 goes from x 20, y 22 to 30, 32 and c2 from 40, 10 to 50, 20.
    QCOMPARE(f.places().mid(0, 2), (QStringList{QStringLiteral("c1 (352,370) x 30 y 32"),
                                                 QStringLiteral("c2 (392,346) x 50 y 20")}));
    QCOMPARE(f.stack().count(), 1);
    // The outline went along.
    const QImage moved = f.widgets().canvas->grab().toImage();
    // The outline's corner moved forty pixels on both axes, from (744, 652) to (784, 692).
    QCOMPARE(moved.pixelColor(784, 692), outline);
    QVERIFY(moved.pixelColor(744, 652) != outline);
}

void MultiSelectionTest::lockedMemberStaysBehind()
{
    GroupFixture f;
    // The flag pair locks component 2 without hiding it.
    f.composition().setElementFlags(ElementRef::component(2), {true, false});
    // Only its row can add a locked component.
    QTest::mousePress(f.editor().layers().componentRow(2)->eventLabel(), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(f.selected(), QStringLiteral("c1 c2/c2"));
    // The first Ctrl click removes component 1; the second adds it back as the newest member and
    // so the primary.
    f.ctrlClick(f.overlay(1));
    f.ctrlClick(f.overlay(1));
    QCOMPARE(f.selected(), QStringLiteral("c2 c1/c1"));

    f.pressElements({336, 354});
    f.moveTo({346, 358});
    f.moveTo({356, 364});
    f.release({356, 364});
    // After the ten-unit drag one Right adds a unit: c1 ends at x 31, left edge 354, while the
    // locked c2 keeps x 40, y 10.
    f.key(Qt::Key_Right);
    QCOMPARE(f.places().mid(0, 2), (QStringList{QStringLiteral("c1 (354,360) x 31 y 27"),
                                                 QStringLiteral("c2 (372,326) x 40 y 10")}));
}

void MultiSelectionTest::groupCopyLandsAsAt100WhenZoomed()
{
    // Each call builds its own fixture, so both zoom factors start from identical documents.
    auto copiedPlaces = [](int factor) {
        GroupFixture f;
        f.ctrlClick(f.overlay(2));
        f.editor().zoom().zoomTo(factor);
        f.key(Qt::Key_D, Qt::ControlModifier);
        // The copies of components 1 and 2 are components 4 and 5, entries 3 and 4 of places().
        return QStringList{f.places().mid(3, 2)};
    };
    QCOMPARE(copiedPlaces(2), copiedPlaces(1));
}

void MultiSelectionTest::keysActOnEverySelectedElement()
{
    GroupFixture f;
    // Ctrl+A takes every component and the text; component 1 stays primary.
    f.key(Qt::Key_A, Qt::ControlModifier);
    const QString all = QStringLiteral("c1 c2 c3 t1/c1");
    QCOMPARE(f.selected(), all);
    const QStringList before = f.places();

    // Nudges of the same elements merge into one step.
    f.key(Qt::Key_Right);
    f.key(Qt::Key_Right);
    f.key(Qt::Key_Up);
    // Two Rights and one Up are two units right and one up, four and two pixels, for every member.
    QCOMPARE(f.places(), (QStringList{QStringLiteral("c1 (336,348) x 22 y 21"), QStringLiteral("c2 (376,324) x 42 y 9"),
                                      QStringLiteral("c3 (306,374) x 7 y 34"), QStringLiteral("t1 (416,424) x 62 y 59")}));
    // The number fields show the primary's new x.
    QCOMPARE(f.widgets().component.x->text(), QStringLiteral("22"));
    QCOMPARE(f.stack().count(), 1);
    f.stack().undo();
    QCOMPARE(f.places(), before);

    // Ctrl+D copies the components as one block and selects the copies.
    f.key(Qt::Key_D, Qt::ControlModifier);
    // The three components get copies 4 to 6, which become the selection with the first copy as
    // primary.
    QCOMPARE(f.composition().componentCount(), 6);
    QCOMPARE(f.selected(), QStringLiteral("c4 c5 c6/c4"));
    // Each copy keeps the offset from the first copy that its original had from component 1.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(f.rect(i + 3).topLeft() - f.rect(4).topLeft(), f.rect(i).topLeft() - f.rect(1).topLeft());
    QCOMPARE(f.stack().undoText(), QStringLiteral("复制组件"));
    f.stack().undo();
    QCOMPARE(f.composition().componentCount(), 3);
    QCOMPARE(f.selected(), all);

    // Delete removes every member, the text included, in one step that undo restores together with
    // the group selection.
    f.key(Qt::Key_Delete);
    QCOMPARE(f.composition().componentCount(), 0);
    QCOMPARE(f.composition().textCount(), 0);
    QCOMPARE(f.stack().undoText(), QStringLiteral("删除"));
    f.stack().undo();
    QCOMPARE(f.places(), before);
    QCOMPARE(f.selected(), all);
    QVERIFY(f.outlines()->isVisible());
}

void MultiSelectionTest::arrange_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<QPoint>>("places");

    // Component 1 at (332, 350), 20 × 10, is the primary and stays; 2 is 16 × 16 at
    // (372, 326), 3 is 12 × 20 at (302, 376).
    QTest::newRow("left") << "左对齐" << QList<QPoint>{{332, 350}, {332, 326}, {332, 376}};
    // Right edges meet component 1's at 352: 352 − 16 = 336 and 352 − 12 = 340.
    QTest::newRow("right") << "右对齐" << QList<QPoint>{{332, 350}, {336, 326}, {340, 376}};
    QTest::newRow("top") << "顶端对齐" << QList<QPoint>{{332, 350}, {372, 350}, {302, 350}};
    // Bottoms meet component 1's at 360: 360 − 16 = 344 and 360 − 20 = 340.
    QTest::newRow("bottom") << "底端对齐" << QList<QPoint>{{332, 350}, {372, 344}, {302, 340}};
    // Centres meet at 342, half-way across component 1: 342 − 8 = 334 and 342 − 6 = 336.
    QTest::newRow("horizontal centres") << "水平居中对齐" << QList<QPoint>{{332, 350}, {334, 326}, {336, 376}};
    QTest::newRow("vertical centres") << "垂直居中对齐" << QList<QPoint>{{332, 350}, {372, 348}, {302, 346}};
    // The middle one by position moves, the primary included.
    QTest::newRow("distribute horizontally") << "水平等距分布" << QList<QPoint>{{334, 350}, {372, 326}, {302, 376}};
    // Ordered by top, component 2 ends at 342 and component 3 starts at 376; the 10 high primary
    // goes to 354, leaving 12-pixel gaps on both sides.
    QTest::newRow("distribute vertically") << "垂直等距分布" << QList<QPoint>{{332, 354}, {372, 326}, {302, 376}};
}

void MultiSelectionTest::arrange()
{
    QFETCH(QString, item);
    QFETCH(QList<QPoint>, places);

    GroupFixture f;
    // Clicking 3, then Ctrl-adding 2 and 1, leaves component 1 as the primary the others align to.
    f.click(3);
    f.ctrlClick(f.overlay(2));
    f.ctrlClick(f.overlay(1));
    const QString selected = QStringLiteral("c3 c2 c1/c1");
    QCOMPARE(f.selected(), selected);
    const QStringList before = f.places();

    QAction *action = f.arrangeItem(item);
    QVERIFY(action->isEnabled());
    action->trigger();
    QStringList expected;
    for (int i = 1; i <= 3; ++i) {
        const QPoint p = places[i - 1];
        // Expected bag values come from the pixel offsets from the background corner (292, 306)
        // through pixelsAsUnits.
        expected << QStringLiteral("c%1 (%2,%3) x %4 y %5").arg(i).arg(p.x()).arg(p.y())
                        .arg(pixelsAsUnits(p.x() - 292), pixelsAsUnits(p.y() - 306));
    }
    expected << before.last(); // the text is not selected
    QCOMPARE(f.places(), expected);
    QCOMPARE(f.selected(), selected);
    // The fields show the primary's x, which only distributing changes.
    QCOMPARE(f.widgets().component.x->text(), pixelsAsUnits(places[0].x() - 292));

    QCOMPARE(f.stack().count(), 1);
    // The undo step is named after the menu item.
    QCOMPARE(f.stack().undoText(), item);
    f.stack().undo();
    QCOMPARE(f.places(), before);
    QCOMPARE(f.selected(), selected);
    f.stack().redo();
    QCOMPARE(f.places(), expected);
}

void MultiSelectionTest::arrangeItemsFollowTheSelection()
{
    GroupFixture f;
    QAction *left = f.arrangeItem(QStringLiteral("左对齐"));
    QAction *spread = f.arrangeItem(QStringLiteral("水平等距分布"));
    // With component 1 alone both are off; two members enable aligning and three are needed to
    // distribute.
    QVERIFY(!left->isEnabled() && !spread->isEnabled());
    f.ctrlClick(f.overlay(2));
    QVERIFY(left->isEnabled() && !spread->isEnabled());
    f.ctrlClick(f.overlay(3));
    QVERIFY(left->isEnabled() && spread->isEnabled());

    // To the background, one element is aligned too; a centred axis gets its number.
    f.click(2);
    // A stored x of "-1" keeps component 2 centred; aligning left writes an explicit 0 instead.
    f.setBag(u"x", QStringLiteral("-1"), 2);
    f.window().mainMenus().alignToBackground->setChecked(true);
    QVERIFY(left->isEnabled() && !spread->isEnabled());
    // Aligned to the background, component 2's left goes to the background's 292 while y stays 10.
    left->trigger();
    QCOMPARE(f.rect(2).topLeft(), QPoint(292, 326));
    QCOMPARE(f.bag(u"x", 2), QStringLiteral("0"));
    QCOMPARE(f.bag(u"y", 2), QStringLiteral("10"));
    // Undo brings back the stored "-1", not just the old position.
    f.stack().undo();
    QCOMPARE(f.bag(u"x", 2), QStringLiteral("-1"));
}
