/*
 * Tests the element layer, which draws the Canvas elements and routes the pointer to them, and the
 * ElementGrid that finds candidate boxes at a point. The grid test checks insert, remove, at,
 * collect and countIn against plain rectangle containment. The layer tests build a CanvasFixture
 * and stack more components and a text over its first component. They check which element takes
 * the pointer and that a press holds the pointer until the release. They also check that a move
 * repaints only the old and new places, and that a window resize moves the view but leaves the
 * document, its undo stack and its saved state alone.
 */
#include "ElementLayerTest.h"

#include "canvas/CanvasView.h"
#include "canvas/CanvasZoom.h"
#include "canvas/ElementGrid.h"
#include "canvas/ElementLayer.h"
#include "canvas/Snapping.h"
#include "app/MainMenus.h"
#include "app/MainWindow.h"
#include "support/CanvasFixture.h"

#include "canvas/GroupSelection.h"
#include "canvas/PictureBox.h"
#include "document/Numbers.h"
#include "document/UnrecordedChangeCheck.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

// Lets ElementRef values go into QTest data columns and come back out through QFETCH.
Q_DECLARE_METATYPE(ElementRef)

namespace {

// A key with its box; the grid test finds each box at index key − 1.
struct Box
{
    quint64 key;
    QRect rect;
};

/// Counts the layer's repaints and the area they cover.
class RepaintWatch : public QObject
{
public:
    // Installs itself on the watched widget, so it must be made after the widget's earlier paints
    // are processed, or they would count too.
    explicit RepaintWatch(QWidget *watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets the paint go on to the widget.
        return false;
    }
};

} // namespace

void ElementLayerTest::gridFindsTheBoxesAtAPoint_data()
{
    QTest::addColumn<QList<quint64>>("removed"); // taken out again before the query
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QList<quint64>>("found"); // every key whose box contains the point

    // 1 fits one cell, 2 spans four, 3 lies left of and above the origin, 4 covers
    // thousands of cells, 5 is empty.
    QTest::newRow("in one cell") << QList<quint64>{} << QPoint(10, 10) << QList<quint64>{1, 4};
    QTest::newRow("across a cell edge") << QList<quint64>{} << QPoint(70, 70) << QList<quint64>{2, 4};
    QTest::newRow("where two overlap") << QList<quint64>{} << QPoint(60, 60) << QList<quint64>{1, 2, 4};
    QTest::newRow("negative") << QList<quint64>{} << QPoint(-70, -1) << QList<quint64>{3, 4};
    // (0, −1) lies just right of box 3, whose last column is x = −1, so QRect::contains excludes
    // it.
    QTest::newRow("right of the negative box") << QList<quint64>{} << QPoint(0, -1) << QList<quint64>{4};
    QTest::newRow("removed") << QList<quint64>{2, 4} << QPoint(60, 60) << QList<quint64>{1};
    // Box 5 has zero size, so it contains no point, not even its own corner.
    QTest::newRow("empty box") << QList<quint64>{} << QPoint(200, 200) << QList<quint64>{4};
}

void ElementLayerTest::gridFindsTheBoxesAtAPoint()
{
    QFETCH(QList<quint64>, removed);
    QFETCH(QPoint, point);
    QFETCH(QList<quint64>, found);

    const std::vector<Box> boxes{{1, {0, 0, 64, 64}},
                                 {2, {50, 50, 30, 30}},
                                 {3, {-100, -40, 100, 40}},
                                 {4, {-5000, -5000, 10000, 10000}},
                                 {5, {200, 200, 0, 0}}};
    ElementGrid grid;
    for (const Box &box : boxes)
        grid.insert(box.key, box.rect);
    for (quint64 key : removed)
        grid.remove(key, boxes[key - 1].rect);
    QList<quint64> inside;
    // at may return a key more than once, or return boxes that do not hold the point, so the list
    // is filtered and deduplicated before the comparison.
    for (quint64 key : grid.at(point)) {
        if (boxes[key - 1].rect.contains(point) && !inside.contains(key))
            inside << key;
    }
    std::sort(inside.begin(), inside.end());
    QCOMPARE(inside, found);
    // Counted as gathered, over the point's cell and the one beside it.
    const QRect around(point, QSize(65, 1));
    std::vector<quint64> gathered;
    grid.collect(around, gathered);
    QCOMPARE(grid.countIn(around), qint64(gathered.size()));
}

void ElementLayerTest::pointerGoesToTheTopmostThatTakesIt_data()
{
    QTest::addColumn<QString>("flags"); // what is locked or hidden first
    QTest::addColumn<QPoint>("point"); // on the Canvas
    QTest::addColumn<ElementRef>("element"); // what takes the pointer there
    QTest::addColumn<QString>("below"); // where a press goes: "layer", "background" or "canvas"

    // Component 1 at (332, 350) 20 × 10; component 2 at (340, 354) 16 × 16; the text at
    // (348, 356) 32 × 16; the background at (292, 306) 100 × 100.
    const QPoint alone(334, 352), underTwo(342, 356), underAll(350, 358);
    QTest::newRow("alone") << "" << alone << ElementRef::component(1) << "layer";
    QTest::newRow("later over earlier") << "" << underTwo << ElementRef::component(2) << "layer";
    QTest::newRow("text over components") << "" << underAll << ElementRef::text(1) << "layer";
    QTest::newRow("locked text") << "lock text" << underAll << ElementRef::component(2) << "layer";
    QTest::newRow("hidden text and component")
        << "hide text, hide 2" << underAll << ElementRef::component(1) << "layer";
    // With every element locked nothing takes the pointer, and the press falls through to the
    // background.
    QTest::newRow("all locked") << "lock text, lock 2, lock 1" << underAll << ElementRef() << "background";
    QTest::newRow("background") << "" << QPoint(300, 320) << ElementRef() << "background";
    // A locked background passes the press on to the Canvas itself.
    QTest::newRow("locked background") << "lock background" << QPoint(300, 320) << ElementRef() << "canvas";
    QTest::newRow("empty Canvas") << "" << QPoint(100, 100) << ElementRef() << "canvas";
}

void ElementLayerTest::pointerGoesToTheTopmostThatTakesIt()
{
    QFETCH(QString, flags);
    QFETCH(QPoint, point);
    QFETCH(ElementRef, element);
    QFETCH(QString, below);

    CanvasFixture f;
    f.drop({f.texture(QStringLiteral("parts/two.png"), {16, 16}, Qt::red)});
    f.composition().setComponentRect(2, QRect(340, 354, 16, 16));
    f.addText(QStringLiteral("abcd"));
    f.composition().setTextRect(1, QRect(348, 356, 32, 16));
    const QList<std::pair<QString, ElementRef>> named{{QStringLiteral("text"), ElementRef::text(1)},
                                                      {QStringLiteral("2"), ElementRef::component(2)},
                                                      {QStringLiteral("1"), ElementRef::component(1)},
                                                      {QStringLiteral("background"), ElementRef::background()}};
    for (const QString &flag : flags.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        for (const auto &[name, ref] : named) {
            // The word after the space picks the element, and the first word picks locked or
            // hidden.
            if (flag.endsWith(u' ' + name)) {
                ElementFlags set = f.composition().elementFlags(ref);
                (flag.startsWith(QStringLiteral("lock")) ? set.locked : set.hidden) = true;
                f.composition().setElementFlags(ref, set);
            }
        }
    }

    const ElementLayer &layer = f.editor().canvasView().elementLayer();
    QCOMPARE(layer.elementAt(point), element);
    const QWidget *target = layer.pressTargetAt(point);
    // Any other target appears by its object name, so a failure message names the widget that was
    // reached.
    const QString reached = target == &layer                      ? QStringLiteral("layer")
                            : target == f.widgets().guiBackground ? QStringLiteral("background")
                            : target == f.widgets().canvas        ? QStringLiteral("canvas")
                                                                  : target->objectName();
    QCOMPARE(reached, below);
}

void ElementLayerTest::pressHoldsThePointerForItsElement()
{
    CanvasFixture f;
    f.drop({f.texture(QStringLiteral("parts/two.png"), {16, 16}, Qt::red)});
    f.composition().setComponentRect(2, QRect(360, 350, 16, 16));
    f.addText(QStringLiteral("ab"));
    f.composition().setTextRect(1, QRect(332, 380, 16, 16));
    // With snapping off the moves land exactly, so +10, +10 from the press gives left-top (342,
    // 360).
    f.editor().snapping().setEnabled(false);
    f.clickEmptyCanvas();
    QList<ElementRef> moved;
    QList<ElementRef> released;
    ElementLayer &layer = f.editor().canvasView().elementLayer();
    QObject::connect(&layer, &ElementLayer::moved, [&](ElementRef element, QMouseEvent *) { moved << element; });
    QObject::connect(&layer, &ElementLayer::released,
                     [&](ElementRef element, QMouseEvent *) { released << element; });

    // Over component 2 and the text on the way, the pressed component takes every move.
    f.pressElements({334, 352});
    // The first two points lie over component 2 at (360, 350) and the text at (332, 380), yet both
    // moves go to component 1.
    for (const QPoint at : {QPoint(362, 352), QPoint(334, 382), QPoint(344, 362)})
        f.moveTo(at);
    f.release({344, 362});
    QCOMPARE(moved, QList<ElementRef>(3, ElementRef::component(1)));
    QCOMPARE(released, QList<ElementRef>{ElementRef::component(1)});
    QCOMPARE(f.rect(1).topLeft(), QPoint(342, 360));
    QCOMPARE(f.rect(2).topLeft(), QPoint(360, 350));
    QCOMPARE(f.textRect(1).topLeft(), QPoint(332, 380));

    // Released, the pointer goes to whatever lies under it again.
    moved.clear();
    for (const QPoint at : {QPoint(372, 352), QPoint(334, 390)}) {
        // These moves have no button held and go straight to the layer, which reports whatever
        // lies under each point: component 2, then the text.
        QMouseEvent hover(QEvent::MouseMove, at, layer.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&layer, &hover);
    }
    QCOMPARE(moved, (QList<ElementRef>{ElementRef::component(2), ElementRef::text(1)}));
}

void ElementLayerTest::changeRepaintsOnlyItsPlaces()
{
    CanvasFixture f;
    // The view is zoomed, so the check compares shown rects rather than document rects.
    f.editor().zoom().zoomTo(2);
    for (int i = 0; i < 50; ++i)
        f.drop({f.texture(QStringLiteral("parts/part.png"), {20, 10}, Qt::green)});
    QWidget *layer = f.elementLayer();
    // Waiting for exposure and processing events lets the window's first paints finish before the
    // watch starts counting.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QCoreApplication::processEvents();
    RepaintWatch watch(layer);

    const QRect before = f.shownRect(ElementRef::component(1));
    f.composition().setComponentRect(1, f.rect(1).translated(40, 30));
    const QRect after = f.shownRect(ElementRef::component(1));
    // QTRY_VERIFY waits until the layer paints; the next processEvents lets any remaining paint
    // arrive before the region is compared.
    QTRY_VERIFY(!watch.painted.isEmpty());
    QCoreApplication::processEvents();
    // Where it was and where it is, nothing more.
    QCOMPARE(watch.painted, QRegion(before) + QRegion(after));
}

void ElementLayerTest::manyMovedAtOnceShowAndTakeThePointerAnew()
{
    // A hundred members, more than one step repaints piece by piece, moved at once by
    // more than a cell of the grid, as a step of a group drag moves them.
    CanvasFixture f;
    Composition &composition = f.composition();
    const ComponentRecord first = composition.component(1);
    const QPoint corner = first.rect.topLeft() - QPoint(120, 100);
    while (composition.componentCount() < 100)
        composition.addComponent(first);
    // Ten components per row, 24 pixels apart across and 14 down, starting 120 left and 100 above
    // component 1; down shifts the whole block.
    const auto boxOf = [&](int index, int down) {
        return QRect(corner + QPoint((index - 1) % 10 * 24, (index - 1) / 10 * 14 + down), first.rect.size());
    };
    for (int index = 1; index <= 100; ++index)
        composition.setComponentRect(index, boxOf(index, 0));
    // Selecting all shows the multi-selection outline widget, which is found by object name.
    f.window().mainMenus().selectAll->trigger();
    QWidget *outlines = f.widgets().canvas->findChild<QWidget *>(QStringLiteral("多选轮廓"));
    QVERIFY(outlines && outlines->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QCoreApplication::processEvents();
    const ElementLayer &layer = f.editor().canvasView().elementLayer();
    RepaintWatch layerWatch(f.elementLayer());
    RepaintWatch outlineWatch(outlines);

    for (int index = 1; index <= 100; ++index)
        composition.setComponentRect(index, boxOf(index, 75));
    QTRY_VERIFY(!layerWatch.painted.isEmpty() && !outlineWatch.painted.isEmpty());
    QCoreApplication::processEvents();
    for (int index = 1; index <= 100; ++index) {
        const QRect now = f.shownRect(ElementRef::component(index));
        QCOMPARE(layer.elementAt(now.center()), ElementRef::component(index));
        QVERIFY(layerWatch.painted.contains(now));
        // Each old place, 75 pixels above the new one, must have been repainted as well.
        QVERIFY(layerWatch.painted.contains(layer.shownRect(ElementRef::component(index)).translated(0, -75)));
        QVERIFY(outlineWatch.painted.contains(now));
    }
    // Where the first row was, nothing is left to take the pointer.
    QCOMPARE(layer.elementAt(f.shownRect(ElementRef::component(1)).center() - QPoint(0, 75)), ElementRef());
}

void ElementLayerTest::windowResizeLeavesTheDocument()
{
    CanvasFixture f;
    const int text = f.addText(QStringLiteral("文本"));
    // Bag x and y of 0 put the component at the background's left-top corner.
    f.enter(f.widgets().component.x, QStringLiteral("0"));
    f.enter(f.widgets().component.y, QStringLiteral("0"));
    // The text stays the primary element; the component shows a member's outline.
    f.editor().groupSelection().selectAll();
    Composition &composition = f.composition();
    // Marked saved, so any change made by the resize would show as modified.
    f.editor().document().markSaved();
    const DocumentState before = captureState(composition, {});
    const QPoint backgroundWas = composition.backgroundRect().topLeft();
    const QPoint placeWas = f.rect(1).topLeft() - backgroundWas;
    const QUndoStack &stack = f.editor().history().stack();
    const int steps = stack.count();
    QSignalSpy componentMoves(&composition, &Composition::componentRectChanged);
    QSignalSpy textMoves(&composition, &Composition::textRectChanged);

    f.window().resizeOuter({1200, 820});
    QCoreApplication::processEvents();

    QVERIFY(composition.backgroundRect().topLeft() != backgroundWas);
    // An empty firstDifference means the resize left the captured document state unchanged.
    QCOMPARE(firstDifference(before, captureState(composition, {})), QString());
    QCOMPARE(componentMoves.count(), 0);
    QCOMPARE(textMoves.count(), 0);
    QCOMPARE(stack.count(), steps);
    QVERIFY(!f.editor().document().isModified());

    // The view shows, finds and outlines each element where the background took it.
    const QRect shown = f.shownRect(ElementRef::component(1));
    // The component keeps its offset from the moved background.
    QCOMPARE(f.rect(1).topLeft() - composition.backgroundRect().topLeft(), placeWas);
    QCOMPARE(shown, f.rect(1));
    QCOMPARE(f.shownRect(ElementRef::text(text)), f.textRect(text));
    QCOMPARE(f.editor().canvasView().elementLayer().elementAt(shown.center()), ElementRef::component(1));
    QCOMPARE(f.shownPixels(ElementRef::component(1)).pixelColor(5, 5), QColor(Qt::green));
    auto *outlines = f.widgets().canvas->findChild<QWidget *>(QStringLiteral("多选轮廓"));
    QVERIFY(outlines && outlines->isVisible());
    // grab(shown) takes the outline widget's pixels over the component; its left-top pixel must be
    // the outline's blue.
    QCOMPARE(outlines->grab(shown).toImage().pixelColor(0, 0), QColor(0, 120, 215));
}

void ElementLayerTest::centredElementFollowsTheCanvas_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("across") << "-1" << "22";
    QTest::newRow("down") << "20" << "-1";
    QTest::newRow("both") << "-1" << "-1";
}

void ElementLayerTest::centredElementFollowsTheCanvas()
{
    QFETCH(QString, x);
    QFETCH(QString, y);

    CanvasFixture f;
    // Laid out once before the bag says "-1", as a user who resized before centring.
    f.window().resizeOuter({1100, 770});
    f.enter(f.widgets().component.x, x);
    f.enter(f.widgets().component.y, y);
    // Two sizes check the centred axis while the Canvas grows and again when it shrinks back.
    for (const QSize window : {QSize(1200, 820), QSize(1080, 750)}) {
        f.window().resizeOuter(window);
        const QSize canvas = f.editor().canvasView().documentSize();
        const QPoint background = f.composition().backgroundRect().topLeft();
        // Centring uses the Canvas size the view reports: evenUp of the room left beside the 20 ×
        // 10 component, halved.
        const QPoint centred(evenUp(canvas.width() - 20) / 2, evenUp(canvas.height() - 10) / 2);
        // A numeric axis counts two pixels per unit from the background's left-top.
        const QRect expected(x == u"-1" ? centred.x() : background.x() + 2 * x.toInt(),
                             y == u"-1" ? centred.y() : background.y() + 2 * y.toInt(), 20, 10);
        QCOMPARE(f.rect(), expected);
        QCOMPARE(f.shownRect(ElementRef::component(1)), expected);
        QCOMPARE(f.bag(u"x"), x);
        QCOMPARE(f.bag(u"y"), y);
    }
}
