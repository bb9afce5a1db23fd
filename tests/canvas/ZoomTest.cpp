#include "ZoomTest.h"

#include "document/EditHistory.h"
#include "document/Numbers.h"
#include "canvas/CanvasLayout.h"
#include "canvas/CanvasView.h"
#include "canvas/CanvasZoom.h"
#include "canvas/FocusHolder.h"
#include "canvas/PictureBox.h"
#include "canvas/SnapOverlays.h"
#include "canvas/Snapping.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

namespace {

/// Every place on the Canvas and of the Canvas, to compare two views of one document.
QList<QRect> canvasPlaces(CanvasFixture &f)
{
    const MainWindowWidgets &w = f.widgets();
    QList<QRect> places{w.canvas->geometry(), w.guiBackground->geometry()};
    for (int index = 1; index <= f.composition().componentCount(); ++index)
        places << f.editor().canvasView().shownRect(ElementRef::component(index))
               << QRect(QPoint(), f.editor().canvasView().shownRect(ElementRef::component(index)).size());
    for (int id = 1; id <= f.composition().textCount(); ++id)
        places << f.editor().canvasView().shownRect(ElementRef::text(id));
    for (PictureBox *handle : w.handles)
        places << handle->geometry();
    for (QScrollBar *bar : {w.canvasHorizontalBar, w.canvasVerticalBar})
        places << QRect(bar->isVisible(), bar->isVisible() ? bar->maximum() : 0, bar->value(), 0) << bar->geometry();
    return places;
}

/// The document pixel shown at a spot of the form area.
QPointF documentAt(CanvasFixture &f, QPoint spot)
{
    const QWidget *canvas = f.widgets().canvas;
    return f.editor().canvasView().scale().toDocumentF(canvas->mapFromParent(spot));
}

void ctrlWheel(QWidget *canvas, QPoint onCanvas, int angle)
{
    QWheelEvent wheel(onCanvas, canvas->mapToGlobal(onCanvas), {}, QPoint(0, angle), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
}

/// Rows of a picture where dark writing shows.
int inkRows(const QImage &image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) < 60) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

QAction *scaleItem(CanvasFixture &f, const QString &text)
{
    for (QAction *item : f.window().mainMenus().zoom->actions()) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

} // namespace

void ZoomTest::dragWritesTheSameUnits_data()
{
    QTest::addColumn<int>("factor");
    QTest::newRow("100 %") << 1;
    QTest::newRow("200 %") << 2;
    QTest::newRow("400 %") << 4;
    QTest::newRow("800 %") << 8;
}

void ZoomTest::dragWritesTheSameUnits()
{
    QFETCH(int, factor);

    // The same document travel, 13 right and 7 down in three moves, at every scale.
    CanvasFixture f;
    f.editor().zoom().zoomTo(factor);
    const QPoint grab = QPoint(336, 354) * factor;
    f.pressElements(grab);
    // The view holds still under a held element.
    f.editor().zoom().zoomTo(nextZoomFactor(factor));
    QCOMPARE(f.editor().zoom().factor(), factor);
    f.moveTo(grab + QPoint(5, 1) * factor);
    f.moveTo(grab + QPoint(9, 4) * factor + QPoint(factor - 1, factor - 1)); // within the same pixels
    f.moveTo(grab + QPoint(13, 7) * factor);
    QCOMPARE(f.widgets().component.x->text(), QStringLiteral("26"));
    QCOMPARE(f.widgets().component.y->text(), QStringLiteral("25"));
    f.release(grab + QPoint(13, 7) * factor);

    QCOMPARE(f.rect(), QRect(344, 356, 20, 10));
    QCOMPARE(f.bag(u"x"), QStringLiteral("26"));
    QCOMPARE(f.bag(u"y"), QStringLiteral("25"));
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(1)),
             QRect(344 * factor, 356 * factor, 20 * factor, 10 * factor));
    QCOMPARE(f.widgets().handles[int(HandleKind::LeftTop)]->pos(), QPoint(344, 356) * factor - QPoint(5, 5));
}

void ZoomTest::nudgeMovesOneUnit()
{
    CanvasFixture f;
    f.editor().zoom().zoomTo(4);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Down);
    QCOMPARE(f.rect(), QRect(334, 352, 20, 10));
    QCOMPARE(f.bag(u"x"), QStringLiteral("21"));
    QCOMPARE(f.bag(u"y"), QStringLiteral("23"));
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(1)).topLeft(), QPoint(334, 352) * 4);
}

void ZoomTest::handleResizesInUnits()
{
    CanvasFixture f;
    f.editor().zoom().zoomTo(2);
    // The handles keep their size, around the box as shown.
    PictureBox *right = f.widgets().handles[int(HandleKind::Right)];
    QCOMPARE(right->pos(), QPoint(2 * (332 + 20) - 5, 2 * 350 + 10 - 8));
    const QPoint grab = right->geometry().center();
    f.press(right, grab);
    // Three screen pixels are one and a half document pixels: no whole unit yet.
    f.moveTo(grab + QPoint(3, 0));
    QCOMPARE(f.rect().width(), 20);
    f.moveTo(grab + QPoint(23, 0)); // 11 document pixels: five units
    QCOMPARE(f.rect(), QRect(332, 350, 30, 10));
    QCOMPARE(f.widgets().component.width->text(), QStringLiteral("15"));
    QCOMPARE(right->pos(), QPoint(2 * (332 + 30) - 5, 2 * 350 + 10 - 8));
    f.release(grab + QPoint(23, 0));

    // A corner keeps the proportions in document pixels.
    PictureBox *corner = f.widgets().handles[int(HandleKind::RightBottom)];
    const QPoint cornerGrab = corner->geometry().center();
    f.press(corner, cornerGrab);
    f.moveTo(cornerGrab + QPoint(60, 0)); // 30 document pixels wider
    f.release(cornerGrab + QPoint(60, 0));
    QCOMPARE(f.rect(), QRect(332, 350, 60, 20));
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(1)), QRect(664, 700, 120, 40));
}

void ZoomTest::backTo100RestoresEveryPlace()
{
    CanvasFixture f;
    f.addText(QStringLiteral("文本AB"));
    f.pressElements({336, 354});
    f.release({336, 354});
    const QList<QRect> before = canvasPlaces(f);
    const QRect textAtStart = f.textRect(1);
    const int commands = f.editor().history().stack().count();
    const MainMenus &menus = f.window().mainMenus();

    menus.zoomIn->trigger();
    menus.zoomIn->trigger();
    menus.zoomIn->trigger();
    QCOMPARE(f.editor().zoom().factor(), 4);
    QCOMPARE(f.widgets().canvas->size(), f.editor().canvasView().documentSize() * 4);
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::text(1)),
             QRect(textAtStart.topLeft() * 4, textAtStart.size() * 4));
    QVERIFY(f.widgets().canvasHorizontalBar->isVisible());
    QVERIFY(scaleItem(f, QStringLiteral("400%"))->isChecked());
    QVERIFY(!scaleItem(f, QStringLiteral("100%"))->isChecked());

    menus.zoomOut->trigger();
    QCOMPARE(f.editor().zoom().factor(), 3);
    menus.actualSize->trigger();
    QCOMPARE(canvasPlaces(f), before);
    QVERIFY(!menus.zoomOut->isEnabled());
    QVERIFY(scaleItem(f, QStringLiteral("100%"))->isChecked());

    // The largest scale is the end of the steps.
    scaleItem(f, QStringLiteral("800%"))->trigger();
    QCOMPARE(f.editor().zoom().factor(), 8);
    QVERIFY(!menus.zoomIn->isEnabled());
    menus.zoomIn->trigger();
    QCOMPARE(f.editor().zoom().factor(), 8);
    QCOMPARE(f.textRect(1), textAtStart);
    // Zooming is no edit.
    QCOMPARE(f.editor().history().stack().count(), commands);
}

void ZoomTest::wheelKeepsThePointUnderThePointer()
{
    CanvasFixture f;
    QWidget *canvas = f.widgets().canvas;
    const QPoint pointer(340, 352); // over the component
    const QPoint spot = canvas->mapToParent(pointer);
    const QPointF document = documentAt(f, spot);

    ctrlWheel(canvas, canvas->mapFromParent(spot), 120);
    QCOMPARE(f.editor().zoom().factor(), 2);
    QCOMPARE(documentAt(f, spot), document);
    // Half a notch, and another half: one step.
    ctrlWheel(canvas, canvas->mapFromParent(spot), 60);
    QCOMPARE(f.editor().zoom().factor(), 2);
    ctrlWheel(canvas, canvas->mapFromParent(spot), 60);
    QCOMPARE(f.editor().zoom().factor(), 3);
    QCOMPARE(documentAt(f, spot), document);
    ctrlWheel(canvas, canvas->mapFromParent(spot), -240);
    QCOMPARE(f.editor().zoom().factor(), 1);
    // Unzoomed, the Canvas sits where it must, with no scroll bar.
    QCOMPARE(canvas->pos(), QPoint(canvasHomeLeft, 0));
    QVERIFY(f.widgets().canvasHorizontalBar->isHidden());

    // A plain wheel still scrolls, and leaves the scale alone.
    f.editor().zoom().zoomTo(4);
    QScrollBar *vertical = f.widgets().canvasVerticalBar;
    const int scrolled = vertical->value();
    QWheelEvent plain(QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &plain);
    QCOMPARE(vertical->value(), scrolled + 48);
    QCOMPARE(f.editor().zoom().factor(), 4);
}

void ZoomTest::keysZoomAroundTheVisibleMiddle()
{
    CanvasFixture f;
    const QPoint middle = visibleCanvasArea(f.window().outerSize()).center();
    const QPointF document = documentAt(f, middle);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(f.editor().zoom().factor(), 2);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(f.editor().zoom().factor(), 3);
    QVERIFY(qAbs(documentAt(f, middle).x() - document.x()) < 0.5);
    QVERIFY(qAbs(documentAt(f, middle).y() - document.y()) < 0.5);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.editor().zoom().factor(), 2);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(f.editor().zoom().factor(), 1);
}

void ZoomTest::fitWindowCentresTheBackground()
{
    CanvasFixture f;
    // 100 × 100 in a visible Canvas of 684 × 711: 600 % fits, 800 % does not.
    f.window().mainMenus().fitWindow->trigger();
    QCOMPARE(f.editor().zoom().factor(), 6);
    const QRect visible = visibleCanvasArea(f.window().outerSize());
    const QRect shown(f.widgets().guiBackground->mapTo(f.window().formArea(), QPoint()),
                      f.widgets().guiBackground->size());
    QCOMPARE(shown.size(), QSize(600, 600));
    QVERIFY(visible.contains(shown));
    QVERIFY(qAbs(shown.center().x() - visible.center().x()) <= 1);
    QVERIFY(qAbs(shown.center().y() - visible.center().y()) <= 1);
}

void ZoomTest::dropAndWindowResizeWhileZoomed()
{
    CanvasFixture f;
    f.editor().zoom().zoomTo(3);
    // A new component is centred on the Canvas in document pixels, as at 100 %.
    f.drop({f.texture(QStringLiteral("parts/new.png"), {30, 16})});
    const QSize extent = f.editor().canvasView().documentSize();
    const QRect placed(evenUp((extent.width() - 30) / 2), evenUp((extent.height() - 16) / 2), 30, 16);
    QCOMPARE(f.rect(2), placed);
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(2)), QRect(placed.topLeft() * 3, QSize(90, 48)));

    // A larger window lays the document out anew; the Canvas follows at the scale.
    f.window().resizeOuter({1400, 900});
    QCOMPARE(f.editor().zoom().factor(), 3);
    const CanvasLayout layout = computeCanvasLayout(f.window().outerSize(), QSize(100, 100));
    QCOMPARE(f.editor().canvasView().documentSize(), layout.canvasSize);
    QCOMPARE(f.widgets().canvas->size(), layout.canvasSize * 3);
    QCOMPARE(f.composition().backgroundRect().topLeft(), layout.backgroundPos);
    QCOMPARE(f.widgets().guiBackground->geometry(), QRect(layout.backgroundPos * 3, QSize(300, 300)));
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(1)).topLeft(), f.rect(1).topLeft() * 3);
    QCOMPARE(f.widgets().canvasHorizontalBar->maximum(), layout.canvasSize.width() * 3 - (1400 - 390));
}

void ZoomTest::picturesStaySharpAndTextsGrow()
{
    CanvasFixture f;
    // A 2 × 2 checker shown 10 document pixels a square, then at 400 %.
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.setPixel(0, 0, qRgb(255, 0, 0));
    checker.setPixel(1, 1, qRgb(255, 0, 0));
    checker.setPixel(1, 0, qRgb(0, 0, 255));
    checker.setPixel(0, 1, qRgb(0, 0, 255));
    QVERIFY(checker.save(f.texturesRoot() + QStringLiteral("parts/checker.png")));
    f.drop({f.texturesRoot() + QStringLiteral("parts/checker.png")});
    f.composition().setComponentRect(2, QRect(100, 100, 20, 20));
    const int id = f.addText(QStringLiteral("文本"));
    f.editor().zoom().zoomTo(4);

    const QImage shown = f.shownPixels(ElementRef::component(2));
    QCOMPARE(shown.size(), QSize(80, 80));
    // Every screen pixel is one of the two colours: no blend at the squares' edges.
    for (const QPoint at : {QPoint(39, 39), QPoint(40, 39), QPoint(39, 40), QPoint(40, 40), QPoint(0, 79)})
        QCOMPARE(QColor(shown.pixel(at)), (at.x() < 40) == (at.y() < 40) ? QColor(Qt::red) : QColor(Qt::blue));

    // The caption fills its enlarged box: ink reaches its lower half.
    QCOMPARE(f.shownRect(ElementRef::text(id)).size(), f.textRect(id).size() * 4);
    const QImage text = f.shownPixels(ElementRef::text(id));
    QVERIFY(inkRows(text.copy(0, text.height() * 3 / 4, text.width(), text.height() / 4)) > 0);

    // A button's name grows with its picture, also when named while zoomed.
    f.setBag(u"name", QStringLiteral("按钮"));
    f.makeButton();
    f.composition().setComponentRect(1, QRect(332, 350, 40, 20));
    const int zoomedRows = inkRows(f.shownPixels(ElementRef::component(1)));
    f.editor().zoom().actualSize();
    const int plainRows = inkRows(f.shownPixels(ElementRef::component(1)));
    QVERIFY(plainRows > 0);
    QVERIFY2(zoomedRows >= 3 * plainRows, qPrintable(QStringLiteral("%1 / %2").arg(zoomedRows).arg(plainRows)));
}

void ZoomTest::hoverTextureAtZoom()
{
    CanvasFixture f;
    f.texture(QStringLiteral("parts/part_hover.png"), {20, 10}, Qt::red);
    f.setBag(u"url2", QStringLiteral("[local]parts\\part_hover.png"));
    f.makeButton();
    f.editor().zoom().zoomTo(4);
    const QPoint corner = f.editor().canvasView().shownRect(ElementRef::component(1)).topLeft();
    // Inside the button's inset only from two document pixels on, eight screen pixels.
    f.moveTo(corner + QPoint(7, 20));
    QVERIFY(!f.editor().hover().hoverPictureShown);
    f.moveTo(corner + QPoint(9, 20));
    QVERIFY(f.editor().hover().hoverPictureShown);
    QCOMPARE(f.editor().canvasView().shownPicture(1).pixelColor(0, 0), QColor(Qt::red));
}

void ZoomTest::snapReachIsInScreenPixels_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("travel"); // document pixels to the right
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("guide");

    // A second component's right edge is at 466; the even steps leave the dragged left edge
    // two document pixels short of it, or right on it.
    QTest::newRow("two pixels at 100 % are within reach") << 1 << 133 << 466 << true;
    QTest::newRow("eight screen pixels at 400 % are not") << 4 << 133 << 464 << false;
    QTest::newRow("on the line at 400 %") << 4 << 134 << 466 << true;
}

void ZoomTest::snapReachIsInScreenPixels()
{
    QFETCH(int, factor);
    QFETCH(int, travel);
    QFETCH(int, left);
    QFETCH(bool, guide);

    QTemporaryDir settings;
    CanvasFixture f([&settings](EditorOptions &options) { options.userSettingsFolder = settings.path(); });
    f.drop({f.texture(QStringLiteral("parts/other.png"), {16, 16}, Qt::red)});
    f.setBag(u"x", QStringLiteral("79"), 2);
    f.setBag(u"y", QStringLiteral("10"), 2);
    f.editor().layoutCanvas(true);
    f.pressElements({336, 354});
    f.release({336, 354});
    f.window().mainMenus().snap->trigger();
    f.editor().zoom().zoomTo(factor);

    const QPoint grab = QPoint(336, 354) * factor;
    f.pressElements(grab);
    f.moveTo(grab + QPoint(travel, 20) * factor);
    QCOMPARE(f.rect().topLeft(), QPoint(left, 370));
    auto *guides = f.widgets().canvas->findChild<GuideOverlay *>();
    QCOMPARE(guides->isVisible(), guide);
    if (guide) {
        // The guide is drawn where the line shows at this scale.
        const QImage drawn = guides->grab().toImage();
        QCOMPARE(QColor(drawn.pixel(466 * factor, 10)), QColor(230, 0, 200));
    }
    f.release(grab + QPoint(travel, 20) * factor);
}

void ZoomTest::gridIsDrawnAtTheScale()
{
    CanvasFixture f;
    f.editor().snapping().setGridUnits(5); // a line every 10 document pixels
    f.editor().zoom().zoomTo(2);
    auto *grid = f.widgets().canvas->findChild<GridOverlay *>();
    const QImage drawn = grid->grab().toImage();
    // The background's corner, where the lines cross, is at (292, 306): at 200 % the
    // vertical lines run every 20 screen pixels from x 584.
    const int y = 2 * 306 + 5;
    QVERIFY(qAlpha(drawn.pixel(584 + 20, y)) > 0);
    QVERIFY(qAlpha(drawn.pixel(584 + 40, y)) > 0);
    QCOMPARE(qAlpha(drawn.pixel(584 + 10, y)), 0);
    QCOMPARE(qAlpha(drawn.pixel(584 + 30, y)), 0);
}

void ZoomTest::canvasShowsOnlyInItsFrame_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<bool>("toTheEnd"); // both bars scrolled as far as they go

    QTest::newRow("200 %") << 2 << false;
    QTest::newRow("300 %") << 3 << false;
    QTest::newRow("300 %, scrolled to the end") << 3 << true;
    QTest::newRow("100 %, a background larger than the Canvas's place") << 1 << false;
    QTest::newRow("100 %, the same scrolled to the end") << 1 << true;
}

void ZoomTest::canvasShowsOnlyInItsFrame()
{
    QFETCH(int, factor);
    QFETCH(bool, toTheEnd);
    CanvasFixture f;
    const MainWindowWidgets &w = f.widgets();
    QWidget *form = f.window().formArea();
    // As the window shows it at 100 % with no scroll bar: nothing of the Canvas beyond its frame.
    const QImage unzoomed = form->grab().toImage();

    if (factor == 1) {
        f.composition().setBackgroundRect({0, 0, 1200, 1000});
        f.editor().layoutCanvas(true);
    }
    f.editor().zoom().zoomTo(factor);
    if (toTheEnd) {
        for (QScrollBar *bar : {w.canvasHorizontalBar, w.canvasVerticalBar})
            bar->setValue(bar->maximum());
    }
    QVERIFY(w.canvasHorizontalBar->isVisible() && w.canvasVerticalBar->isVisible());
    QVERIFY(!visibleCanvasArea(f.window().outerSize()).contains(w.canvas->geometry()));
    const QImage zoomed = form->grab().toImage();
    QCOMPARE(zoomed.size(), unzoomed.size());

    // Beside the right column, under the horizontal bar and everywhere else outside the
    // frame, the window looks as it did; only the scroll bars have come. The whole frame
    // shows the Canvas, wherever it has scrolled to.
    const QRect frame = visibleCanvasArea(f.window().outerSize());
    const QRegion bars = QRegion(w.canvasVerticalBar->geometry()) + w.canvasHorizontalBar->geometry();
    const QRgb formColour = unzoomed.pixel(frame.left() + 10, frame.bottom() + 10);
    QCOMPARE(zoomed.pixel(frame.left() + 10, frame.bottom() + 10), formColour);
    int differing = 0;
    for (const QRect &part : QRegion(zoomed.rect()) - frame - bars) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x)
                differing += zoomed.pixel(x, y) != unzoomed.pixel(x, y);
        }
    }
    QCOMPARE(differing, 0);
    int hidden = 0;
    for (const QRect &part : QRegion(frame) - bars) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x)
                hidden += zoomed.pixel(x, y) == formColour;
        }
    }
    QCOMPARE(hidden, 0);
}
