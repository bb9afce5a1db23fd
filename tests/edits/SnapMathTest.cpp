/*
 * Checks snapping. SnapAxisLines finds the nearest of a set of lines. snapMove and snapResize take
 * the edges and centres of neighbour boxes, gathered by snapLinesOf, plus an optional grid, and
 * return an even shift or a snapped box with the guides to draw. Vertical guides are x positions
 * and horizontal guides are y positions, compared as text built by describe. In the expected
 * values a line catches a box within four screen pixels divided by the zoom, and a grid unit is
 * two pixels.
 */
#include "SnapMathTest.h"

#include "edits/SnapMath.h"

#include <QTest>

// Registers HandleKind for the QTest columns of resize_data.
Q_DECLARE_METATYPE(HandleKind)

namespace {

// x lines 100, 120, 140; y lines 100, 110, 120.
const QRect neighbour(100, 100, 40, 20);

/// Guides as "start 100, centre 120.5, end 140 grid", in the order they were found.
QString describe(const std::vector<SnapGuide> &guides)
{
    QStringList parts;
    for (const SnapGuide &guide : guides) {
        // Any line that is neither Start nor Centre is written as end.
        const char *line = guide.line == BoxLine::Start ? "start" : guide.line == BoxLine::Centre ? "centre" : "end";
        parts << QStringLiteral("%1 %2%3")
                     .arg(QLatin1String(line), QString::number(guide.at),
                          guide.onGrid ? QStringLiteral(" grid") : QString());
    }
    return parts.join(QStringLiteral(", "));
}

SnapOptions optionsOf(double zoom, int gridUnits, QPoint gridOrigin)
{
    // Only the zoom and grid are set; every other option keeps its default.
    SnapOptions options;
    options.zoom = zoom;
    options.gridUnits = gridUnits;
    options.gridOrigin = gridOrigin;
    return options;
}

} // namespace

void SnapMathTest::nearestLine_data()
{
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("nearest"); // -1: none

    // Given out of order and with a repeat, as the boxes of a menu come.
    const QList<int> lines{40, 10, 20, 10};
    QTest::newRow("no lines") << QList<int>{} << 5 << -1;
    // Whatever the given order, places outside the lines go to the lowest and highest, 10 and 40.
    QTest::newRow("before the first") << lines << -7 << 10;
    QTest::newRow("after the last") << lines << 400 << 40;
    QTest::newRow("on a line") << lines << 20 << 20;
    QTest::newRow("nearer the later") << lines << 16 << 20;
    QTest::newRow("half-way goes to the earlier") << lines << 30 << 20;
}

void SnapMathTest::nearestLine()
{
    QFETCH(QList<int>, lines);
    QFETCH(int, place);
    QFETCH(int, nearest);
    const SnapAxisLines axis(std::vector<int>(lines.begin(), lines.end()));
    const std::optional<int> found = axis.nearest(place);
    QCOMPARE(found.value_or(-1), nearest);
    // contains must agree with QList::contains for every place, the repeated 10 included.
    QCOMPARE(axis.contains(place), lines.contains(place));
}

void SnapMathTest::move_data()
{
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("gridUnits");
    QTest::addColumn<QPoint>("gridOrigin");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");

    const QList<QRect> one{neighbour};
    // A default QPoint, used with zero grid units so that no grid applies.
    const QPoint noGrid;
    // Boxes lie at y 300 unless a row is about y: nothing there to snap to.
    QTest::newRow("left onto a left edge") << one << QRect(96, 300, 30, 10) << 1.0 << 0 << noGrid << QPoint(4, 0)
                                           << "start 100" << "";
    QTest::newRow("right onto a left edge") << one << QRect(62, 300, 36, 10) << 1.0 << 0 << noGrid << QPoint(2, 0)
                                            << "end 100" << "";
    QTest::newRow("centre onto a centre") << one << QRect(112, 300, 20, 10) << 1.0 << 0 << noGrid << QPoint(-2, 0)
                                          << "centre 120" << "";
    // The edges at 106 and 112 and the centre at 109 are each more than four from 100, 120 and
    // 140.
    QTest::newRow("nothing within four pixels") << one << QRect(106, 300, 6, 10) << 1.0 << 0 << noGrid << QPoint()
                                                << "" << "";
    // The start is 4 from 140, but the end is 2 from the second box's start at 200, so the nearer
    // line wins and the shift is -2.
    QTest::newRow("the nearer of two lines")
        << QList<QRect>{neighbour, QRect(200, 100, 30, 30)} << QRect(144, 300, 58, 10) << 1.0 << 0 << noGrid
        << QPoint(-2, 0) << "end 200" << "";
    // For the box from 102 to 142, with its centre at 122, a shift of -2 puts all three lines on
    // the neighbour's, listed start, end, centre.
    QTest::newRow("one shift lands three lines") << one << QRect(102, 300, 40, 10) << 1.0 << 0 << noGrid
                                                 << QPoint(-2, 0) << "start 100, end 140, centre 120" << "";
    QTest::newRow("both axes") << one << QRect(60, 122, 38, 10) << 1.0 << 0 << noGrid << QPoint(2, -2)
                               << "end 100" << "start 120";

    // The threshold is four screen pixels: two Canvas pixels at twice the size.
    QTest::newRow("zoom 2: four pixels is too far") << one << QRect(96, 300, 30, 10) << 2.0 << 0 << noGrid
                                                    << QPoint() << "" << "";
    QTest::newRow("zoom 2: two pixels snap") << one << QRect(98, 300, 30, 10) << 2.0 << 0 << noGrid
                                             << QPoint(2, 0) << "start 100" << "";

    // Shifts stay even, so places stay on whole units.
    QTest::newRow("odd line: the even place nearer the box")
        << QList<QRect>{QRect(100, 100, 42, 20)} << QRect(108, 300, 20, 10) << 1.0 << 0 << noGrid << QPoint(2, 0)
        << "centre 121" << "";
    // The neighbour's lines are 101, 121 and 141; the start at 102 is 1 off, that shift cut to
    // even is 0, and the guide is still reported.
    QTest::newRow("odd line one pixel off: the box stays")
        << QList<QRect>{QRect(101, 100, 40, 20)} << QRect(102, 300, 6, 10) << 1.0 << 0 << noGrid << QPoint()
        << "start 101" << "";
    // The centre of a 21-wide box at 108 counts as 108 + 10 = 118, so a whole shift of 2 puts it
    // on 120.
    QTest::newRow("centre of an odd width on a half pixel")
        << one << QRect(108, 300, 21, 10) << 1.0 << 0 << noGrid << QPoint(2, 0) << "centre 120" << "";

    // Grid of 8 units (16 pixels) from (100, 100): lines at 132, 148, ...
    QTest::newRow("edges onto the grid") << QList<QRect>{} << QRect(130, 150, 10, 10) << 1.0 << 8
                                         << QPoint(100, 100) << QPoint(2, -2) << "start 132 grid"
                                         << "start 148 grid";
    // Five units are 10 pixels, so the start 100 and end 120 already lie on the grid, yet the
    // neighbour's 104 and 124, four away, take the x shift; y 300 is on the grid and gets a guide
    // with no shift.
    QTest::newRow("a neighbour wins over the grid")
        << QList<QRect>{QRect(104, 400, 40, 20)} << QRect(100, 300, 20, 10) << 1.0 << 5 << QPoint(0, 0)
        << QPoint(4, 0) << "start 104, end 124" << "start 300 grid";
    // The centre 20 sits on a 20-pixel grid line but is ignored, and both edges are 6 away, beyond
    // four.
    QTest::newRow("the grid catches edges, not centres") << QList<QRect>{} << QRect(6, 306, 28, 8) << 1.0 << 10
                                                         << QPoint(0, 0) << QPoint() << "" << "";
    // The start -28 is 2 from -30 and the end -22 is 2 from -20; the expected shift goes to -30.
    QTest::newRow("grid left of its origin") << QList<QRect>{} << QRect(-28, 305, 6, 10) << 1.0 << 5
                                             << QPoint(0, 0) << QPoint(-2, 0) << "start -30 grid" << "";
    // Half-way between two grid lines goes to the earlier, as between two neighbours' lines.
    QTest::newRow("grid half-way: the earlier line") << QList<QRect>{} << QRect(2, 300, 8, 10) << 1.0 << 2
                                                     << QPoint(0, 0) << QPoint(-2, 0) << "start 0 grid"
                                                     << "start 300 grid";
    // Left of the origin, earlier means lower: the start -6 goes to -8, not -4.
    QTest::newRow("grid half-way left of its origin") << QList<QRect>{} << QRect(-6, 300, 8, 10) << 1.0 << 2
                                                      << QPoint(0, 0) << QPoint(-2, 0) << "start -8 grid"
                                                      << "start 300 grid";
    // Zero grid units turn the grid off, whatever the origin.
    QTest::newRow("grid off") << QList<QRect>{} << QRect(130, 150, 10, 10) << 1.0 << 0 << QPoint(100, 100)
                              << QPoint() << "" << "";
}

void SnapMathTest::move()
{
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, box);
    QFETCH(double, zoom);
    QFETCH(int, gridUnits);
    QFETCH(QPoint, gridOrigin);
    QFETCH(QPoint, shift);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);

    // snapLinesOf gathers the other boxes' lines once, and snapMove reads them with the options
    // built from the row.
    const SnapLines lines = snapLinesOf(std::vector<QRect>(others.begin(), others.end()));
    const MoveSnap snap = snapMove(box, lines, optionsOf(zoom, gridUnits, gridOrigin));
    QCOMPARE(snap.shift, shift);
    QCOMPARE(describe(snap.guides.vertical), vertical);
    QCOMPARE(describe(snap.guides.horizontal), horizontal);
}

void SnapMathTest::resize_data()
{
    QTest::addColumn<HandleKind>("kind");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QSize>("start");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("gridUnits");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");

    const QList<QRect> one{neighbour};
    // The start size matters only for corner handles, whose height follows its ratio of 2 to 1.
    const QSize start(40, 20);
    QTest::newRow("right edge") << HandleKind::Right << one << QRect(60, 300, 38, 10) << start << 1.0 << 0
                                << QRect(60, 300, 40, 10) << "end 100" << "";
    // The left edge moves from 142 to the neighbour's end at 140 while the right edge stays at
    // 172, so the width grows to 32.
    QTest::newRow("left edge keeps the right") << HandleKind::Left << one << QRect(142, 300, 30, 10) << start << 1.0
                                               << 0 << QRect(140, 300, 32, 10) << "start 140" << "";
    QTest::newRow("top edge keeps the bottom") << HandleKind::Top << one << QRect(300, 122, 10, 30) << start << 1.0
                                               << 0 << QRect(300, 120, 10, 32) << "" << "start 120";
    QTest::newRow("bottom edge") << HandleKind::Bottom << one << QRect(300, 80, 10, 18) << start << 1.0 << 0
                                 << QRect(300, 80, 10, 20) << "" << "end 100";
    // The centre at 119 is near 120, but only the moving right edge at 128 is tried, and it is 8
    // and 12 from the nearest lines.
    QTest::newRow("the centre stays out of it") << HandleKind::Right << one << QRect(110, 300, 18, 10) << start
                                                << 1.0 << 0 << QRect(110, 300, 18, 10) << "" << "";
    // The left edge at 98 is near 100, but a top handle moves only y, and the top at 150 has no
    // line nearby.
    QTest::newRow("only the moving edge") << HandleKind::Top << one << QRect(98, 150, 10, 10) << start << 1.0 << 0
                                          << QRect(98, 150, 10, 10) << "" << "";
    // The right edge 98 snaps to 100 for a width of 40, so the height becomes 40 × 20 / 40 = 20
    // and the bottom reaches 320, the second box's bottom, which is reported as well.
    QTest::newRow("corner: width snaps, height follows, lands on a line")
        << HandleKind::RightBottom << QList<QRect>{neighbour, QRect(400, 200, 10, 120)} << QRect(60, 300, 38, 18)
        << start << 1.0 << 0 << QRect(60, 300, 40, 20) << "end 100" << "end 320";
    // A width of 40 from the left at 140 gives a height of 20, and keeping the bottom at 319 puts
    // the top at 299.
    QTest::newRow("top corner keeps the bottom") << HandleKind::LeftTop << one << QRect(142, 300, 38, 19) << start
                                                 << 1.0 << 0 << QRect(140, 299, 40, 20) << "start 140" << "";
    // Snapping the left edge from 136 to 140 would give a width of -2, so the box is left alone.
    QTest::newRow("never inside out") << HandleKind::Left << one << QRect(136, 300, 2, 10) << start << 1.0 << 0
                                      << QRect(136, 300, 2, 10) << "" << "";
    // Five units are 10 pixels, so the right edge at 18 goes to 20.
    QTest::newRow("onto the grid") << HandleKind::Right << QList<QRect>{} << QRect(0, 300, 18, 10) << start << 1.0
                                   << 5 << QRect(0, 300, 20, 10) << "end 20 grid" << "";
    // The 4 pixels from 96 to 100 are 8 on screen at zoom 2.
    QTest::newRow("zoom 2: four pixels is too far") << HandleKind::Right << one << QRect(60, 300, 36, 10) << start
                                                    << 2.0 << 0 << QRect(60, 300, 36, 10) << "" << "";
}

void SnapMathTest::resize()
{
    QFETCH(HandleKind, kind);
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, box);
    QFETCH(QSize, start);
    QFETCH(double, zoom);
    QFETCH(int, gridUnits);
    QFETCH(QRect, expected);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);

    const SnapLines lines = snapLinesOf(std::vector<QRect>(others.begin(), others.end()));
    // The grid origin is fixed at (0, 0) for every resize row.
    const ResizeSnap snap = snapResize(kind, box, start, lines, optionsOf(zoom, gridUnits, QPoint(0, 0)));
    QCOMPARE(snap.box, expected);
    QCOMPARE(describe(snap.guides.vertical), vertical);
    QCOMPARE(describe(snap.guides.horizontal), horizontal);
}
