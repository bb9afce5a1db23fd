/*
 * Drives pointer presses, moves and releases through a CanvasFixture. Its one component starts at
 * (332, 350), 20 × 10, on a background whose left-top is (292, 306), with bag x 20 and y 22. A bag
 * number counts two pixels from the background edge (292 + 2 × 20 = 332), which is why drags move
 * in even steps. During a drag the rect and the x box follow the pointer, while the bag is written
 * only at the release. The hover tests give the button a second texture through url2 and check
 * which picture the canvas view shows as the pointer enters and leaves.
 */
#include "CanvasInteractionTest.h"

#include "io/TextureReference.h"
#include "canvas/CanvasView.h"
#include "canvas/PictureBox.h"
#include "support/CanvasFixture.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

namespace {
// The point lies 4 pixels inside the left-top corner, so a drag needs no rounding at its start.
const QPoint pressPoint(336, 354); // inside the component, even on both axes
} // namespace

void CanvasInteractionTest::dragMovesInEvenSteps_data()
{
    QTest::addColumn<QList<int>>("offsets"); // pointer x offsets from the press, in order
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("x");

    // In each row, left is 332 plus the last offset with an odd pixel dropped toward zero, and x
    // is (left − 292) / 2. For example, −31 gives 302 and 5, and 101 gives 432 and 70.
    QTest::newRow("one pixel moves nothing") << QList<int>{1} << 332 << "20";
    QTest::newRow("two pixels move two, x by one") << QList<int>{2} << 334 << "21";
    QList<int> slowlyBack;
    for (int i = 1; i <= 10; ++i)
        slowlyBack << i;
    for (int i = 9; i >= 0; --i)
        slowlyBack << i;
    QTest::newRow("slowly right and back to the start") << slowlyBack << 332 << "20";
    // An offset of −60 puts the left 20 pixels left of the background, at 272, which is stored as
    // the plain offset −10.
    QTest::newRow("left of the background") << QList<int>{-30, -60} << 272 << "-10";
    // Mouse-move events come pixels apart; the element must end where the pointer did.
    QTest::newRow("odd samples only, 101 right") << QList<int>{17, 45, 73, 101} << 432 << "70";
    QTest::newRow("a flick of 161") << QList<int>{63, 161} << 492 << "100";
    QTest::newRow("odd samples only, left") << QList<int>{-9, -31} << 302 << "5";
    QTest::newRow("mixed, ending odd") << QList<int>{4, 9, 22, 35} << 366 << "37";
    QTest::newRow("mixed, ending even") << QList<int>{3, 8, 13, 20} << 352 << "30";
}

void CanvasInteractionTest::dragMovesInEvenSteps()
{
    QFETCH(QList<int>, offsets);
    QFETCH(int, left);
    QFETCH(QString, x);

    CanvasFixture f;
    f.pressElements(pressPoint);
    QVERIFY(f.editor().drag().moving);
    for (int offset : offsets)
        f.moveTo(pressPoint + QPoint(offset, 0));
    QCOMPARE(f.rect().left(), left);
    QCOMPARE(f.widgets().component.x->text(), x);
    QCOMPARE(f.bag(u"x"), QStringLiteral("20")); // the bag waits for the release

    f.release(pressPoint + QPoint(offsets.last(), 0));
    QVERIFY(!f.editor().drag().moving);
    QCOMPARE(f.bag(u"x"), x);
    // y stays 22 because every offset is horizontal.
    QCOMPARE(f.bag(u"y"), QStringLiteral("22"));
}

void CanvasInteractionTest::clickWithoutMovementStoresTheBagAgain()
{
    CanvasFixture f;
    // These values are not plain numbers, yet a click must leave them untouched.
    f.setBag(u"x", QStringLiteral("-1"));
    f.setBag(u"y", QStringLiteral("abc"));
    f.pressElements(pressPoint);
    QCOMPARE(f.widgets().component.x->text(), QStringLiteral("-1"));
    f.release(pressPoint);
    QCOMPARE(f.bag(u"x"), QStringLiteral("-1"));
    QCOMPARE(f.bag(u"y"), QStringLiteral("abc"));
    // The rect stays at its starting place even though x now reads -1.
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350));
}

void CanvasInteractionTest::centredAxisStaysCentred()
{
    CanvasFixture f;
    f.setBag(u"x", QStringLiteral("-1"));
    f.pressElements(pressPoint);
    f.moveTo(pressPoint + QPoint(0, 4));
    f.release(pressPoint + QPoint(0, 4));
    QCOMPARE(f.bag(u"x"), QStringLiteral("-1"));
    // Four pixels down from 350 gives top 354, stored as (354 − 306) / 2 = 24.
    QCOMPARE(f.bag(u"y"), QStringLiteral("24"));
}

void CanvasInteractionTest::dragStoresItsOwnPlaceNotTheBoxes()
{
    CanvasFixture f;
    f.pressElements(pressPoint);
    f.moveTo(pressPoint + QPoint(4, 0));
    // Four pixels right gives left 336, shown as (336 − 292) / 2 = 22.
    QCOMPARE(f.widgets().component.x->text(), QStringLiteral("22"));
    // The boxes only show the drag: whatever they hold meanwhile is not what it stores.
    f.widgets().component.x->setText(QStringLiteral("999"));
    f.widgets().component.y->setText(QStringLiteral("888"));
    f.release(pressPoint + QPoint(4, 0));
    QCOMPARE(f.bag(u"x"), QStringLiteral("22"));
    QCOMPARE(f.bag(u"y"), QStringLiteral("22"));
}

void CanvasInteractionTest::releaseOverAPanelEndsTheDrag()
{
    CanvasFixture f;
    f.pressElements(pressPoint);
    f.moveTo(pressPoint + QPoint(4, 0));
    // Released far right, over the component settings.
    const QPoint overPanel = f.widgets().canvas->mapFrom(&f.window(), QPoint(950, 300));
    f.release(overPanel);
    QVERIFY(!f.editor().drag().moving);
    QCOMPARE(f.bag(u"x"), QStringLiteral("22"));
    // With the drag ended, a later move must leave the left at 336, where the release put it.
    f.moveTo(pressPoint + QPoint(40, 0));
    QCOMPARE(f.rect().left(), 336);
}

void CanvasInteractionTest::handlesDuringAndAfterADrag()
{
    CanvasFixture f;
    PictureBox *corner = f.widgets().handles[int(HandleKind::RightBottom)];
    QVERIFY(corner->isVisible());
    // The right-bottom handle sits 9 pixels up and left of the rect's right-bottom corner: 332 +
    // 20 − 9 = 343.
    QCOMPARE(corner->pos(), QPoint(332 + 20 - 9, 350 + 10 - 9));
    f.pressElements(pressPoint);
    QVERIFY(corner->isHidden());
    f.moveTo(pressPoint + QPoint(10, 6));
    f.release(pressPoint + QPoint(10, 6));
    QVERIFY(corner->isVisible());
    // After a (10, 6) move the rect's left-top is (342, 356), and the handle follows by the same
    // offset.
    QCOMPARE(corner->pos(), QPoint(342 + 20 - 9, 356 + 10 - 9));
}

void CanvasInteractionTest::hoverTexture()
{
    CanvasFixture f;
    f.texture(QStringLiteral("parts/part_hover.png"), {20, 10}, Qt::red);
    // The reference names the file written just above, with the [local] prefix and a backslash
    // separator.
    f.setBag(u"url2", QStringLiteral("[local]parts\\part_hover.png"));
    f.makeButton();
    f.clickEmptyCanvas();
    const auto picture = [&f] { return f.editor().canvasView().shownPicture(1); };

    f.moveTo({333, 351}); // within two pixels of the edge: not yet inside
    QCOMPARE(picture().pixelColor(0, 0), QColor(Qt::green));
    f.moveTo(pressPoint);
    QCOMPARE(picture().pixelColor(0, 0), QColor(Qt::red));
    f.moveTo({200, 200}); // onto the empty Canvas
    QCOMPARE(picture().pixelColor(0, 0), QColor(Qt::green));
    QVERIFY(!f.editor().hover().hoverPictureShown);
    QVERIFY(f.editor().hover().hoverPictureHolders.isEmpty());
}

void CanvasInteractionTest::missingHoverTextureIsLogged()
{
    CanvasFixture f;
    f.setBag(u"name", QStringLiteral("开始"));
    f.setBag(u"url2", QStringLiteral("[local]gone.png"));
    f.makeButton();
    f.clickEmptyCanvas();
    f.moveTo(pressPoint);
    // The log line starts with the button name set above.
    QCOMPARE(f.log().first(), QStringLiteral("开始按钮悬浮状态的图片不存在"));
    QCOMPARE(f.editor().canvasView().shownPicture(1).pixelColor(0, 0), QColor(Qt::green));
    // The hover counts as shown although the normal green picture stays.
    QVERIFY(f.editor().hover().hoverPictureShown);
}

void CanvasInteractionTest::hoverTextureThatShowsNothingKeepsThePicture_data()
{
    QTest::addColumn<QString>("reference"); // the button's 路径2
    QTest::addColumn<QByteArray>("bytes"); // written there, when not empty

    // All four rows must log the missing picture and keep the normal one: no reference, an absent
    // file, a folder, and bytes that do not decode.
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("missing") << QStringLiteral("[local]parts\\gone.png") << QByteArray();
    QTest::newRow("a folder") << QStringLiteral("[local]parts") << QByteArray();
    QTest::newRow("undecodable") << QStringLiteral("[local]parts\\broken.png") << QByteArray("not a picture");
}

void CanvasInteractionTest::hoverTextureThatShowsNothingKeepsThePicture()
{
    QFETCH(QString, reference);
    QFETCH(QByteArray, bytes);

    CanvasFixture f;
    QDir().mkpath(f.texturesRoot() + QStringLiteral("parts"));
    // Only the undecodable row writes a file; the folder row relies on the directory made just
    // above.
    if (!bytes.isEmpty()) {
        QFile file(textureFilePath(reference, f.texturesRoot()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    f.setBag(u"name", QStringLiteral("开始"));
    f.setBag(u"url2", reference);
    f.makeButton();
    f.clickEmptyCanvas();
    const auto picture = [&f] { return f.editor().canvasView().shownPicture(1); };
    // This is the picture before any hover, compared with the picture after both the entering move
    // and the leaving move.
    const QImage normal = picture();

    // From the empty Canvas, wherever an earlier case left the pointer: a move to where
    // it already is would bring no event.
    f.moveTo({200, 200});
    f.moveTo(pressPoint);
    QCOMPARE(f.log().first(), QStringLiteral("开始按钮悬浮状态的图片不存在"));
    QCOMPARE(picture(), normal);
    QVERIFY(!picture().isNull());
    QVERIFY(f.editor().hover().hoverPictureHolders.isEmpty());

    f.moveTo({200, 200});
    QCOMPARE(picture(), normal);
    QVERIFY(!f.editor().hover().hoverPictureShown);
}

void CanvasInteractionTest::backgroundAndEmptyCanvas()
{
    CanvasFixture f;
    PictureBox *corner = f.widgets().handles[int(HandleKind::LeftTop)];
    f.press(f.widgets().guiBackground, {300, 320});
    QVERIFY(f.editor().selection().element == ElementRef::background());
    // The left-top handle sits 5 pixels up and left of the background's left-top corner, (292,
    // 306).
    QCOMPARE(corner->pos(), QPoint(292 - 5, 306 - 5));
    QVERIFY(corner->isVisible());
    QCOMPARE(f.widgets().component.x->text(), QStringLiteral("20")); // the panel stays until the release
    f.release({300, 320});
    QVERIFY(f.widgets().component.x->text().isEmpty());
    QVERIFY(!f.widgets().component.x->isEnabled());
    QVERIFY(f.editor().selection().kind == SelectionKind::Component); // kind is never reset
    // Moving the selection from the component to the background keeps the handles shown; only the
    // click on the empty Canvas below hides them.
    QVERIFY(corner->isVisible());

    f.press(f.widgets().canvas, {100, 100});
    f.release({100, 100});
    QVERIFY(corner->isHidden());
    // The empty Canvas click hides the handles but leaves the background as the selected element.
    QVERIFY(f.editor().selection().element == ElementRef::background());
}
