/*
 * Drives the editor through fixtures to check the centring menu actions. A component or text is
 * placed at half the free Canvas space, raised to an even value, with its x or y key stored as -1
 * and keyboard focus returned to the matching focus holder. Further checks confirm that a later
 * drag or arrow key replaces the -1 with a number again.
 */
#include "AlignmentTest.h"

#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextRow.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

void AlignmentTest::centre_data()
{
    QTest::addColumn<int>("backgroundWidth");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("expected");

    // A 100-wide background leaves the Canvas at 684 × 711; a 400-wide one makes it 700 wide.
    QTest::newRow("Canvas 684, horizontal, even") << 100 << true << QSize(100, 20) << 292;
    // (684 - 94) / 2 is 295, which is odd and rises to 296; likewise -13 rises to -12.
    QTest::newRow("Canvas 684, odd half made even") << 100 << true << QSize(94, 20) << 296;
    QTest::newRow("Canvas 684, wider than the Canvas") << 100 << true << QSize(710, 20) << -12;
    // (711 - 100) / 2 truncates 305.5 to 305, which rises to 306.
    QTest::newRow("Canvas 684, vertical") << 100 << false << QSize(20, 100) << 306;
    QTest::newRow("Canvas 700, 100 wide") << 400 << true << QSize(100, 20) << 300;
    QTest::newRow("Canvas 700, 94 wide: 303 made 304") << 400 << true << QSize(94, 20) << 304;
    QTest::newRow("Canvas 700, 710 wide: -5 made -4") << 400 << true << QSize(710, 20) << -4;
}

void AlignmentTest::centre()
{
    QFETCH(int, backgroundWidth);
    QFETCH(bool, horizontal);
    QFETCH(QSize, size);
    QFETCH(int, expected);

    EditorFixture f;
    f.drop({f.texture(QStringLiteral("bg.png"), {backgroundWidth, 100})});
    // The Canvas is at least 684 wide and grows to the background width plus 300.
    QCOMPARE(f.widgets().canvas->width(), qMax(684, backgroundWidth + 300));
    f.drop({f.texture(QStringLiteral("c.png"), size)});
    // A value typed first must be replaced by the centred position and the key -1.
    f.enter(horizontal ? f.widgets().component.x : f.widgets().component.y, QStringLiteral("7"));
    const ContextMenus &menus = f.window().contextMenus();
    (horizontal ? menus.centreHorizontally : menus.centreVertically)->trigger();

    const ComponentRecord &component = f.composition().component(1);
    QCOMPARE(horizontal ? component.rect.left() : component.rect.top(), expected);
    // The key holds -1, not the pixel position.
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
    // Odd coordinates are raised by one so the press lands on an even pixel.
    const QPoint start(grab.x() + grab.x() % 2, grab.y() + grab.y() % 2);
    f.pressElements(start);
    f.moveTo(start + QPoint(4, 0));
    f.release(start + QPoint(4, 0));
    // The centred left edge of 292 moves by 4 pixels, which is 2 units, so x must now read 2
    // instead of -1.
    QCOMPARE(bagGet(f.composition().component(1).bag, u"x"), QStringLiteral("2"));
}

void AlignmentTest::textCentringKeepsTheTextKeys()
{
    CanvasFixture f;
    f.addText(QStringLiteral("abc")); // 24 × 16
    // The right click opens the text context menu, which is closed before the y box is edited.
    f.pressElements(f.textRect(1).center(), Qt::RightButton);
    f.release(f.textRect(1).center());
    f.window().contextMenus().text->close();
    f.enter(f.widgets().component.y, QStringLiteral("3"));
    // Clicking the text row's name label makes the text the target of the vertical centring.
    QTest::mouseClick(f.editor().layers().textRow(1)->nameLabel(), Qt::LeftButton);
    f.window().contextMenus().centreTextVertically->trigger();

    // 711 - 16 = 695, halved to 347 and made even.
    QCOMPARE(f.textRect(1).top(), 348);
    QCOMPARE(f.textBag(u"y", 1), QStringLiteral("-1"));
    QCOMPARE(f.rect().top(), 350); // the component is not touched
    QVERIFY(f.widgets().textFocusHolder->hasFocus());
    QTest::keyClick(f.widgets().textFocusHolder, Qt::Key_Up);
    // One arrow press moves the text 2 pixels, and the key again holds a number rather than -1.
    QCOMPARE(f.textRect(1).top(), 346);
    QCOMPARE(f.textBag(u"y", 1), QStringLiteral("20"));
}
