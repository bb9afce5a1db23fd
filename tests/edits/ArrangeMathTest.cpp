/*
 * Checks arrangedPlaces, which returns a new top-left for each box, in the order the boxes are
 * given. It covers aligning the boxes to a reference rectangle and distributing them evenly.
 * Alignment keeps the other coordinate and raises each place to an even pixel, and distribution
 * keeps the first and last box by position.
 */
#include "ArrangeMathTest.h"

#include "edits/ArrangeMath.h"

#include <QTest>

// Registers ArrangeKind so that QTest columns can hold it.
Q_DECLARE_METATYPE(ArrangeKind)

void ArrangeMathTest::places_data()
{
    QTest::addColumn<ArrangeKind>("kind");
    QTest::addColumn<QList<QRect>>("boxes");
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QList<QPoint>>("expected");

    const QRect reference(100, 200, 50, 40);
    const QList<QRect> two{{10, 10, 20, 10}, {61, 41, 7, 9}};
    QTest::newRow("left") << ArrangeKind::Left << two << reference << QList<QPoint>{{100, 10}, {100, 41}};
    QTest::newRow("left of an odd edge is raised to even")
        << ArrangeKind::Left << two << QRect(101, 200, 50, 40) << QList<QPoint>{{102, 10}, {102, 41}};
    // The right edge 150 less the width 7 is 143, raised to 144, so the box ends at 151.
    QTest::newRow("right; an odd width ends a pixel past")
        << ArrangeKind::Right << two << reference << QList<QPoint>{{130, 10}, {144, 41}};
    QTest::newRow("top") << ArrangeKind::Top << two << reference << QList<QPoint>{{10, 200}, {61, 200}};
    QTest::newRow("bottom") << ArrangeKind::Bottom << two << reference << QList<QPoint>{{10, 230}, {61, 232}};
    // Each place is the reference start plus half the spare space, rounded down and then raised to
    // even: (50 - 20) / 2 = 15 gives 115, then 116; (50 - 7) / 2 = 21.5 gives 121, then 122.
    QTest::newRow("horizontal centres")
        << ArrangeKind::HorizontalCentres << two << reference << QList<QPoint>{{116, 10}, {122, 41}};
    QTest::newRow("vertical centres")
        << ArrangeKind::VerticalCentres << two << reference << QList<QPoint>{{10, 216}, {61, 216}};
    // (10 - 61) / 2 = -25.5 rounds down to -26, which is already even.
    QTest::newRow("centre of a box wider than the reference rounds down, then even")
        << ArrangeKind::HorizontalCentres << QList<QRect>{{0, 0, 61, 10}} << QRect(0, 0, 10, 10)
        << QList<QPoint>{{-26, 0}};

    // First and last by position stay; 80 free pixels make two gaps of 40.
    QTest::newRow("distribute, given out of order")
        << ArrangeKind::DistributeHorizontally << QList<QRect>{{100, 5, 10, 10}, {0, 6, 10, 10}, {30, 7, 10, 10}}
        << QRect() << QList<QPoint>{{100, 5}, {0, 6}, {50, 7}};
    // 71 free pixels in three gaps: 23, 24, 24 as counted from the first, each place then
    // raised to even; the odd last box stays where it is.
    QTest::newRow("distribute spreads the remainder")
        << ArrangeKind::DistributeHorizontally
        << QList<QRect>{{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}, {101, 0, 10, 10}} << QRect()
        << QList<QPoint>{{0, 0}, {34, 0}, {68, 0}, {101, 0}};
    // Sorted by top the boxes are at 0, 25 and 90; a span of 100 less 60 of height leaves 40, so
    // the middle box goes to 20 + 20 = 40.
    QTest::newRow("distribute vertically, boxes of other heights")
        << ArrangeKind::DistributeVertically << QList<QRect>{{0, 0, 5, 20}, {0, 90, 5, 10}, {0, 25, 5, 30}}
        << QRect() << QList<QPoint>{{0, 0}, {0, 90}, {0, 40}};
    // Widths of 120 in a span of 70 give gaps of -25, so the middle box goes to 40 - 25 = 15,
    // raised to 16.
    QTest::newRow("overlapping boxes spread backwards")
        << ArrangeKind::DistributeHorizontally << QList<QRect>{{0, 0, 40, 10}, {10, 0, 40, 10}, {30, 0, 40, 10}}
        << QRect() << QList<QPoint>{{0, 0}, {16, 0}, {30, 0}};
    QTest::newRow("distributing two changes nothing")
        << ArrangeKind::DistributeHorizontally << QList<QRect>{{0, 0, 10, 10}, {51, 0, 10, 10}} << QRect()
        << QList<QPoint>{{0, 0}, {51, 0}};
}

void ArrangeMathTest::places()
{
    QFETCH(ArrangeKind, kind);
    QFETCH(QList<QRect>, boxes);
    QFETCH(QRect, reference);
    QFETCH(QList<QPoint>, expected);

    // Copies the QList into the std::vector the function takes, and copies the result back into a
    // QList for QCOMPARE.
    const std::vector<QPoint> places = arrangedPlaces({boxes.begin(), boxes.end()}, reference, kind);
    QCOMPARE(QList<QPoint>(places.begin(), places.end()), expected);
}
