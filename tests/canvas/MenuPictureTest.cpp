/*
 * Checks the exported menu picture against the Canvas and against a hand-painted reference.
 * menuSceneOf turns the composition into a scene and menuPicture draws it at a given number of
 * pixels per unit with the canvas's fonts and palette. At zoom z the Canvas must show the same
 * image that menuPicture gives at 2 z pixels per unit, so the tests grab the canvas over the
 * background rectangle and compare pixel for pixel. Export through the menu is driven by queued
 * prompt answers, and its result is read from the written file and the log.
 */
#include "MenuPictureTest.h"

#include "canvas/CanvasText.h"
#include "canvas/CanvasZoom.h"
#include "canvas/MenuPicture.h"
#include "app/MainMenus.h"
#include "app/MainWindow.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QPainter>
#include <QTest>

namespace {

MenuLook canvasLook(EditorFixture &f)
{
    // Bundles the canvas widget's font, the font for canvas texts and the canvas palette, so the
    // picture draws with the same look as the widget it is compared with.
    return {f.widgets().canvas->font(), canvasTextFont(), f.widgets().canvas->palette()};
}

/// A picture of one colour, so that every pixel tells where an element lies.
QImage plain(QSize size, QColor colour)
{
    // ARGB32 keeps the alpha, so a see-through colour such as the one in the stacked rows stays
    // see-through.
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

void MenuPictureTest::drawnAsTheCanvasDrawsIt_data()
{
    QTest::addColumn<int>("zoom"); // the Canvas's factor; the picture takes twice as many pixels a unit

    // Four zoom rows, each compared with menuPicture at twice its factor.
    QTest::newRow("100 %") << 1;
    QTest::newRow("200 %") << 2;
    QTest::newRow("400 %") << 4;
    QTest::newRow("800 %") << 8;
}

void MenuPictureTest::drawnAsTheCanvasDrawsIt()
{
    QFETCH(int, zoom);

    CanvasFixture f;
    // A button with its name, a picture shrunk and one enlarged, one hidden, two texts.
    f.makeButton(1);
    // The name goes on component 1, made a button just above.
    f.setBag(u"name", QStringLiteral("开始 Go"));
    f.drop({f.texture(QStringLiteral("parts/big.png"), {60, 30}, Qt::red)});
    // The 60 × 30 picture is squeezed into a 24 × 10 box, 50 and 60 pixels into the background.
    f.composition().setComponentRect(2, QRect(f.composition().background().rect.topLeft() + QPoint(50, 60), QSize(24, 10)));
    f.drop({f.texture(QStringLiteral("parts/small.png"), {6, 4}, Qt::blue)});
    // The 6 × 4 picture is stretched into a 24 × 16 box near the background's top edge.
    f.composition().setComponentRect(3, QRect(f.composition().background().rect.topLeft() + QPoint(70, 2), QSize(24, 16)));
    f.drop({f.texture(QStringLiteral("parts/hidden.png"), {10, 10}, Qt::yellow)});
    // The flag pair marks component 4 hidden; both images must leave it out.
    f.composition().setElementFlags(ElementRef::component(4), {false, true});
    f.addText(QStringLiteral("文本AB\r\nline 2"));
    // Clearing the selection keeps handles out of the grabbed image.
    f.clickEmptyCanvas();
    f.editor().zoom().zoomTo(zoom);

    const QRect background = f.composition().background().rect;
    // The background rectangle times the zoom is where the zoomed Canvas shows it; the grab is
    // converted so both images share one format.
    const QImage shown = f.widgets().canvas->grab(QRect(background.topLeft() * zoom, background.size() * zoom))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = menuPicture(menuSceneOf(f.composition()), 2 * zoom, canvasLook(f));
    QCOMPARE(drawn.size(), shown.size());
    QCOMPARE(drawn, shown);
}

void MenuPictureTest::stackedOnOneBoxAsDrawnInFull_data()
{
    QTest::addColumn<QColor>("lower"); // the first component's colour
    QTest::addColumn<QColor>("upper"); // the second's, dropped on the same box
    QTest::addColumn<QString>("state"); // "button": the lower one is a named button; "hidden": the upper is hidden
    QTest::addColumn<QSize>("upperSize"); // the upper box's size; the lower keeps 20 × 10
    QTest::addColumn<int>("zoom");

    // Blue at alpha 100 lets the lower colour show through.
    const QColor seeThrough(0, 0, 255, 100);
    const QSize same(20, 10);
    QTest::newRow("opaque over opaque") << QColor(Qt::red) << QColor(Qt::green) << "" << same << 1;
    QTest::newRow("opaque over a named button") << QColor(Qt::red) << QColor(Qt::green) << "button" << same << 1;
    QTest::newRow("see-through over a named button") << QColor(Qt::red) << seeThrough << "button" << same << 1;
    QTest::newRow("hidden opaque on top") << QColor(Qt::red) << QColor(Qt::green) << "hidden" << same << 1;
    // A 12 × 6 box leaves part of the lower component uncovered.
    QTest::newRow("smaller opaque on top") << QColor(Qt::red) << QColor(Qt::green) << "button" << QSize(12, 6) << 1;
    QTest::newRow("opaque over opaque, 200 %") << QColor(Qt::red) << QColor(Qt::green) << "button" << same << 2;
    QTest::newRow("see-through over opaque, 400 %") << QColor(Qt::red) << seeThrough << "" << same << 4;
}

void MenuPictureTest::stackedOnOneBoxAsDrawnInFull()
{
    QFETCH(QColor, lower);
    QFETCH(QColor, upper);
    QFETCH(QString, state);
    QFETCH(QSize, upperSize);
    QFETCH(int, zoom);

    // The Canvas leaves out what lies under an opaque box; the exported picture draws
    // every element in turn, so both agree only where nothing left out was in sight.
    CanvasFixture f;
    Composition &composition = f.composition();
    // The lower component gets a plain 20 × 10 picture in the row's colour, the size of its box.
    composition.setComponentPicture(1, plain({20, 10}, lower));
    if (state == QStringLiteral("button")) {
        f.makeButton(1);
        f.setBag(u"name", QStringLiteral("开始"));
    }
    f.drop({f.texture(QStringLiteral("parts/upper.png"), {20, 10}, upper)});
    const QRect box = composition.component(1).rect;
    // Component 2 starts at component 1's corner with the row's size, so it covers all or part of
    // it.
    composition.setComponentRect(2, QRect(box.topLeft(), upperSize));
    if (state == QStringLiteral("hidden"))
        composition.setElementFlags(ElementRef::component(2), {false, true});
    f.clickEmptyCanvas();
    f.editor().zoom().zoomTo(zoom);

    const QRect background = composition.background().rect;
    const QImage shown = f.widgets().canvas->grab(QRect(background.topLeft() * zoom, background.size() * zoom))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, menuPicture(menuSceneOf(composition), 2 * zoom, canvasLook(f)));
    // The upper one shows where it lies, unless hidden.
    const QPoint inside = (box.topLeft() - background.topLeft() + QPoint(2, 2)) * zoom;
    // That pixel is exactly the upper colour only for an opaque, shown upper box; the see-through
    // blue blends with the red below, and the hidden row shows the red.
    QCOMPARE(shown.pixelColor(inside) == upper, state != QStringLiteral("hidden") && upper.alpha() == 255);
}

void MenuPictureTest::paintedReference_data()
{
    QTest::addColumn<int>("pixelsPerUnit");

    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 4;
}

void MenuPictureTest::paintedReference()
{
    QFETCH(int, pixelsPerUnit);

    // A 40 × 20 background, a component half out of it, one stretched over a 2 × 2 picture.
    MenuScene scene;
    scene.size = {40, 20};
    // The 20 × 10 background picture is stretched over the whole 40 × 20 scene.
    scene.background = plain({20, 10}, Qt::gray);
    // Starting at 30 in a 40 wide scene, only 10 of its 20 show, matching the reference's (30, 4,
    // 10, 8) fill.
    scene.components.push_back({{30, 4, 20, 8}, plain({20, 8}, Qt::green), {}});
    // A 2 × 2 picture stretched to 8 × 8 must come out as one solid block.
    scene.components.push_back({{2, 2, 8, 8}, plain({2, 2}, Qt::blue), {}});
    // An empty look is enough, as the scene has no texts or names to draw.
    const QImage drawn = menuPicture(scene, pixelsPerUnit, {});

    // Scene coordinates scale by pixelsPerUnit / 2, so 40 × 20 becomes 20 × 10, 40 × 20 and 80 ×
    // 40 for the three rows.
    QImage reference(QSize(40, 20) * pixelsPerUnit / 2, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&reference);
        painter.scale(pixelsPerUnit / 2.0, pixelsPerUnit / 2.0);
        painter.fillRect(QRect(0, 0, 40, 20), Qt::gray);
        painter.fillRect(QRect(30, 4, 10, 8), Qt::green);
        painter.fillRect(QRect(2, 2, 8, 8), Qt::blue);
    }
    QCOMPARE(drawn, reference);
}

void MenuPictureTest::exportFromTheMenu_data()
{
    QTest::addColumn<QString>("answer"); // the file name typed; empty: the dialog is cancelled
    QTest::addColumn<int>("pixelsPerUnit");
    QTest::addColumn<QString>("written"); // the file that holds the picture; empty: none
    QTest::addColumn<QString>("logged"); // the log's newest line; empty: nothing logged

    // At 2 pixels per unit the picture is 100 × 100 pixels, at 4 it is 200 × 200 and at 1 it is 50
    // × 50, as the expected lines read.
    QTest::newRow("at 100 %") << "menu.png" << 2 << "menu.png" << "已导出图片：{dir}/menu.png（100×100像素）";
    QTest::newRow("at 200 %, the suffix added") << "big" << 4 << "big.png" << "已导出图片：{dir}/big.png（200×200像素）";
    QTest::newRow("half") << "small.png" << 1 << "small.png" << "已导出图片：{dir}/small.png（50×50像素）";
    QTest::newRow("cancelled") << "" << 2 << "" << "";
    QTest::newRow("into a folder that is not there") << "nowhere/menu.png" << 2 << "" << "图片无法写出：{dir}/nowhere/menu.png";
}

void MenuPictureTest::exportFromTheMenu()
{
    QFETCH(QString, answer);
    QFETCH(int, pixelsPerUnit);
    QFETCH(QString, written);
    QFETCH(QString, logged);

    CanvasFixture f;
    f.makeButton(1);
    f.setBag(u"name", QStringLiteral("Go"));
    f.addText(QStringLiteral("hi"));
    // The export goes into the fixture's folder, whose path the expected log lines take in place
    // of {dir}.
    const QString dir = f.folder();
    const QStringList logBefore = f.log();
    // A null answer acts as the cancelled dialog; otherwise the queued choice gives the full path
    // and the pixels per unit.
    if (answer.isEmpty())
        f.prompts().pictureExportAnswers << std::nullopt;
    else
        f.prompts().pictureExportAnswers << PictureExportChoice{dir + u'/' + answer, pixelsPerUnit};
    f.window().mainMenus().exportPicture->trigger();

    // The picture dialog is asked exactly once in every row, cancelled or not.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("picture")).size(), 1);
    // Without an expected line the whole log must be unchanged; otherwise its first entry is the
    // newest, with {dir} filled in using native separators.
    if (logged.isEmpty())
        QCOMPARE(f.log(), logBefore);
    else
        QCOMPARE(f.log().first(), QString(logged).replace(QStringLiteral("{dir}"), QDir::toNativeSeparators(dir)));
    if (written.isEmpty()) {
        // No .png at all may appear in the folder when nothing was written.
        QCOMPARE(QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files), QStringList());
        return;
    }
    // Selected, the button shows its handles on the Canvas; the picture has none.
    const QImage picture(dir + u'/' + written);
    // The file must equal a fresh menuPicture at the same pixels per unit, once both share a
    // format.
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             menuPicture(menuSceneOf(f.composition()), pixelsPerUnit, canvasLook(f)));
    // At 2 pixels per unit the picture matches the Canvas at 100 % directly, so this row also
    // compares it with a grab over the background rectangle.
    if (pixelsPerUnit == 2) {
        // Deselecting removes the button's handles from the canvas before the grab.
        f.clickEmptyCanvas();
        const QRect background = f.composition().background().rect;
        QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 f.widgets().canvas->grab(background).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void MenuPictureTest::nothingToExportWithoutABackground()
{
    // A bare EditorFixture has no GUI set, so the export stops before asking for a file and only
    // logs a line.
    EditorFixture f;
    f.window().mainMenus().exportPicture->trigger();
    QVERIFY(f.prompts().askedOf(QStringLiteral("picture")).isEmpty());
    QCOMPARE(f.log().first(), QStringLiteral("还未设置GUI，没有可导出的图片"));
}
