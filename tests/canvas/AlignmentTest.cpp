/*
 * Checks that the centring menu actions put a component in the middle of the Canvas, write "-1"
 * into the bag for that axis and give focus back to the focus holder. It also checks that a later
 * drag replaces that "-1" with a number. Each test drops a background texture and then a component
 * texture, and checks the second drop as component 1.
 */
#include "AlignmentTest.h"

#include "canvas/CanvasView.h"
#include "canvas/ComponentWidgets.h"
#include "support/EditorFixture.h"
#include "widgets/FocusHolder.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

void AlignmentTest::centre_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("expected");

    // Canvas 684 × 711.
    QTest::newRow("horizontal, even") << true << QSize(100, 20) << 292;
    // (684 − 94) / 2 is 295, which is odd, so the expected left is the even 296.
    QTest::newRow("horizontal, odd half made even") << true << QSize(94, 20) << 296;
    // (684 − 710) / 2 = −13, and the expected left is the even −12 just above it.
    QTest::newRow("wider than the Canvas") << true << QSize(710, 20) << -12;
    // (711 − 100) / 2 is 305.5, and the expected top is 306.
    QTest::newRow("vertical") << false << QSize(20, 100) << 306;
}

void AlignmentTest::centre()
{
    QFETCH(bool, horizontal);
    QFETCH(QSize, size);
    QFETCH(int, expected);

    EditorFixture f;
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100})});
    f.drop({f.texture(QStringLiteral("c.png"), size)});
    // A number is typed first, so the later check that the bag reads "-1" proves the action wrote
    // it.
    f.enter(horizontal ? f.widgets().component.x : f.widgets().component.y, QStringLiteral("7"));
    const ContextMenus &menus = f.window().contextMenus();
    (horizontal ? menus.centreHorizontally : menus.centreVertically)->trigger();

    const ComponentRecord &component = f.composition().component(1);
    QCOMPARE(horizontal ? component.rect.left() : component.rect.top(), expected);
    QCOMPARE(bagGet(component.bag, horizontal ? u"x" : u"y"), QStringLiteral("-1"));
    QVERIFY(f.widgets().focusHolder->hasFocus());
}

void AlignmentTest::dragAfterCentringStoresANumber()
{
    EditorFixture f;
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100})});
    f.drop({f.texture(QStringLiteral("c.png"), {100, 40})});
    f.window().contextMenus().centreHorizontally->trigger();
    const QPoint grab = f.composition().component(1).rect.center() + QPoint(0, 10);
    // Adding the coordinate modulo 2 lifts an odd coordinate to the next even one, so the press
    // starts on an even pixel.
    const QPoint start(grab.x() + grab.x() % 2, grab.y() + grab.y() % 2);
    f.press(f.editor().canvasView().overlay(1), start);
    f.moveTo(start + QPoint(4, 0));
    f.release(start + QPoint(4, 0));
    // Background and component are both 100 wide and centred at 292. Four pixels right puts the
    // left at 296, and the bag stores (296 − 292) / 2 = 2.
    QCOMPARE(bagGet(f.composition().component(1).bag, u"x"), QStringLiteral("2"));
}
