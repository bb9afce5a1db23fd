#include "MenuPictureTest.h"

#include "canvas/CanvasZoom.h"
#include "canvas/MenuPicture.h"
#include "canvas/TextLabel.h"
#include "support/CanvasFixture.h"

#include <QFrame>
#include <QPainter>
#include <QTest>

namespace {

MenuLook canvasLook(EditorFixture &f)
{
    return {f.widgets().canvas->font(), canvasTextFont(), f.widgets().canvas->palette()};
}

/// A picture of one colour, so that every pixel tells where an element lies.
QImage plain(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

void MenuPictureTest::drawnAsTheCanvasDrawsIt_data()
{
    QTest::addColumn<int>("zoom"); // the Canvas's factor; the picture takes twice as many pixels a unit

    QTest::newRow("100 %") << 1;
    QTest::newRow("200 %") << 2;
    QTest::newRow("400 %") << 4;
}

void MenuPictureTest::drawnAsTheCanvasDrawsIt()
{
    QFETCH(int, zoom);

    CanvasFixture f;
    // A button with its name, a picture shrunk and one enlarged, one hidden, two texts.
    f.makeButton(1);
    f.setBag(u"name", QStringLiteral("开始 Go"));
    f.drop({f.texture(QStringLiteral("parts/big.png"), {60, 30}, Qt::red)});
    f.composition().setComponentRect(2, QRect(f.composition().background().rect.topLeft() + QPoint(50, 60), QSize(24, 10)));
    f.drop({f.texture(QStringLiteral("parts/small.png"), {6, 4}, Qt::blue)});
    f.composition().setComponentRect(3, QRect(f.composition().background().rect.topLeft() + QPoint(70, 2), QSize(24, 16)));
    f.drop({f.texture(QStringLiteral("parts/hidden.png"), {10, 10}, Qt::yellow)});
    f.composition().setElementFlags(ElementRef::component(4), {false, true});
    f.addText(QStringLiteral("文本AB\r\nline 2"));
    f.clickEmptyCanvas();
    f.editor().zoom().zoomTo(zoom);

    const QRect background = f.composition().background().rect;
    const QImage shown = f.widgets().canvas->grab(QRect(background.topLeft() * zoom, background.size() * zoom))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = menuPicture(menuSceneOf(f.composition()), 2 * zoom, canvasLook(f));
    QCOMPARE(drawn.size(), shown.size());
    QCOMPARE(drawn, shown);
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
    scene.background = plain({20, 10}, Qt::gray);
    scene.components.push_back({{30, 4, 20, 8}, plain({20, 8}, Qt::green), {}});
    scene.components.push_back({{2, 2, 8, 8}, plain({2, 2}, Qt::blue), {}});
    const QImage drawn = menuPicture(scene, pixelsPerUnit, {});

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
