#include "ViewScaleTest.h"

#include "canvas/ViewScale.h"

#include <QTest>

void ViewScaleTest::pointerToDocument_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QPoint>("screen");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("travel"); // `screen` taken as a travel

    QTest::newRow("100 % is the identity") << 1 << QPoint(-3, 7) << QPoint(-3, 7) << QPoint(-3, 7);
    QTest::newRow("inside a pixel's block") << 4 << QPoint(7, 8) << QPoint(1, 2) << QPoint(1, 2);
    // Left of the origin the pixel is the one the block belongs to, a travel goes towards zero.
    QTest::newRow("left of the origin") << 4 << QPoint(-1, -5) << QPoint(-1, -2) << QPoint(0, -1);
    QTest::newRow("300 %") << 3 << QPoint(8, 9) << QPoint(2, 3) << QPoint(2, 3);
}

void ViewScaleTest::pointerToDocument()
{
    QFETCH(int, factor);
    QFETCH(QPoint, screen);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, travel);

    const ViewScale scale(factor);
    QCOMPARE(scale.toDocument(screen), pixel);
    QCOMPARE(scale.travelToDocument(screen), travel);
    // Every screen pixel of a document pixel's block maps back to it.
    QCOMPARE(scale.toDocument(scale.toScreen(pixel) + QPoint(factor - 1, factor - 1)), pixel);
    QCOMPARE(scale.toScreen(QRect(1, 2, 3, 4)), QRect(factor, 2 * factor, 3 * factor, 4 * factor));
}

void ViewScaleTest::steps_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("100 %") << 1 << 2 << 1;
    QTest::newRow("400 % skips 500") << 4 << 6 << 3;
    QTest::newRow("800 %") << 8 << 8 << 6;
    // A scale between the steps (none is offered) goes to its neighbours.
    QTest::newRow("500 %") << 5 << 6 << 4;
}

void ViewScaleTest::steps()
{
    QFETCH(int, factor);
    QFETCH(int, next);
    QFETCH(int, previous);
    QCOMPARE(nextZoomFactor(factor), next);
    QCOMPARE(previousZoomFactor(factor), previous);
}

void ViewScaleTest::fitting_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("place");
    QTest::addColumn<int>("factor");
    QTest::newRow("both sides limit: the narrower wins") << QSize(100, 200) << QSize(684, 711) << 3;
    QTest::newRow("exact fit counts") << QSize(171, 100) << QSize(684, 711) << 4;
    QTest::newRow("too large stays at 100 %") << QSize(1000, 100) << QSize(684, 711) << 1;
    QTest::newRow("small goes to 800 %") << QSize(20, 20) << QSize(684, 711) << 8;
}

void ViewScaleTest::fitting()
{
    QFETCH(QSize, content);
    QFETCH(QSize, place);
    QFETCH(int, factor);
    QCOMPARE(fittingZoomFactor(content, place), factor);
}

void ViewScaleTest::keepsAPointInPlace()
{
    // Document point (50.5, 10) shown at (300, 200): at 400 % it lies 202 and 40 pixels in.
    QCOMPARE(canvasPosKeeping(QPointF(50.5, 10), QPoint(300, 200), ViewScale(4)), QPoint(98, 160));
    QCOMPARE(canvasPosKeeping(QPointF(50, 10), QPoint(300, 200), ViewScale(1)), QPoint(250, 190));
}
