/*
 * Checks tooltip hover text in three ways. tooltipLines splits the text into lines of coloured,
 * formatted runs, and describe flattens those to one string per row. TooltipView paints the text,
 * and the grabbed image is scanned band by band for each line's colour. previewPlace chooses where
 * a box goes beside the pointer. Each *_data slot supplies rows that its namesake reads back with
 * QFETCH.
 */
#include "TooltipTest.h"

#include "canvas/PreviewPage.h"
#include "canvas/PreviewPlace.h"
#include "canvas/TooltipLayout.h"
#include "canvas/TooltipView.h"

#include <QImage>
#include <QTest>

namespace {

// A run as "column colour code text", the code the format's letter or "-" for none.
QString describe(const QList<TooltipLine> &lines)
{
    QStringList described;
    for (const TooltipLine &line : lines) {
        QStringList runs;
        for (const TooltipRun &run : line) {
            // Indexed by the run's format value, so slot 0 is the dash for no format, and the
            // enum's order must match these letters.
            const char16_t format[] = {u'-', u'l', u'm', u'n', u'o'};
            runs << QStringLiteral("%1 %2 %3 %4")
                        .arg(run.column)
                        .arg(run.colour.name().mid(1), QString(QChar(format[int(run.format)])), run.text);
        }
        // Runs in a line are joined with "; " and lines with " | ", so an empty line leaves
        // nothing between two separators, as in "a |  | b".
        described << runs.join(QStringLiteral("; "));
    }
    return described.join(QStringLiteral(" | "));
}

/// Whether any pixel of the area has this colour, give or take the smoothing of glyph edges.
bool shows(const QImage &image, const QRect &area, const QColor &colour)
{
    // QRect's right and bottom are inclusive, so these loops cover exactly the area. An empty area
    // checks no pixel and gives false.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may differ by up to 8. The first matching pixel ends the search.
            if (qAbs(pixel.red() - colour.red()) <= 8 && qAbs(pixel.green() - colour.green()) <= 8
                && qAbs(pixel.blue() - colour.blue()) <= 8)
                return true;
        }
    }
    return false;
}

bool isGrey(const QColor &colour)
{
    // Needs equal red, green and blue, so pure black counts as well as the border's greys.
    return colour.red() == colour.green() && colour.green() == colour.blue();
}

} // namespace

void TooltipTest::layout_data()
{
    QTest::addColumn<QString>("hoverText");
    QTest::addColumn<QString>("expected");

    // The hover text separates lines with a literal backslash, n, backslash.
    QTest::newRow("no code: white") << "Hello" << "0 ffffff - Hello";
    QTest::newRow("colour") << "§cHello" << "0 ff5555 - Hello";
    QTest::newRow("capital code letter") << "§AHi" << "0 55ff55 - Hi";
    QTest::newRow("the game's sixteen colours")
        << "§00§11§22§33§44§55§66§77§88§99§aa§bb§cc§dd§ee§ff"
        << "0 000000 - 0; 1 0000aa - 1; 2 00aa00 - 2; 3 00aaaa - 3; 4 aa0000 - 4; 5 aa00aa - 5; "
           "6 ffaa00 - 6; 7 aaaaaa - 7; 8 555555 - 8; 9 5555ff - 9; 10 55ff55 - a; 11 55ffff - b; "
           "12 ff5555 - c; 13 ff55ff - d; 14 ffff55 - e; 15 ffffff - f";
    // Columns count cells: "Bold" takes four, so the next run starts at 4.
    QTest::newRow("formats do not combine") << "§lBold§oItalic" << "0 ffffff l Bold; 4 ffffff o Italic";
    QTest::newRow("a format keeps the colour") << "§eA§nB§mC" << "0 ffff55 - A; 1 ffff55 n B; 2 ffff55 m C";
    QTest::newRow("a colour ends the format") << "§lA§9B" << "0 ffffff l A; 1 5555ff - B";
    QTest::newRow("reset ends colour and format") << "§c§la§rb" << "0 ff5555 l a; 1 ffffff - b";
    QTest::newRow("the same look again is one run") << "§ca§cb§Cc" << "0 ff5555 - abc";
    // Each Chinese character takes two cells, so x starts at column 4 after two of them.
    QTest::newRow("Chinese takes two cells") << "§e中文§fx" << "0 ffff55 - 中文; 4 ffffff - x";
    QTest::newRow("hidden-text code: its text shows") << "a§kb§Kc" << "0 ffffff - abc";
    QTest::newRow("unknown code is text") << "§x!" << "0 ffffff - §x!";
    QTest::newRow("code sign at the end of a line") << "a§\\n\\b" << "0 ffffff - a§ | 0 ffffff - b";
    QTest::newRow("colour and format go on to the next line") << "§c§nA\\n\\B" << "0 ff5555 n A | 0 ff5555 n B";
    QTest::newRow("empty line between") << "a\\n\\\\n\\b" << "0 ffffff - a |  | 0 ffffff - b";
    // A line of only codes has no runs, so its description is empty and the row begins with " | ".
    // Its colour and format still carry over to x.
    QTest::newRow("codes only: a line without runs") << "§c§l\\n\\x" << " | 0 ff5555 l x";
    QTest::newRow("trailing separator starts no line") << "a\\n\\" << "0 ffffff - a";
}

void TooltipTest::layout()
{
    QFETCH(QString, hoverText);
    QFETCH(QString, expected);
    QCOMPARE(describe(tooltipLines(hoverText)), expected);
}

void TooltipTest::drawing_data()
{
    QTest::addColumn<QString>("hoverText");
    QTest::addColumn<QList<QColor>>("lineColours"); // the text colour each line must show

    QTest::newRow("colours on their lines")
        << "§cRed\\n\\§9Blue\\n\\§8Grey" << QList<QColor>{{255, 85, 85}, {85, 85, 255}, {85, 85, 85}};
    QTest::newRow("bold Chinese, widest line")
        << "§6§l钻石商店钻石商店\\n\\§7点击" << QList<QColor>{{255, 170, 0}, {170, 170, 170}};
    QTest::newRow("every format, one line")
        << "§a§lBold§r §oItalic§r §nUnder§r §mStrike§r §kHidden" << QList<QColor>{{255, 255, 255}};
    QTest::newRow("an empty line keeps its place") << "§eA\\n\\\\n\\§bB" << QList<QColor>{{255, 255, 85}, {}, {85, 255, 255}};
}

void TooltipTest::drawing()
{
    QFETCH(QString, hoverText);
    QFETCH(QList<QColor>, lineColours);
    TooltipView view(nullptr);
    view.setHoverText(hoverText);
    // The view is sized to the box that previewSize computes. The grab must come back at exactly
    // that size, so the pixel checks below can use box coordinates.
    const QSize box = previewSize(hoverText).box;
    view.resize(box);
    const QImage image = view.grab().toImage();
    QCOMPARE(image.size(), box);

    // Each line's text lies in its own band of 16 pixels from 19,16, never wrapped onto the next.
    for (int line = 0; line < lineColours.size(); ++line) {
        const QRect band(19, 16 + 16 * line, box.width() - 19 - 8, 16);
        for (int other = 0; other < lineColours.size(); ++other) {
            // Another line's colour must not appear in this band unless it equals this line's
            // colour. An invalid colour marks an empty line and is skipped.
            if (lineColours[other].isValid() && lineColours[other] != lineColours[line])
                QVERIFY2(!shows(image, band, lineColours[other]), qPrintable(QString::number(line)));
        }
        // For an empty line, the else branch demands neither white nor the yellow used in its row.
        if (lineColours[line].isValid())
            QVERIFY2(shows(image, band, lineColours[line]), qPrintable(QString::number(line)));
        else
            QVERIFY(!shows(image, band, Qt::white) && !shows(image, band, {255, 255, 85}));
    }
    // Nothing but black and the grey border outside the text's lines: no glyph is cut
    // by the box or pushed out of it.
    const QRect text(19, 16, box.width() - 19 - 8, 16 * int(lineColours.size()));
    // Outside the union of bands every pixel must have equal channels, so a coloured glyph that
    // spills out fails and reports its coordinates.
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (!text.contains(x, y))
                QVERIFY2(isGrey(image.pixelColor(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // The border pictures, stretched along the edges: light on the left, dark on the right.
    const int left = qGray(image.pixel(7, box.height() / 2));
    const int right = qGray(image.pixel(box.width() - 5, box.height() / 2));
    QVERIFY2(left >= 88 && left <= 128, qPrintable(QString::number(left)));
    QVERIFY2(right >= 63 && right <= 88, qPrintable(QString::number(right)));
    QCOMPARE(image.pixelColor(box.width() - 2, box.height() / 2), QColor(Qt::black));
}

void TooltipTest::previewPlace_data()
{
    QTest::addColumn<QRect>("screen"); // the usable part
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("place");

    const QRect screen(0, 0, 1280, 900);
    // When it fits, the box sits 16 pixels right of and below the pointer: 600,400 gives 616,416.
    QTest::newRow("room below and right") << screen << QPoint(600, 400) << QSize(200, 100) << QPoint(616, 416);
    // 1000 + 16 + 264 = 1280 ends right at the screen's edge, so the box still fits. With 265 it
    // moves left, to 1000 − 265 − 16 = 719.
    QTest::newRow("just fits on the right") << screen << QPoint(1000, 400) << QSize(264, 100) << QPoint(1016, 416);
    QTest::newRow("one pixel too wide: left of the pointer")
        << screen << QPoint(1000, 400) << QSize(265, 100) << QPoint(719, 416);
    // 850 + 16 + 100 runs past 900, so the box goes above: 850 − 100 − 16 = 734.
    QTest::newRow("too high: above the pointer") << screen << QPoint(600, 850) << QSize(200, 100) << QPoint(616, 734);
    QTest::newRow("in the corner: left and above") << screen << QPoint(1270, 890) << QSize(300, 60) << QPoint(954, 814);
    // The box fits neither right of the pointer (700 + 16 + 1000) nor left of it (700 − 1000 −
    // 16), so x falls back to the screen's left edge.
    QTest::newRow("room on neither side: from the screen's left edge")
        << screen << QPoint(700, 400) << QSize(1000, 100) << QPoint(0, 416);
    QTest::newRow("wider than the screen: from its left edge")
        << screen << QPoint(700, 400) << QSize(1500, 100) << QPoint(0, 416);
    // The screen's own rectangle bounds the box. 3100 + 16 + 400 passes its right edge at 3200,
    // giving 2684, and 1000 + 16 + 120 passes 1040, giving 864.
    QTest::newRow("a second screen to the right, without its task bar")
        << QRect(1280, 0, 1920, 1040) << QPoint(3100, 1000) << QSize(400, 120) << QPoint(2684, 864);
}

void TooltipTest::previewPlace()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, pointer);
    QFETCH(QSize, size);
    QFETCH(QPoint, place);
    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide.
    QCOMPARE(::previewPlace(pointer, size, screen), place);
}
