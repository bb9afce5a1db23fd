/*
 * Checks the pixel arithmetic of dragging: dragStep's new place for a moved element,
 * handlePosition's place for each of a box's eight resize handles, and resizeStep's new box for a
 * handle dragged by a pointer delta. The expected values show moves and size changes in steps of
 * two pixels. Corner handles keep the aspect ratio of the start size.
 */
#include "DragMathTest.h"

#include "edits/DragMath.h"

#include <QTest>

// Registers HandleKind so that QTest columns can hold it.
Q_DECLARE_METATYPE(HandleKind)

void DragMathTest::dragStep_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("expected");

    // Element at 100, pointer pressed at 40.
    QTest::newRow("back at the press position") << 40 << 100;
    // The pointer's distance from the press is cut toward zero to an even count and added to the
    // element's place, so 1 gives 0 and 3 gives 2.
    QTest::newRow("one pixel") << 41 << 100;
    QTest::newRow("two pixels") << 42 << 102;
    QTest::newRow("three pixels") << 43 << 102;
    QTest::newRow("left, even") << 30 << 90;
    // A move of -9 becomes -8, not -10, because the cut is toward zero.
    QTest::newRow("left, odd, never ahead of the pointer") << 31 << 92;
    QTest::newRow("odd flick of 161") << 201 << 260;
    // A pointer at -2 is 42 left of the press, giving 58; at -3 the 43 is cut to 42, giving 58
    // again.
    QTest::newRow("negative pointer") << -2 << 58;
    QTest::newRow("negative odd pointer") << -3 << 58;
}

void DragMathTest::dragStep()
{
    QFETCH(int, pointer);
    QFETCH(int, expected);
    QCOMPARE(::dragStep(100, 40, pointer), expected);
}

void DragMathTest::handlePlacement_data()
{
    QTest::addColumn<HandleKind>("kind");
    QTest::addColumn<QPoint>("expected");

    // Box at (100, 50), 41 × 30: the odd width shows the rounding down of its half.
    QTest::newRow("left top") << HandleKind::LeftTop << QPoint(95, 45);
    // Top and Bottom share x 112, and Left and Right share y 57, each 8 less than the half-way
    // points 100 + 20 and 50 + 15.
    QTest::newRow("top") << HandleKind::Top << QPoint(112, 41);
    QTest::newRow("right top") << HandleKind::RightTop << QPoint(132, 45);
    QTest::newRow("right") << HandleKind::Right << QPoint(136, 57);
    QTest::newRow("right bottom") << HandleKind::RightBottom << QPoint(132, 71);
    QTest::newRow("bottom") << HandleKind::Bottom << QPoint(112, 75);
    QTest::newRow("left bottom") << HandleKind::LeftBottom << QPoint(95, 71);
    QTest::newRow("left") << HandleKind::Left << QPoint(91, 57);
}

void DragMathTest::handlePlacement()
{
    QFETCH(HandleKind, kind);
    QFETCH(QPoint, expected);
    QCOMPARE(handlePosition(kind, QRect(100, 50, 41, 30)), expected);
}

void DragMathTest::resizeStep_data()
{
    QTest::addColumn<HandleKind>("kind");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QSize>("start");
    QTest::addColumn<QRect>("expected");

    const QRect box(10, 20, 100, 50);
    const QSize start(100, 50);
    QTest::newRow("right by 1 changes nothing") << HandleKind::Right << box << QPoint(1, 0) << start << box;
    // A side handle uses only its own axis, so the 7 of vertical delta is ignored.
    QTest::newRow("right by 2") << HandleKind::Right << box << QPoint(2, 7) << start << QRect(10, 20, 102, 50);
    QTest::newRow("left keeps the right edge") << HandleKind::Left << box << QPoint(-4, 0) << start
                                               << QRect(6, 20, 104, 50);
    QTest::newRow("top keeps the bottom edge") << HandleKind::Top << box << QPoint(0, 6) << start
                                               << QRect(10, 26, 100, 44);
    QTest::newRow("bottom") << HandleKind::Bottom << box << QPoint(0, -10) << start << QRect(10, 20, 100, 40);
    QTest::newRow("right by 3 takes the whole unit") << HandleKind::Right << box << QPoint(3, 0) << start
                                                     << QRect(10, 20, 102, 50);
    QTest::newRow("left by -5 takes two units") << HandleKind::Left << box << QPoint(-5, 0) << start
                                                << QRect(6, 20, 104, 50);
    QTest::newRow("top by 7 takes three units") << HandleKind::Top << box << QPoint(0, 7) << start
                                                << QRect(10, 26, 100, 44);
    // The width becomes 100 + 10 = 110, and the height follows the start ratio, 110 × 50 / 100 =
    // 55, taken down to the even 54.
    QTest::newRow("corner by 11 jumps to 110 by 54") << HandleKind::RightBottom << box << QPoint(11, 3) << start
                                                     << QRect(10, 20, 110, 54);
    QTest::newRow("corner at 102 keeps the odd 51 out") << HandleKind::RightBottom << box << QPoint(2, 0) << start
                                                        << QRect(10, 20, 102, 50);
    // The height is measured against the start size, not the current box: 104 × 50 / 100 = 52.
    QTest::newRow("corner at 104 gives 52") << HandleKind::RightBottom << QRect(10, 20, 102, 50) << QPoint(2, 0)
                                            << start << QRect(10, 20, 104, 52);
    // The left-top corner keeps the bottom edge at 70, so a height of 52 puts the top at 18.
    QTest::newRow("top corner keeps the bottom") << HandleKind::LeftTop << box << QPoint(-4, 0) << start
                                                 << QRect(6, 18, 104, 52);
    // A corner's height is driven by its width alone, so a purely vertical delta leaves the box as
    // it was.
    QTest::newRow("corner straight down changes nothing") << HandleKind::RightBottom << box << QPoint(0, 20)
                                                          << start << box;
    QTest::newRow("down to zero width") << HandleKind::Right << QRect(10, 20, 2, 50) << QPoint(-2, 0) << start
                                        << QRect(10, 20, 0, 50);
    // Widths are not clamped: 0 less 2 gives -2.
    QTest::newRow("below zero") << HandleKind::Right << QRect(10, 20, 0, 50) << QPoint(-2, 0) << start
                                << QRect(10, 20, -2, 50);
    // With a start width of zero, the height stays at 50 while the width takes the 8.
    QTest::newRow("corner from zero start width keeps the height")
        << HandleKind::RightBottom << QRect(10, 20, 0, 50) << QPoint(8, 0) << QSize(0, 50) << QRect(10, 20, 8, 50);
}

void DragMathTest::resizeStep()
{
    QFETCH(HandleKind, kind);
    QFETCH(QRect, box);
    QFETCH(QPoint, delta);
    QFETCH(QSize, start);
    QFETCH(QRect, expected);
    const QRect result = ::resizeStep(kind, box, delta, start);
    // Top-left and size are compared separately, so a failure shows which of the two is off.
    QCOMPARE(result.topLeft(), expected.topLeft());
    QCOMPARE(result.size(), expected.size());
}
