/*
 * Tests the property panel's boxes: typed text goes into the selected component's attribute bag or
 * the GUI values, with numbers taken as units of two pixels measured from the background, and bad
 * input is refused with a log line and no change. The OneComponent fixture drops a background,
 * then one component, so most tests start from known rectangles. Tests drive a box through
 * EditorFixture::enter, then check the composition, the canvas view, the layer rows, the log with
 * the newest entry first, and the undo stack. Refusals must leave the box's text, the document and
 * the step count exactly as they were.
 */
#include "PropertyPanelTest.h"

#include "document/EditHistory.h"
#include "document/Numbers.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/PropertyPanel.h"
#include "support/EditorFixture.h"
#include "support/FifoWatchdog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>
#include <map>

namespace {

/// A 100 × 100 background at (292, 306) and one 20 × 10 component at (332, 350).
struct OneComponent : EditorFixture
{
    // The first drop sets the background, the second adds component 1.
    OneComponent()
    {
        drop({texture(QStringLiteral("gui/bg.png"), {100, 100})});
        drop({texture(QStringLiteral("parts/part.png"), {20, 10}, Qt::green)});
    }
    const ComponentEdits &edits() { return widgets().component; }
    QRect rect() { return composition().component(1).rect; }
    // Text of one key in component 1's bag.
    QString bag(const char16_t *key) { return bagGet(composition().component(1).bag, key); }
    // Turns component 1 into a button by setting type to bt, then presses its row, which selects
    // it and fills the panel from the changed bag, as rowPressShowsTheComponent checks.
    void makeButton()
    {
        composition().setComponentBag(1, bagSet(composition().component(1).bag, u"type", u"bt"));
        QTest::mousePress(editor().layers().componentRow(1)->eventLabel(), Qt::LeftButton);
    }
};

} // namespace

void PropertyPanelTest::sizeBoxesDoubleTheirNumber()
{
    OneComponent f;
    QCOMPARE(f.rect(), QRect(332, 350, 20, 10));
    // x shows 20: the component's left 332 lies 40 pixels right of the background's 292, in units
    // of two pixels.
    QCOMPARE(f.edits().x->text(), QStringLiteral("20"));
    // 40 units become 80 pixels; left and top stay put.
    f.enter(f.edits().width, QStringLiteral("40"));
    QCOMPARE(f.rect(), QRect(332, 350, 80, 10));
    // Full-width digits read as 15, giving a height of 30 pixels.
    f.enter(f.edits().height, QStringLiteral("１５"));
    QCOMPARE(f.rect(), QRect(332, 350, 80, 30));
    // Size changes leave the x box as it was.
    QCOMPARE(f.edits().x->text(), QStringLiteral("20"));
    // The canvas view draws the new size as well.
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(1)).size(), QSize(80, 30));
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(1)).size(), QSize(80, 30));
}

void PropertyPanelTest::positionBoxes_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");

    // -1 is stored as typed but centres the component, at 332 here.
    QTest::newRow("x centred on the Canvas") << true << "-1" << 332;
    // 10 units × 2 = 20 pixels: 292 + 20 = 312.
    QTest::newRow("x 10 is 20 pixels right of the background") << true << "10" << 312;
    QTest::newRow("x letters count as 0") << true << "abc" << 292;
    // 12.7 is cut to 12 before doubling: 292 + 24 = 316.
    QTest::newRow("x decimals cut") << true << "12.7" << 316;
    // A full-width minus counts: -3 units, 292 − 6 = 286.
    QTest::newRow("x full-width minus") << true << "－3" << 286;
    QTest::newRow("y centred on the Canvas") << false << "-1" << 350;
    // 5 units from the background's top: 306 + 10 = 316.
    QTest::newRow("y 5") << false << "5" << 316;
}

void PropertyPanelTest::positionBoxes()
{
    QFETCH(bool, horizontal);
    QFETCH(QString, typed);
    QFETCH(int, expected);

    OneComponent f;
    f.enter(horizontal ? f.edits().x : f.edits().y, typed);
    QCOMPARE(horizontal ? f.rect().left() : f.rect().top(), expected);
    // The bag keeps the text as typed, not the pixel place.
    QCOMPARE(f.bag(horizontal ? u"x" : u"y"), typed);
    // The other axis stays where OneComponent put it.
    QCOMPARE(horizontal ? f.rect().top() : f.rect().left(), horizontal ? 350 : 332);
}

void PropertyPanelTest::centredComponentFollowsTheWindow()
{
    OneComponent f;
    f.enter(f.edits().x, QStringLiteral("-1"));
    f.enter(f.edits().y, QStringLiteral("3"));
    // A wider window widens the Canvas, so the centred x is worked out again while the numeric y
    // keeps its offset.
    f.window().resizeOuter({1200, 800});
    // The layout centres with evenUp(free) / 2 on the wider Canvas; y follows the background.
    QCOMPARE(f.rect().left(), 392);
    // 3 units = 6 pixels below the background's top, wherever the background now lies.
    QCOMPARE(f.rect().top(), f.composition().backgroundRect().top() + 6);
}

// With or without the [local] prefix, a path to an existing picture below the root is taken; a
// missing file is refused.
void PropertyPanelTest::texturePath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exists");

    QTest::newRow("with [local]") << "[local]icons\\heart.png" << true;
    QTest::newRow("without [local]") << "icons\\heart.png" << true;
    QTest::newRow("missing file") << "[local]icons\\nothing.png" << false;
}

void PropertyPanelTest::texturePath()
{
    QFETCH(QString, typed);
    QFETCH(bool, exists);

    OneComponent f;
    // heart.png is red below the root, while the component's own picture is green.
    f.texture(QStringLiteral("icons/heart.png"), {8, 6}, Qt::red);
    const QString before = f.edits().path->text();
    f.enter(f.edits().path, typed);

    LayerRow *row = f.editor().layers().componentRow(1);
    if (exists) {
        QCOMPARE(f.log().first(), QStringLiteral("已更换组件图片"));
        // The bag keeps the text as typed, prefix or not.
        QCOMPARE(f.bag(u"url"), typed);
        QCOMPARE(f.composition().component(1).picture.size(), QSize(8, 6));
        QCOMPARE(f.editor().canvasView().shownPicture(1).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(row->thumbnail()->picture().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(f.rect().size(), QSize(20, 10)); // the box keeps its size
    } else {
        QCOMPARE(f.log().first(), QStringLiteral("图片文件不存在"));
        // Refused: box and bag keep the old path and the row's thumbnail stays green.
        QCOMPARE(f.edits().path->text(), before);
        QCOMPARE(f.bag(u"url"), before);
        QCOMPARE(row->thumbnail()->picture().pixelColor(0, 0), QColor(Qt::green));
    }

    // Leaving the box with the text it had does nothing, even when the file changed.
    const int logged = f.log().size();
    // Entering the box's own text must add no log line.
    f.enter(f.edits().path, f.edits().path->text());
    QCOMPARE(f.log().size(), logged);
}

void PropertyPanelTest::typedTextureOutsideOrSpecial_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("logged"); // "{root}" stands for TexturesRoot

    const QString outside = QStringLiteral("添加失败:图片不在您选择的贴图目录下,或不在客户端下(贴图目录:{root})");
    // Climbing out with .. and going through a link into the fixture folder both end outside the
    // root and get the same message.
    QTest::newRow("up and out") << "[local]..\\..\\outside.png" << outside;
    QTest::newRow("through a linked folder") << "[local]linked\\outside.png" << outside;
#ifdef Q_OS_UNIX
    // Only built on Unix, where the FIFO can be made.
    QTest::newRow("a FIFO") << "[local]icons\\pipe.png" << "图片文件无法作为图片读取:pipe.png";
#endif
}

void PropertyPanelTest::typedTextureOutsideOrSpecial()
{
    QFETCH(QString, typed);
    QFETCH(QString, logged);

    OneComponent f;
    // outside.png lies in the fixture folder, outside the textures root, and is the target of both
    // outside rows.
    QVERIFY(QImage(QSize(8, 6), QImage::Format_RGB32).save(f.folder() + QStringLiteral("/outside.png")));
    // linked, inside the root, points at the fixture folder, so linked\outside.png resolves
    // outside the root.
    QVERIFY(QFile::link(f.folder(), f.texturesRoot() + QStringLiteral("linked")));
    QVERIFY(QDir().mkpath(f.texturesRoot() + QStringLiteral("icons")));
#ifdef Q_OS_UNIX
    // icons/pipe.png is a FIFO; the pipe row types its path.
    const FifoWatchdog fifo(f.texturesRoot() + QStringLiteral("icons/pipe.png"));
    QVERIFY(fifo.made());
#endif
    const QString before = f.edits().path->text();

    // The same text typed into the GUI path box and the component path box; both refuse it.
    for (QLineEdit *box : {f.widgets().gui.path, f.edits().path}) {
        const QString kept = box->text();
        const QImage backgroundBefore = f.composition().background().picture;
        QElapsedTimer clock;
        clock.start();
        f.enter(box, typed);
        // Each refusal must return within 1000 ms, so an open of the FIFO can't be left waiting
        // for a writer.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // "{root}" is replaced by the textures root before comparing.
        QCOMPARE(f.log().first(), QString(logged).replace(QStringLiteral("{root}"), f.texturesRoot()));
        QCOMPARE(box->text(), kept);
        QCOMPARE(f.composition().background().picture, backgroundBefore);
    }
    // After both boxes, the component's bag and thumbnail are unchanged.
    QCOMPARE(f.bag(u"url"), before);
    QCOMPARE(f.editor().layers().componentRow(1)->thumbnail()->picture().pixelColor(0, 0), QColor(Qt::green));
#ifdef Q_OS_UNIX
    QVERIFY(!fifo.readerReleased());
#endif
}

void PropertyPanelTest::secondTextureOfAButton()
{
    OneComponent f;
    f.texture(QStringLiteral("icons/hover.png"), {8, 6}, Qt::red);
    // makeButton first; after it path2 must be enabled.
    f.makeButton();
    QVERIFY(f.edits().path2->isEnabled());

    f.enter(f.edits().path2, QStringLiteral("[local]icons\\hover.png"));
    QCOMPARE(f.bag(u"url2"), QStringLiteral("[local]icons\\hover.png"));
    QCOMPARE(f.log().first(), QStringLiteral("已更换组件图片"));
    // The canvas still shows the first picture in green: url2 doesn't change what is drawn.
    QCOMPARE(f.editor().canvasView().shownPicture(1).pixelColor(0, 0), QColor(Qt::green));

    // A missing second picture is refused, and box and bag keep hover.png.
    f.enter(f.edits().path2, QStringLiteral("[local]icons\\gone.png"));
    QCOMPARE(f.log().first(), QStringLiteral("图片文件不存在"));
    QCOMPARE(f.edits().path2->text(), QStringLiteral("[local]icons\\hover.png"));
    QCOMPARE(f.bag(u"url2"), QStringLiteral("[local]icons\\hover.png"));
}

void PropertyPanelTest::nameBox()
{
    OneComponent f;
    f.makeButton();
    f.enter(f.edits().name, QStringLiteral("开始 'go'"));
    QCOMPARE(f.bag(u"name"), QStringLiteral("开始 'go'"));
    // The name shows as component 1's caption on the canvas.
    QCOMPARE(f.editor().canvasView().caption(1), QStringLiteral("开始 'go'"));

    // With the background selected the box changes nothing.
    Selection background = f.editor().selection();
    // A copy of the current selection with only the element switched to the background.
    background.element = ElementRef::background();
    f.editor().selectionModel().set(background);
    f.enter(f.edits().name, QStringLiteral("别的"));
    QCOMPARE(f.bag(u"name"), QStringLiteral("开始 'go'"));
}

void PropertyPanelTest::guiSizeBoxesRelayTheCanvas()
{
    EditorFixture f;
    const MainWindowWidgets &w = f.widgets();
    // Before any background: the hidden box is resized and the Canvas laid out anew.
    f.enter(w.gui.width, QStringLiteral("300"));
    // 300 units = 600 pixels of width; the Canvas becomes 900 wide, its horizontal bar shows, and
    // the GUI background widget stays hidden.
    QCOMPARE(f.composition().backgroundRect().width(), 600);
    QCOMPARE(w.canvas->width(), 900);
    QVERIFY(w.canvasHorizontalBar->isVisible());
    QVERIFY(w.guiBackground->isHidden());

    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100})});
    f.drop({f.texture(QStringLiteral("c.png"), {10, 10})});
    // x of 4 units, needed for the place check after the relayout.
    f.enter(f.widgets().component.x, QStringLiteral("4"));
    // 400 units = 800 pixels high; the background moves to top 100 and the Canvas becomes 1000
    // high.
    f.enter(w.gui.height, QStringLiteral("400"));
    QCOMPARE(f.composition().backgroundRect(), QRect(292, 100, 100, 800));
    QCOMPARE(w.canvas->height(), 1000);
    // The component follows the background: left 292 + 2 × 4, top 100 + 2 × 22, 22 being its y in
    // units.
    QCOMPARE(f.composition().component(1).rect.topLeft(), QPoint(292 + 2 * 4, 100 + 2 * 22));
}

// Each row: the box's name, the typed text, and whether the ±1000000 bound refuses it.
void PropertyPanelTest::numbersBeyondTheCanvas_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");

    QTest::newRow("width past the int range") << "width" << "99999999999" << true;
    // One past the bound is refused, while 1000000 itself is taken.
    QTest::newRow("height just past the bound") << "height" << "1000001" << true;
    QTest::newRow("x far left") << "x" << "-99999999999" << true;
    // Full-width digits read as 20000000, far past the bound.
    QTest::newRow("y full-width digits") << "y" << "２０００００００" << true;
    QTest::newRow("GUI width") << "gui width" << "99999999999" << true;
    QTest::newRow("GUI height") << "gui height" << "-3000000" << true;
    QTest::newRow("width at the bound") << "width" << "1000000" << false;
    QTest::newRow("x at the bound, negative") << "x" << "-1000000" << false;
}

void PropertyPanelTest::numbersBeyondTheCanvas()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    OneComponent f;
    const MainWindowWidgets &w = f.widgets();
    // Maps the row's box name to its line edit; any name not listed falls to the GUI height box.
    QLineEdit *edit = box == "width"    ? w.component.width
                      : box == "height" ? w.component.height
                      : box == "x"      ? w.component.x
                      : box == "y"      ? w.component.y
                      : box == "gui width" ? w.gui.width
                                           : w.gui.height;
    const QString before = edit->text();
    const QRect component = f.rect();
    const QRect background = f.composition().backgroundRect();
    const QString bagBefore = f.composition().component(1).bag.text();
    f.enter(edit, typed);

    if (!refused) {
        QCOMPARE(edit->text(), typed);
        const QRect after = f.rect();
        // Taken: width is 2 × typed pixels, and x is 2 × typed pixels from the background's left.
        QCOMPARE(box == "width" ? after.width() : after.left() - background.left(), 2 * typed.toInt());
        return;
    }
    // The message names the typed text and the range.
    QCOMPARE(f.log().first(), QStringLiteral("输入无效:%1 超出画布范围(-1000000~1000000)").arg(typed));
    QCOMPARE(edit->text(), before);
    // Nothing moved: component, background, bag text and the drawn rectangle are all as before.
    QCOMPARE(f.rect(), component);
    QCOMPARE(f.composition().backgroundRect(), background);
    QCOMPARE(f.composition().component(1).bag.text(), bagBefore);
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(1)), component);
}

// Each row: box, typed text, and what the document then holds for the box, empty when it is
// refused.
void PropertyPanelTest::textsThatAreNoNumber_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // what the document holds for the box afterwards; empty: refused

    QTest::newRow("x, letter o for a zero") << "x" << "4o" << "";
    QTest::newRow("y, letter before the digits") << "y" << "x5" << "";
    QTest::newRow("width, two dots") << "width" << "1.2.3" << "";
    QTest::newRow("height, emptied") << "height" << "" << "";
    QTest::newRow("x, exponent") << "x" << "1e3" << "";
    // Leading zeros, exponents and hexadecimal are refused like letters.
    QTest::newRow("y, leading zero") << "y" << "010" << "";
    QTest::newRow("width, a sign alone") << "width" << "-" << "";
    QTest::newRow("x, full-width letter o") << "x" << "２ｏ" << "";
    QTest::newRow("GUI x, unit after the digits") << "gui x" << "12px" << "";
    QTest::newRow("GUI y, emptied") << "gui y" << "" << "";
    QTest::newRow("GUI width, two dots") << "gui width" << "3.0.1" << "";
    QTest::newRow("GUI height, hexadecimal") << "gui height" << "0x40" << "";
    // A decimal is kept as typed in the bag.
    QTest::newRow("x, a half") << "x" << "12.5" << "12.5";
    // Width is read back from pixels, so +8 comes back as 8 without the sign.
    QTest::newRow("width, plus sign") << "width" << "+8" << "8";
    QTest::newRow("GUI x, negative") << "gui x" << "-3" << "-3";
    // A GUI value keeps the spaces around it.
    QTest::newRow("GUI width, spaces around") << "gui width" << " 30 " << " 30 ";
}

void PropertyPanelTest::textsThatAreNoNumber()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    OneComponent f;
    const MainWindowWidgets &w = f.widgets();
    const std::map<QString, QLineEdit *> boxes{{QStringLiteral("x"), w.component.x},
                                               {QStringLiteral("y"), w.component.y},
                                               {QStringLiteral("width"), w.component.width},
                                               {QStringLiteral("height"), w.component.height},
                                               {QStringLiteral("gui x"), w.gui.x},
                                               {QStringLiteral("gui y"), w.gui.y},
                                               {QStringLiteral("gui width"), w.gui.width},
                                               {QStringLiteral("gui height"), w.gui.height}};
    // at() throws for a box name missing from the map.
    QLineEdit *edit = boxes.at(box);
    // What the document holds for each box.
    const auto held = [&f, &box]() -> QString {
        // Width and height are read back from the pixel rectangle through pixelsAsUnits; the other
        // boxes straight from the bag or the GUI values.
        const GuiValues gui = f.composition().guiValues();
        const std::map<QString, QString> values{{QStringLiteral("x"), f.bag(u"x")},
                                                {QStringLiteral("y"), f.bag(u"y")},
                                                {QStringLiteral("width"), pixelsAsUnits(f.rect().width())},
                                                {QStringLiteral("height"), pixelsAsUnits(f.rect().height())},
                                                {QStringLiteral("gui x"), gui.x},
                                                {QStringLiteral("gui y"), gui.y},
                                                {QStringLiteral("gui width"), gui.width},
                                                {QStringLiteral("gui height"), gui.height}};
        return values.at(box);
    };
    const QString before = edit->text();
    const QString heldBefore = held();
    const QRect component = f.rect();
    const QRect background = f.composition().backgroundRect();
    const QString bagBefore = f.composition().component(1).bag.text();
    const GuiValues guiBefore = f.composition().guiValues();
    const QSize canvasBefore = w.canvas->size();
    // A reference to the live stack, so count() after enter sees any new step.
    const QUndoStack &stack = f.editor().history().stack();
    const int steps = stack.count();
    const int logged = f.log().size();
    f.enter(edit, typed);

    // Taken: no log line, the box keeps the text and one undo step is added.
    if (!stored.isEmpty()) {
        QCOMPARE(f.log().size(), logged);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(held(), stored);
        QCOMPARE(stack.count(), steps + 1);
        return;
    }
    // Refused: exactly one log line, and everything else as before.
    QCOMPARE(f.log().size(), logged + 1);
    QCOMPARE(f.log().first(), QStringLiteral("输入无效:%1 不是数字").arg(typed));
    QCOMPARE(edit->text(), before);
    QCOMPARE(held(), heldBefore);
    QCOMPARE(f.rect(), component);
    QCOMPARE(f.composition().backgroundRect(), background);
    QCOMPARE(f.composition().component(1).bag.text(), bagBefore);
    QCOMPARE(f.composition().guiValues(), guiBefore);
    QCOMPARE(f.editor().canvasView().shownRect(ElementRef::component(1)), component);
    QCOMPARE(w.canvas->size(), canvasBefore);
    QCOMPARE(stack.count(), steps);
    // index equal to count: nothing was undone either.
    QCOMPARE(stack.index(), steps);
}

void PropertyPanelTest::refusedGuiTypingKeepsTheBoxsLastStep()
{
    // A GUI box stores while it is typed in, so the refused typing joins the box's last step.
    OneComponent f;
    // GUI x of OneComponent, compared after the undo.
    QLineEdit *guiX = f.widgets().gui.x;
    const QString was = guiX->text();
    QUndoStack &stack = f.editor().history().stack();
    f.enter(guiX, QStringLiteral("12"));
    // Steps after the accepted 12; the refused typing must add none.
    const int steps = stack.count();
    f.enter(guiX, QStringLiteral("1.2.3"));
    QCOMPARE(f.log().first(), QStringLiteral("输入无效:1.2.3 不是数字"));
    // The box falls back to the last taken 12, not its original text.
    QCOMPARE(guiX->text(), QStringLiteral("12"));
    QCOMPARE(f.composition().guiValues().x, QStringLiteral("12"));
    QCOMPARE(stack.count(), steps);
    QCOMPARE(stack.undoText(), QStringLiteral("修改GUI坐标"));
    // One undo reaches the original text, so no step was left between.
    stack.undo();
    QCOMPARE(guiX->text(), was);
    QCOMPARE(f.composition().guiValues().x, was);
}

void PropertyPanelTest::enterInEveryBoxMovesTheFocus()
{
    OneComponent f;
    const MainWindowWidgets &w = f.widgets();
    const ComponentEdits &c = w.component;
    for (QLineEdit *edit : {w.gui.path, w.gui.x, w.gui.y, w.gui.width, w.gui.height, c.path, c.path2, c.x, c.y,
                            c.width, c.height, c.name}) {
        // Enabled first, since some boxes start disabled for an image component and couldn't take
        // focus.
        edit->setEnabled(true);
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Return);
        // On failure the message names the box by its objectName.
        QVERIFY2(w.focusHolder->hasFocus(), qPrintable(edit->objectName()));
    }
}

void PropertyPanelTest::rowPressShowsTheComponent_data()
{
    QTest::addColumn<bool>("button");
    // The mouse button is stored as int and cast back in the test.
    QTest::addColumn<int>("mouseButton");
    QTest::newRow("image row, left press") << false << int(Qt::LeftButton);
    QTest::newRow("button row, left press") << true << int(Qt::LeftButton);
    QTest::newRow("image row, right press opens the menu") << false << int(Qt::RightButton);
}

void PropertyPanelTest::rowPressShowsTheComponent()
{
    QFETCH(bool, button);
    QFETCH(int, mouseButton);

    OneComponent f;
    // A second component, so row 2 can be checked to keep the normal picture.
    f.drop({f.texture(QStringLiteral("parts/other.png"), {4, 4})});
    AttributeBag bag = f.composition().component(1).bag;
    // x set to the text -1, url2 and name filled; a button row also gets type bt.
    bag = bagSet(bagSet(bagSet(bag, u"x", u"-1"), u"url2", u"[local]h.png"), u"name", u"开始");
    if (button)
        bag = bagSet(bag, u"type", u"bt");
    f.composition().setComponentBag(1, bag);

    // Focus in x first, so the press can be seen to move it to the focus holder.
    f.edits().x->setFocus();
    QTest::mousePress(f.editor().layers().componentRow(1)->eventLabel(), Qt::MouseButton(mouseButton));
    const MainWindowWidgets &w = f.widgets();
    QVERIFY(w.focusHolder->hasFocus());
    QVERIFY(f.editor().selection().element == ElementRef::component(1));
    QCOMPARE(f.edits().x->text(), QStringLiteral("-1")); // the stored text, not the place
    QCOMPARE(w.buttonKind->isChecked(), button);
    QCOMPARE(w.imageKind->isChecked(), !button);
    // Layer tabs go to index 1 for a button, 0 for an image.
    QCOMPARE(w.layerTabs->currentIndex(), button ? 1 : 0);
    // path2 and name are filled only for a button; an image shows them empty though its bag holds
    // them.
    QCOMPARE(f.edits().path2->text(), button ? QStringLiteral("[local]h.png") : QString());
    QCOMPARE(f.edits().name->text(), button ? QStringLiteral("开始") : QString());
    QCOMPARE(f.edits().name->isEnabled(), button);
    QCOMPARE(w.clickAction->isEnabled(), button);
    QVERIFY(w.hoverText->isEnabled());
    // Only the pressed row is highlighted.
    QCOMPARE(f.editor().layers().highlightedRow(), f.editor().layers().componentRow(1));
    QCOMPARE(f.editor().layers().componentRow(2)->picture(), f.editor().layers().normalRowPicture());

    QMenu *menu = f.window().contextMenus().layer;
    // Only the right press opens the layer menu; it is closed so it doesn't outlast the test.
    QCOMPARE(menu->isVisible(), mouseButton == Qt::RightButton);
    menu->close();
}

void PropertyPanelTest::clearComponentPanel()
{
    OneComponent f;
    // Called straight on the panel, with component 1 still selected.
    f.editor().propertyPanel().clearComponentPanel();
    const MainWindowWidgets &w = f.widgets();
    for (QLineEdit *edit : {f.edits().path, f.edits().path2, f.edits().x, f.edits().y, f.edits().width,
                            f.edits().height, f.edits().name}) {
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!edit->isEnabled());
    }
    // Neither kind is checked or can be chosen.
    QVERIFY(!w.imageKind->isChecked() && !w.buttonKind->isChecked());
    QVERIFY(!w.imageKind->isEnabled() && !w.buttonKind->isEnabled());
    QVERIFY(!w.clickAction->isEnabled() && !w.hoverText->isEnabled());
    // Row 1 loses its highlight picture.
    QCOMPARE(f.editor().layers().componentRow(1)->picture(), f.editor().layers().normalRowPicture());
    // The component keeps its place: emptied boxes are not applied.
    QCOMPARE(f.rect(), QRect(332, 350, 20, 10));
}
