/*
 * Tests computeCanvasLayout, a function from window size, background size and an optional zoom
 * factor to the Canvas size, scroll bar state and background place. It also tests
 * applyLayoutToComposition, which moves the background and, when asked, the components and texts
 * to where their bags place them. The rows trace the rule: the Canvas is the larger of the
 * window's room and the background plus 300 × 200, and the bars measure overflow against W − 390
 * by H − 39. A BagPlaces object carried between calls lets later layouts carry elements with the
 * background and re-place only those whose places differ from the carry.
 */
#include "CanvasLayoutTest.h"

#include "document/Composition.h"
#include "canvas/CanvasLayout.h"

#include <QSignalSpy>
#include <QTest>

void CanvasLayoutTest::layout_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("background");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<bool>("horizontalShown");
    QTest::addColumn<int>("horizontalMaximum");
    QTest::addColumn<bool>("verticalShown");
    QTest::addColumn<int>("verticalMaximum");
    QTest::addColumn<QPoint>("backgroundPos");

    // A 233 × 91 background fits the window's 684 × 711 room. Its x, (684 − 233) / 2 = 225.5, is
    // given as 226.
    QTest::newRow("initial window, empty background box")
        << QSize(1080, 750) << QSize(233, 91) << QSize(684, 711) << false << 0 << false << 0 << QPoint(226, 310);
    // 512 + 300 = 812 exceeds 684, so the horizontal bar shows with a maximum of 812 − 690 = 122,
    // and x stays at the minimum of 150.
    QTest::newRow("512 wide background scrolls")
        << QSize(1080, 750) << QSize(512, 256) << QSize(812, 711) << true << 122 << false << 0 << QPoint(150, 228);
    // 384 + 300 and 511 + 200 equal the 684 × 711 room exactly, so neither bar appears.
    QTest::newRow("exact fit shows no bar")
        << QSize(1080, 750) << QSize(384, 511) << QSize(684, 711) << false << 0 << false << 0 << QPoint(150, 100);
    // The overflow is measured against W - 390, so a small one yields a negative maximum.
    QTest::newRow("one pixel more shows the bars")
        << QSize(1080, 750) << QSize(385, 512) << QSize(685, 712) << true << -5 << true << 1 << QPoint(150, 100);
    // 600 + 200 = 800 overflows 711 by 89; the width stays 684, and x is (684 − 380) / 2 = 152.
    QTest::newRow("tall background scrolls down")
        << QSize(1080, 750) << QSize(380, 600) << QSize(684, 800) << false << 0 << true << 89 << QPoint(152, 100);
    // The maximums are 1301 − (1000 − 390) = 691 and 977 − (600 − 39) = 416.
    QTest::newRow("odd sizes keep the margins")
        << QSize(1000, 600) << QSize(1001, 777) << QSize(1301, 977) << true << 691 << true << 416 << QPoint(150, 100);
    // A 1400 × 900 window gives a 1004 × 861 room, and x is (1004 − 352) / 2 = 326.
    QTest::newRow("larger window")
        << QSize(1400, 900) << QSize(352, 240) << QSize(1004, 861) << false << 0 << false << 0 << QPoint(326, 310);
}

void CanvasLayoutTest::layout()
{
    QFETCH(QSize, window);
    QFETCH(QSize, background);
    QFETCH(QSize, canvas);
    QFETCH(bool, horizontalShown);
    QFETCH(int, horizontalMaximum);
    QFETCH(bool, verticalShown);
    QFETCH(int, verticalMaximum);
    QFETCH(QPoint, backgroundPos);

    const CanvasLayout result = computeCanvasLayout(window, background);
    QCOMPARE(result.canvasSize, canvas);
    QCOMPARE(result.horizontalBarShown, horizontalShown);
    if (horizontalShown)
        QCOMPARE(result.horizontalBarMaximum, horizontalMaximum);
    QCOMPARE(result.verticalBarShown, verticalShown);
    if (verticalShown)
        QCOMPARE(result.verticalBarMaximum, verticalMaximum);
    QCOMPARE(result.backgroundPos, backgroundPos);
    // In every row the background keeps at least 150 pixels to its left and 100 above it.
    QVERIFY(result.backgroundPos.x() >= 150 && result.backgroundPos.y() >= 100);
    // The bar geometry follows the window alone; the background size never enters it.
    QCOMPARE(result.horizontalBarWidth, window.width() - 376);
    QCOMPARE(result.horizontalBarTop, window.height() - 59);
    QCOMPARE(result.verticalBarHeight, window.height() - 59);
    QCOMPARE(result.verticalBarLeft, window.width() - 225);
}

void CanvasLayoutTest::scaledLayout_data()
{
    QTest::addColumn<QSize>("background");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("horizontalShown");
    QTest::addColumn<int>("horizontalMaximum");
    QTest::addColumn<bool>("verticalShown");
    QTest::addColumn<int>("verticalMaximum");

    // Window 1080 × 750: the visible Canvas is 684 × 711, the bars measure against 690 × 711.
    QTest::newRow("fitting background at 200 % scrolls both ways")
        << QSize(100, 100) << 2 << QSize(1368, 1422) << true << 678 << true << 711;
    // At factor 2 the 684 × 711 Canvas shows as 1368 × 1422, overflowing 690 × 711 by 678 and 711.
    // At factor 4, 812 × 711 shows as 3248 × 2844, leaving 2558 and 2133.
    QTest::newRow("wide background at 400 %")
        << QSize(512, 256) << 4 << QSize(3248, 2844) << true << 2558 << true << 2133;
    QTest::newRow("100 % is the unscaled layout")
        << QSize(512, 256) << 1 << QSize(812, 711) << true << 122 << false << 0;
}

void CanvasLayoutTest::scaledLayout()
{
    QFETCH(QSize, background);
    QFETCH(int, factor);
    QFETCH(QSize, shown);
    QFETCH(bool, horizontalShown);
    QFETCH(int, horizontalMaximum);
    QFETCH(bool, verticalShown);
    QFETCH(int, verticalMaximum);

    // Computed without a factor, so the scaled result can be checked against it.
    const CanvasLayout unscaled = computeCanvasLayout({1080, 750}, background);
    const CanvasLayout result = computeCanvasLayout({1080, 750}, background, factor);
    // The document's Canvas and background place do not depend on the view.
    QCOMPARE(result.canvasSize, unscaled.canvasSize);
    QCOMPARE(result.backgroundPos, unscaled.backgroundPos);
    QCOMPARE(result.shownCanvasSize, shown);
    QCOMPARE(result.horizontalBarShown, horizontalShown);
    if (horizontalShown)
        QCOMPARE(result.horizontalBarMaximum, horizontalMaximum);
    QCOMPARE(result.verticalBarShown, verticalShown);
    if (verticalShown)
        QCOMPARE(result.verticalBarMaximum, verticalMaximum);
}

void CanvasLayoutTest::placeOnAxis_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("canvas");
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("expected");

    // Centring gives evenUp(684 − 100) / 2 = 292 with no origin added. A 101-wide element gives
    // 583, rounded up to 584, so again 292.
    QTest::newRow("centred even") << -1 << 684 << 100 << 226 << 292;
    QTest::newRow("centred odd rounds up first") << -1 << 684 << 101 << 226 << 292;
    // Any other value counts two pixels from the origin: 226 + 2 × 5 = 236 and 226 − 2 × 2 = 222.
    QTest::newRow("from the background") << 5 << 684 << 100 << 226 << 236;
    QTest::newRow("zero is the background edge") << 0 << 684 << 100 << 226 << 226;
    QTest::newRow("negative other than -1") << -2 << 684 << 100 << 226 << 222;
}

void CanvasLayoutTest::placeOnAxis()
{
    QFETCH(int, value);
    QFETCH(int, canvas);
    QFETCH(int, element);
    QFETCH(int, origin);
    QFETCH(int, expected);
    QCOMPARE(::placeOnAxis(value, canvas, element, origin), expected);
}

void CanvasLayoutTest::elementsFollowTheirBags()
{
    Composition composition;
    composition.setBackgroundRect({0, 0, 512, 256});
    // The rects start at (0, 0), so any place in the result comes from the layout.
    composition.addComponent({AttributeBag(QStringLiteral("x:-1\r\ny:abc\r\n")), QRect(0, 0, 100, 50), QImage()});
    composition.addComponent({AttributeBag(QStringLiteral("x:10\r\ny:-1\r\n")), QRect(0, 0, 40, 41), QImage()});
    composition.addText({AttributeBag(QStringLiteral("id:1\r\nx:3\r\ny:4\r\n")), QStringLiteral("新建文本"),
                         QRect(7, 7, 64, 16)});

    const CanvasLayout layout = computeCanvasLayout({1080, 750}, {512, 256});
    // With false only the background moves; the text keeps its starting rect.
    applyLayoutToComposition(composition, layout, false);
    QCOMPARE(composition.backgroundRect(), QRect(150, 228, 512, 256));
    QCOMPARE(composition.text(1).rect, QRect(7, 7, 64, 16));

    applyLayoutToComposition(composition, layout, true);
    // "-1" centres on the Canvas (812 × 711), not on the background; "abc" reads as 0.
    QCOMPARE(composition.component(1).rect, QRect(356, 228, 100, 50));
    // Component 2's x of 10 gives 150 + 20 = 170, and its y of −1 centres as evenUp(711 − 41) / 2
    // = 335. The text gives 150 + 6 and 228 + 8.
    QCOMPARE(composition.component(2).rect, QRect(170, 335, 40, 41));
    QCOMPARE(composition.text(1).rect, QRect(156, 236, 64, 16));
}

void CanvasLayoutTest::backgroundCarriesWhatFollowsIt()
{
    Composition composition;
    composition.setBackgroundRect({0, 0, 100, 100});
    // One that follows the background, one centred down, one at a half unit and a text.
    composition.addComponent({AttributeBag(QStringLiteral("x:3\r\ny:4\r\n")), QRect(0, 0, 20, 10), QImage()});
    composition.addComponent({AttributeBag(QStringLiteral("x:5\r\ny:-1\r\n")), QRect(0, 0, 20, 10), QImage()});
    composition.addComponent({AttributeBag(QStringLiteral("x:12.5\r\ny:0\r\n")), QRect(0, 0, 20, 10), QImage()});
    composition.addText({AttributeBag(QStringLiteral("id:1\r\nx:1\r\ny:2\r\n")), QStringLiteral("新建文本"),
                         QRect(0, 0, 64, 16)});
    // Kept across the three layouts below, so each call compares with what the last one placed.
    BagPlaces places;
    applyLayoutToComposition(composition, computeCanvasLayout({1080, 750}, {100, 100}), true, places);
    QCOMPARE(composition.backgroundRect(), QRect(292, 306, 100, 100));
    // Its y of −1 centres as evenUp(711 − 10) / 2 = 351, and its x of 5 gives 292 + 10.
    QCOMPARE(composition.component(2).rect, QRect(302, 351, 20, 10));
    // Where its half unit says: one pixel right of where the bag's whole number puts it.
    composition.setComponentRect(3, QRect(317, 306, 20, 10));

    QSignalSpy componentMoves(&composition, &Composition::componentRectChanged);
    QSignalSpy textMoves(&composition, &Composition::textRectChanged);
    QSignalSpy shifts(&composition, &Composition::placesShifted);
    // The larger window moves the background by (60, 34).
    applyLayoutToComposition(composition, computeCanvasLayout({1200, 820}, {100, 100}), true, places);

    QCOMPARE(composition.backgroundRect(), QRect(352, 340, 100, 100));
    // A single placesShifted signal carries the whole shift, and a carried element sends no rect
    // change of its own.
    QCOMPARE(shifts.count(), 1);
    QCOMPARE(shifts.at(0).at(0).toPoint(), QPoint(60, 34));
    QCOMPARE(composition.component(1).rect, QRect(358, 348, 20, 10));
    QCOMPARE(composition.text(1).rect, QRect(354, 344, 64, 16));
    // Centred on the taller Canvas one pixel lower than the background carried it.
    QCOMPARE(composition.component(2).rect, QRect(362, 386, 20, 10));
    // The half-unit component is placed from its bag at 352 + 2 × 12 = 376, not carried to 317 +
    // 60 = 377.
    QCOMPARE(composition.component(3).rect, QRect(376, 340, 20, 10));
    // Only components 2 and 3, the ones placed differently from the carry, signal a rect change.
    QCOMPARE(componentMoves.count(), 2);
    QCOMPARE(componentMoves.at(0).at(0).toInt(), 2);
    QCOMPARE(componentMoves.at(1).at(0).toInt(), 3);
    QCOMPARE(textMoves.count(), 0);

    // A bag changed since the last layout is read again.
    composition.setComponentBag(1, AttributeBag(QStringLiteral("x:-1\r\ny:4\r\n")));
    composition.setTextBag(1, AttributeBag(QStringLiteral("id:1\r\nx:7\r\ny:2\r\n")));
    applyLayoutToComposition(composition, computeCanvasLayout({1080, 750}, {100, 100}), true, places);
    // x −1 now centres at evenUp(684 − 20) / 2 = 332, and y 4 gives 306 + 8. The text gives 292 +
    // 14 and 306 + 4.
    QCOMPARE(composition.component(1).rect, QRect(332, 314, 20, 10));
    QCOMPARE(composition.text(1).rect, QRect(306, 310, 64, 16));
}
