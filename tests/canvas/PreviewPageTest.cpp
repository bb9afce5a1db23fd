/*
 * Checks the hover-text preview from several sides. previewBody turns § codes, escaped line
 * separators and markup into HTML. previewPageBytes wraps that body in a GBK page with four
 * embedded PNG border pictures, and borderPictures supplies those pictures. previewSize reports a
 * box and a window size. The data-driven slots pair input text with expected output, while
 * pageBytes splits the page on '\n', so each checked line still ends in its '\r'.
 */
#include "PreviewPageTest.h"

#include "document/GbkText.h"
#include "canvas/BorderPictures.h"
#include "canvas/PreviewPage.h"

#include <QImage>
#include <QTest>

namespace {
// In the expected output, every format or colour change first closes all four format tags in this
// order, so formats never stack.
const QString close = QStringLiteral("</s></u></i></b>");
QString colour(int r, int g, int b)
{
    // colour also closes the previous span before opening a new one, e.g. colour(255, 85, 85)
    // gives close + "</span><span style='color:rgb(255,85,85)'>".
    return close + QStringLiteral("</span><span style='color:rgb(%1,%2,%3)'>").arg(r).arg(g).arg(b);
}
} // namespace

void PreviewPageTest::body_data()
{
    QTest::addColumn<QString>("hoverText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("colour") << "§cHello" << colour(255, 85, 85) + "Hello";
    // The second code closes the bold before opening italic, so "Italic" is not also bold.
    QTest::newRow("formats do not combine")
        << "§lBold§oItalic" << close + "<b>Bold" + close + "<i>Italic";
    // An upper-case code letter is still taken as a colour code.
    QTest::newRow("capital code letter") << "§AHi" << colour(63, 254, 63) + "Hi";
    QTest::newRow("dark green and dark aqua") << "§2a§3b" << colour(0, 170, 0) + "a" + colour(0, 170, 170) + "b";
    // §r closes the formats and the open span without opening a new span.
    QTest::newRow("reset") << "§ea§rb" << colour(255, 255, 86) + "a" + close + "</span>b";
    QTest::newRow("underline and strike") << "§nu§Ms" << close + "<u>u" + close + "<s>s";
    QTest::newRow("lines") << "one\\n\\two" << "one<br>two";
    // Text is escaped before codes are applied, so even an existing &amp; becomes &amp;amp;.
    QTest::newRow("markup in the text is shown as text")
        << "<b>&amp;<script>" << "&lt;b&gt;&amp;amp;&lt;script&gt;";
    // A code letter the converter does not handle is copied through with its § unchanged.
    QTest::newRow("unknown code stays") << "§kx" << "§kx";
}

void PreviewPageTest::body()
{
    QFETCH(QString, hoverText);
    QFETCH(QString, expected);
    QCOMPARE(previewBody(hoverText), expected);
}

void PreviewPageTest::pageBytes()
{
    // The input mixes a colour code, Chinese text and a separator, so the body, the GBK encoding
    // and the break all show up in one page.
    const QByteArray page = previewPageBytes(QStringLiteral("§c你好\\n\\x"));
    const QList<QByteArray> lines = page.split('\n');
    // The page uses CRLF line ends and has no final line break, so splitting on '\n' gives 61
    // pieces.
    QCOMPARE(lines.size(), 61);
    const QByteArray head = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n\t<title></title>\r\n</head>\r\n"
                            "<meta charset=\"GBK\">\r\n<body scroll=\"no\">\r\n<style type=\"text/css\">\r\n"
                            "body{\r\nbackground: rgb(0,0,0);\r\ncolor:rgb(255,255,255);\r\n}\r\n";
    QVERIFY(page.startsWith(head));
    QCOMPARE(lines[16], QByteArray("div{\r"));
    QCOMPARE(lines[24], QByteArray("height:calc( 100% - 12px );\r"));
    QCOMPARE(lines[42], QByteArray("left:calc( 100% - 6px );\r"));
    QCOMPARE(lines[48], QByteArray("top:calc( 100% - 8px );\r"));
    QCOMPARE(lines[51], QByteArray("</style>\r"));

    // Pieces 52 to 55 are the border images as base64 data URLs in the order left, top, right,
    // bottom. Each one is decoded to check its size: 1 × 68 for the sides and 141 × 1 for the top
    // and bottom.
    const char *ids[] = {"left", "top", "right", "bottom"};
    const QSize sizes[] = {{1, 68}, {141, 1}, {1, 68}, {141, 1}};
    for (int i = 0; i < 4; ++i) {
        const QByteArray line = lines[52 + i];
        const QByteArray prefix = "<img src=\"data:image/png;base64,";
        const QByteArray suffix = QByteArray("\" id=\"") + ids[i] + "\">\r";
        QVERIFY(line.startsWith(prefix) && line.endsWith(suffix));
        const QByteArray png = QByteArray::fromBase64(line.mid(prefix.size(), line.size() - prefix.size() - suffix.size()));
        QCOMPARE(QImage::fromData(png, "PNG").size(), sizes[i]);
    }
    // The body is stored in GBK, so the expected HTML goes through toGbk before the bytes are
    // compared.
    const QByteArray tail = "<div>\r\n" + toGbk(colour(255, 85, 85) + QStringLiteral("你好<br>x"))
                            + "\r\n</div>\r\n</body>\r\n</html>";
    QVERIFY(page.endsWith(tail));
    QVERIFY(page.contains("\xc4\xe3\xba\xc3")); // 你好 in GBK
}

void PreviewPageTest::borderPictures()
{
    // The :: picks the free function rather than this slot of the same name.
    const QList<BorderPicture> pictures = ::borderPictures();
    QCOMPARE(pictures.size(), 4);
    // grey reads the grey level of one pixel of a picture's stored QImage, not of its decoded PNG.
    auto grey = [&](int picture, int x, int y) { return qGray(pictures[picture].image.pixel(x, y)); };
    for (const BorderPicture &picture : pictures) {
        // Each picture's png must decode to its image's size, keep an alpha channel and be opaque
        // at the origin.
        const QImage decoded = QImage::fromData(picture.png, "PNG");
        QCOMPARE(decoded.size(), picture.image.size());
        QVERIFY(decoded.hasAlphaChannel());
        QCOMPARE(qAlpha(decoded.pixel(0, 0)), 255);
    }
    // Left: 128, 113 for a third, falling to 88, last pixel 100.
    QCOMPARE(grey(0, 0, 0), 128);
    QCOMPARE(grey(0, 0, 10), 113);
    QCOMPARE(grey(0, 0, 66), 88);
    QCOMPARE(grey(0, 0, 67), 100);
    // Top: 128 over 58 pixels, then down to 103.
    QCOMPARE(grey(1, 57, 0), 128);
    QCOMPARE(grey(1, 140, 0), 103);
    // Right: 78, 88, down to 63 at two thirds.
    QCOMPARE(grey(2, 0, 0), 78);
    QCOMPARE(grey(2, 0, 1), 88);
    QCOMPARE(grey(2, 0, 67), 63);
    // Bottom: 98 down to 71 at 60 %.
    QCOMPARE(grey(3, 0, 0), 98);
    QCOMPARE(grey(3, 84, 0), 71);
    QCOMPARE(grey(3, 140, 0), 71);
}

void PreviewPageTest::size_data()
{
    QTest::addColumn<QString>("hoverText");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("window");

    // In every row the box width is 41 plus 8 per counted byte, and its height is 33 plus 18 per
    // line. Two lines of six bytes give 89 × 69, and the window is always the box less 2 × 4.
    QTest::newRow("two lines") << "AB\\n\\abcdef" << QSize(89, 69) << QSize(87, 65);
    QTest::newRow("bold counts as a space") << "§l§cTitle" << QSize(89, 51) << QSize(87, 47);
    QTest::newRow("Chinese counts two bytes") << "§e中文" << QSize(73, 51) << QSize(71, 47);
    QTest::newRow("trailing separator dropped") << "abc\\n\\" << QSize(65, 51) << QSize(63, 47);
    QTest::newRow("empty middle line counts") << "a\\n\\\\n\\b" << QSize(49, 87) << QSize(47, 83);
    // The first line is longest only if its codes count as bytes. Yet the width, 57 = 41 + 2 × 8,
    // counts only "ab".
    QTest::newRow("longest by bytes, codes included") << "§c§c§cab\\n\\abcd" << QSize(57, 69) << QSize(55, 65);
}

void PreviewPageTest::size()
{
    QFETCH(QString, hoverText);
    QFETCH(QSize, box);
    QFETCH(QSize, window);
    const PreviewSize result = previewSize(hoverText);
    QCOMPARE(result.box, box);
    QCOMPARE(result.window, window);
}
