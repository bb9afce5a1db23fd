/*
 * Tests the trial-play window opened by the play action: what a button click reports, jumps to
 * another GUI of the set, hover pictures and tooltips, zoom, following edits live, and ending with
 * Escape. PlayFixture writes a small set of textures and YAML records, loads it through the open
 * flow, and sends synthetic mouse events to the PlayView at menu points that fromMenu turns into
 * view points. Colours are read back by grabbing the view, so each check sees what was painted.
 * play() dereferences the PlayWindow found among the main window's children, so every test calls
 * startPlay before using it.
 */
#include "PlayWindowTest.h"

#include "canvas/CanvasText.h"
#include "canvas/FocusHolder.h"
#include "canvas/MenuPicture.h"
#include "canvas/PlayTooltip.h"
#include "canvas/PlayView.h"
#include "canvas/TooltipView.h"
#include "app/MainMenus.h"
#include "app/OpenFlow.h"
#include "app/PlayWindow.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace {

/// A set below <test folder>/srv/Quillon opened into the editor: a 50 × 40 background,
/// an image and the button "开始" (40 × 40 Canvas pixels at 10,12 of the menu, green,
/// magenta under the pointer) with a hover text, a text with one too; beside it the GUI
/// "shop", yellow, with a blue image and a button back to "m".
struct PlayFixture : EditorFixture
{
    // The textures go in first, because the records refer to them. The GUI m.yml lists its records
    // by folder/name, so each one must lie under the folder for its kind.
    PlayFixture()
    {
        texture(QStringLiteral("gui/bg.png"), {100, 80}, Qt::darkCyan);
        texture(QStringLiteral("gui/shop.png"), {60, 40}, Qt::yellow);
        texture(QStringLiteral("icons/start.png"), {16, 16}, Qt::green);
        texture(QStringLiteral("icons/start_hover.png"), {16, 16}, Qt::magenta);
        texture(QStringLiteral("icons/pic.png"), {10, 10}, Qt::blue);
        file(QStringLiteral("srv/Quillon/gui/m.yml"),
             "gui: '[local]gui\\bg.png'\nx: -1\ny: -1\nwidth: 50\nhigh: 40\nxshow: 50\nyshow: 40\n"
             "buttons:\n- m/b1\nimage:\n- m/i1\ntext:\n- m/t1\n");
        // Position 5,6 and size 20 in units give the 40 × 40 Canvas pixels at 10,12 described
        // above, so the menu is drawn at two Canvas pixels per unit.
        file(QStringLiteral("srv/Quillon/button/m/b1.yml"),
             "id: 1\nname: '开始'\nurl: '[local]icons\\start.png'\nurl2: '[local]icons\\start_hover.png'\n"
             "x: 5\ny: 6\nwidth: 20\nhigh: 20\n");
        file(QStringLiteral("srv/Quillon/image/m/i1.yml"),
             "image: '[local]icons\\pic.png'\nx: 30\ny: 6\nwidth: 5\nhigh: 5\nxshow: 5\nyshow: 5\n");
        file(QStringLiteral("srv/Quillon/text/m/t1.yml"), "x: 4\ny: 30\ntext:\n- 'hi'\n");
        // The second GUI is 30 × 20 units, so it is drawn as 60 × 40 Canvas pixels. Its back
        // button has "to: m", which leads back to the document's GUI.
        file(QStringLiteral("srv/Quillon/gui/shop.yml"),
             "gui: '[local]gui\\shop.png'\nx: -1\ny: -1\nwidth: 30\nhigh: 20\nxshow: 30\nyshow: 20\n"
             "buttons:\n- shop/back\nimage:\n- shop/i1\n");
        file(QStringLiteral("srv/Quillon/button/shop/back.yml"),
             "id: 2\nname: '返回主菜单'\nurl: '[local]icons\\start.png'\nx: 2\ny: 10\nwidth: 10\nhigh: 5\nto: m\n");
        file(QStringLiteral("srv/Quillon/image/shop/i1.yml"),
             "image: '[local]icons\\pic.png'\nx: 2\ny: 2\nwidth: 5\nhigh: 5\nxshow: 5\nyshow: 5\n");
        // A failed load ends the whole run, because every test depends on this set.
        if (!editor().openFlow().load(folder() + QStringLiteral("/srv/Quillon/gui/m.yml"), {}))
            qFatal("the set did not open");
        // Images are added first: the button is the second component.
        setButtonBag(u"hovertext", QStringLiteral("§a欢迎\\n\\第二行"));
        // Text 1 gets its own hover text for the tooltip checks.
        composition().setTextBag(1, bagSet(composition().text(1).bag, u"hovertext", QStringLiteral("文本提示")));
    }

    void setButtonBag(const char16_t *key, const QString &value)
    {
        // Sets one key of the button's bag by building a new bag with bagSet and passing it to
        // setComponentBag.
        composition().setComponentBag(button, bagSet(composition().component(button).bag, key, value));
    }

    PlayWindow &play() { return *window().findChild<PlayWindow *>(); }
    PlayView &view() { return *play().view(); }
    void startPlay()
    {
        window().mainMenus().play->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&play()));
    }
    /// The colour shown at a point of the menu (Canvas pixels from its top-left).
    QColor shownAt(QPoint menuPoint) { return view().grab().toImage().pixelColor(view().fromMenu(menuPoint)); }

    // Sends the event straight to the view at the view point for menuPoint. Only a press reports
    // the button as held, so moves and releases carry no buttons.
    void mouse(QEvent::Type type, QPoint menuPoint, Qt::MouseButton button = Qt::NoButton)
    {
        const QPoint at = view().fromMenu(menuPoint);
        QMouseEvent event(type, at, view().mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view(), &event);
    }
    void pointAt(QPoint menuPoint) { mouse(QEvent::MouseMove, menuPoint); }
    void click(QPoint menuPoint)
    {
        mouse(QEvent::MouseButtonPress, menuPoint, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, menuPoint, Qt::LeftButton);
    }
    void leaveView()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&view(), &leave);
    }
    // Returns an empty string while the tooltip is hidden, so tests can compare against QString()
    // for "no tooltip".
    QString tooltipText() { return view().tooltip()->isVisible() ? view().tooltip()->view()->hoverText() : QString(); }

    static constexpr int button = 2;
    // The middle of the 40 × 40 button at 10,12: 10 + 20 = 30 and 12 + 20 = 32.
    static constexpr QPoint buttonCentre{30, 32};
    /// Inside the hover area, clear of the caption written over the button's middle.
    static constexpr QPoint buttonPoint{13, 15};
    // The image spans units 30,6 to 35,11, which is Canvas 60,12 to 70,22, so its middle is 65,17.
    static constexpr QPoint imageCentre{65, 17};
    // The text starts at units 4,30, which is Canvas 8,60; 10,64 lies just inside it.
    static constexpr QPoint textPoint{10, 64};
};

// The bar's idle text, expected after start, after a miss and after the back button.
const QString hint = QStringLiteral("指针移到按钮上可看悬浮效果，点击按钮显示点击后会发生什么；Esc 结束试玩");

} // namespace

// Each row sets the button's four action keys and gives what the bar, the log and the shown GUI
// should be after one left click.
void PlayWindowTest::clickSaysWhatHappens_data()
{
    QTest::addColumn<QString>("command"); // as the dialog stores it
    QTest::addColumn<QString>("asop");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("bar"); // empty: the window closed
    QTest::addColumn<QString>("logged"); // the log's newest line after the click; empty: as before
    QTest::addColumn<QString>("shownGui"); // below the set's folder; empty: the document

    // Both commands from the stored form appear, in order, each with a leading slash and run as
    // the player.
    QTest::newRow("commands as the player")
        << "spawn\\n\\\\n\\home" << "" << "false" << ""
        << "点击“开始”：以玩家身份执行：/spawn；以玩家身份执行：/home" << "" << "";
    QTest::newRow("a command as operator")
        << "give @p diamond" << "true" << "false" << ""
        << "点击“开始”：以OP身份执行：/give @p diamond" << "" << "";
    QTest::newRow("no action") << "" << "" << "" << "" << "点击“开始”：没有点击事件" << "" << "";
    // With close true the window hides, so the report goes only to the log, with an extra prefix
    // in front.
    QTest::newRow("close") << "spawn" << "" << "true" << "" << ""
                           << "试玩：点击“开始”：以玩家身份执行：/spawn；关闭菜单" << "";
    QTest::newRow("to a GUI of the set")
        << "" << "" << "false" << "shop" << "点击“开始”：打开GUI：shop" << "" << "gui/shop.yml";
    QTest::newRow("to a GUI that is not there")
        << "" << "" << "false" << "gone" << "点击“开始”：要打开的GUI不存在：gone" << "" << "";
    // A relative path that climbs out of the set's folder is reported the same way as a missing
    // GUI.
    QTest::newRow("to a file outside the folder")
        << "" << "" << "false" << "../gui/shop" << "点击“开始”：要打开的GUI不存在：../gui/shop" << "" << "";
}

void PlayWindowTest::clickSaysWhatHappens()
{
    QFETCH(QString, command);
    QFETCH(QString, asop);
    QFETCH(QString, close);
    QFETCH(QString, to);
    QFETCH(QString, bar);
    QFETCH(QString, logged);
    QFETCH(QString, shownGui);

    PlayFixture f;
    f.setButtonBag(u"command", command);
    f.setButtonBag(u"to", to);
    f.setButtonBag(u"asop", asop);
    f.setButtonBag(u"close", close);
    f.startPlay();
    // The newest log line from before the click. Rows with an empty logged column use it to check
    // that the click added no line.
    const QString lastLine = f.log().value(0);
    f.click(PlayFixture::buttonCentre);

    // An empty bar column means the click closed the window; otherwise the window stays open and
    // shows that text.
    QCOMPARE(f.play().isVisible(), !bar.isEmpty());
    if (!bar.isEmpty())
        QCOMPARE(f.play().barText(), bar);
    QCOMPARE(f.log().value(0), logged.isEmpty() ? lastLine : logged);
    QCOMPARE(f.play().shownGuiFile(),
             shownGui.isEmpty() ? QString() : f.folder() + QStringLiteral("/srv/Quillon/") + shownGui);
}

void PlayWindowTest::clickOffButtonsChangesNothing()
{
    PlayFixture f;
    // With close set, any click taken as a button click would hide the window, so the window still
    // showing proves none of these clicks counted.
    f.setButtonBag(u"close", QStringLiteral("true"));
    f.startPlay();
    // Point 90,70 lies inside the 100 × 80 Canvas-pixel background but off every element; -10,-10
    // lies outside the menu.
    for (QPoint point : {PlayFixture::imageCentre, PlayFixture::textPoint, QPoint(90, 70), QPoint(-10, -10)})
        f.click(point);
    // A right click on the button is no click either.
    f.mouse(QEvent::MouseButtonPress, PlayFixture::buttonCentre, Qt::RightButton);
    QVERIFY(f.play().isVisible());
    QCOMPARE(f.play().barText(), hint);
}

void PlayWindowTest::jumpShowsTheOtherGuiUntilReturn()
{
    PlayFixture f;
    f.setButtonBag(u"to", QStringLiteral("shop"));
    f.startPlay();
    auto *back = f.play().findChild<QToolButton *>(QStringLiteral("按钮_试玩返回"));
    // The back button is off while the document's own GUI is shown.
    QVERIFY(!back->isEnabled());
    const QSize documentSize = f.view().pictureRect().size();

    f.click(PlayFixture::buttonCentre);
    // The shop GUI's 30 × 20 units draw as 60 × 40. Its image covers Canvas 4 to 14, so 5,5 is
    // blue, and 30,30 is the yellow background.
    QCOMPARE(f.view().pictureRect().size(), QSize(60, 40));
    QCOMPARE(f.shownAt({30, 30}), QColor(Qt::yellow));
    QCOMPARE(f.shownAt({5, 5}), QColor(Qt::blue));
    QVERIFY(back->isEnabled());
    QVERIFY(f.play().windowTitle().contains(QStringLiteral("shop")));

    // An edit of the document meanwhile leaves the other GUI shown; a jump back to the
    // document's own GUI shows the document as it is now, not as saved.
    f.composition().setElementFlags(ElementRef::component(1), {false, true});
    // Lets queued work run, so a change the view might pick up has had its chance.
    QTest::qWait(0);
    QCOMPARE(f.shownAt({5, 5}), QColor(Qt::blue));
    // The back button spans units 2,10 to 12,15, which is Canvas 4,20 to 24,30, so 14,25 is its
    // middle.
    f.click({14, 25});
    QCOMPARE(f.play().barText(), QStringLiteral("点击“返回主菜单”：打开GUI：m"));
    QCOMPARE(f.play().shownGuiFile(), QString());
    QCOMPARE(f.view().pictureRect().size(), documentSize);
    // The image was hidden by the edit above, so its place now shows the background colour.
    QCOMPARE(f.shownAt(PlayFixture::imageCentre), QColor(Qt::darkCyan));
    QVERIFY(!back->isEnabled());

    f.click(PlayFixture::buttonCentre);
    QVERIFY(back->isEnabled());
    // The tool button returns to the document just as the GUI's back button does.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(f.play().shownGuiFile(), QString());
    QCOMPARE(f.view().pictureRect().size(), documentSize);
    QVERIFY(!back->isEnabled());
    QCOMPARE(f.play().barText(), hint);

    // The next 试玩 returns as well.
    f.click(PlayFixture::buttonCentre);
    QCOMPARE(f.view().pictureRect().size(), QSize(60, 40));
    // Starting the trial again while a jump is shown also returns to the document.
    f.window().mainMenus().play->trigger();
    QCOMPARE(f.play().shownGuiFile(), QString());
    QCOMPARE(f.shownAt(PlayFixture::buttonPoint), QColor(Qt::green));
}

void PlayWindowTest::jumpLooksWhereTheDocumentWasSaved()
{
    PlayFixture f;
    // These answers script Ctrl+S, which saves the set under out, so later jumps look there.
    f.prompts().saveFolderAnswers << f.folder() + QStringLiteral("/out/Quillon");
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    f.prompts().textAnswers << QStringLiteral("menu");
    f.widgets().focusHolder->setFocus();
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(f.folder() + QStringLiteral("/out/Quillon/gui/menu.yml")));
    // Written after the save, so it exists only in the saved set and not in the folder the set was
    // opened from.
    f.file(QStringLiteral("out/Quillon/gui/hall.yml"), "gui: '[local]gui\\shop.png'\nwidth: 30\nhigh: 20\n");
    f.startPlay();

    // The GUI only the folder opened from has is not the saved set's.
    f.setButtonBag(u"to", QStringLiteral("shop"));
    // Lets the window take in the bag change before the click.
    QTest::qWait(0);
    f.click(PlayFixture::buttonCentre);
    QCOMPARE(f.play().barText(), QStringLiteral("点击“开始”：要打开的GUI不存在：shop"));
    f.setButtonBag(u"to", QStringLiteral("hall"));
    QTest::qWait(0);
    f.click(PlayFixture::buttonCentre);
    QCOMPARE(f.play().shownGuiFile(), f.folder() + QStringLiteral("/out/Quillon/gui/hall.yml"));
    // The label shows the path relative to the saved set, with the platform's separators.
    QCOMPARE(f.play().findChild<QLabel *>(QStringLiteral("标签_试玩内容"))->text(),
             QDir::toNativeSeparators(QStringLiteral("正在试玩：gui/hall.yml")));
}

void PlayWindowTest::hoverShowsPictureAndText()
{
    PlayFixture f;
    f.startPlay();
    QCOMPARE(f.shownAt(PlayFixture::buttonPoint), QColor(Qt::green));

    // Pointing at the button paints its hover picture and shows its hover text, with the tooltip's
    // corner 16,16 below and right of the pointer.
    f.pointAt(PlayFixture::buttonCentre);
    QCOMPARE(f.shownAt(PlayFixture::buttonPoint), QColor(Qt::magenta));
    QCOMPARE(f.shownAt({10, 12}), QColor(Qt::magenta)); // the whole button, not only the hover area
    QCOMPARE(f.tooltipText(), QStringLiteral("§a欢迎\\n\\第二行"));
    const QRect tooltip = f.view().tooltip()->geometry();
    QCOMPARE(tooltip.topLeft(), f.view().fromMenu(PlayFixture::buttonCentre) + QPoint(16, 16));

    // The outer two pixels of a button are not its hover area; the tooltip stays.
    f.pointAt({11, 13});
    QCOMPARE(f.shownAt(PlayFixture::buttonPoint), QColor(Qt::green));
    QCOMPARE(f.tooltipText(), QStringLiteral("§a欢迎\\n\\第二行"));

    f.pointAt(PlayFixture::textPoint);
    QCOMPARE(f.tooltipText(), QStringLiteral("文本提示"));
    // The image has no hover text, so pointing at it hides the tooltip.
    f.pointAt(PlayFixture::imageCentre);
    QCOMPARE(f.tooltipText(), QString());

    f.pointAt(PlayFixture::buttonCentre);
    // Leaving the view clears both the hover picture and the tooltip.
    f.leaveView();
    QCOMPARE(f.shownAt(PlayFixture::buttonPoint), QColor(Qt::green));
    QCOMPARE(f.tooltipText(), QString());

    // A hover picture that cannot be read leaves the button's own.
    f.setButtonBag(u"url2", QStringLiteral("[local]icons\\gone.png"));
    QTest::qWait(0);
    f.pointAt(PlayFixture::buttonCentre);
    QCOMPARE(f.shownAt(PlayFixture::buttonPoint), QColor(Qt::green));
}

void PlayWindowTest::scaleChangesThePicture_data()
{
    QTest::addColumn<int>("scale");

    QTest::newRow("1×") << 1;
    QTest::newRow("2×") << 2;
    QTest::newRow("3×") << 3;
}

void PlayWindowTest::scaleChangesThePicture()
{
    QFETCH(int, scale);

    PlayFixture f;
    f.startPlay();
    // The zoom buttons' object names end in the scale.
    QTest::mouseClick(f.play().findChild<QToolButton *>(QStringLiteral("按钮_试玩缩放%1").arg(scale)), Qt::LeftButton);
    QCOMPARE(f.view().pixelsPerUnit(), scale);
    // 50 × 40 units.
    const QRect picture = f.view().pictureRect();
    // The 50 × 40-unit menu at pixelsPerUnit scale; at 3× that is 150 × 120.
    QCOMPARE(picture.size(), QSize(50, 40) * scale);
    // Converting to RGB32 lets the comparison below ignore differences in image format between the
    // grab and the export.
    const QImage shown = f.view().grab(picture).toImage().convertToFormat(QImage::Format_RGB32);
    // The grab starts at the picture's corner, so view points are shifted by it.
    QCOMPARE(shown.pixelColor(f.view().fromMenu(PlayFixture::buttonPoint) - picture.topLeft()), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(f.view().fromMenu(PlayFixture::imageCentre) - picture.topLeft()), QColor(Qt::blue));
    if (scale == 3)
        return;
    // The pixels "导出图片" writes at that scale.
    const MenuLook look{f.widgets().canvas->font(), canvasTextFont(), f.widgets().canvas->palette()};
    QCOMPARE(shown, menuPicture(menuSceneOf(f.composition()), scale, look).convertToFormat(QImage::Format_RGB32));
}

void PlayWindowTest::followsEditsAtOnce()
{
    PlayFixture f;
    f.startPlay();
    // The background's corner in canvas coordinates, so the move below is measured from the menu's
    // origin.
    const QPoint origin = f.composition().background().rect.topLeft();

    // Moving the button to 50,30 from that corner at 40 × 40 puts menu point 54,34 inside it;
    // QTRY_COMPARE waits for the view to repaint.
    f.composition().setComponentRect(PlayFixture::button, QRect(origin + QPoint(50, 30), QSize(40, 40)));
    QTRY_COMPARE(f.shownAt({54, 34}), QColor(Qt::green));
    QCOMPARE(f.shownAt(PlayFixture::buttonPoint), QColor(Qt::darkCyan));
    // A hidden element is not shown; the button moved under the pointer takes it.
    f.composition().setElementFlags(ElementRef::component(1), {false, true});
    // The pointer is placed on the button's new spot, so the hover picture shows there.
    f.pointAt({54, 34});
    QTRY_COMPARE(f.shownAt(PlayFixture::imageCentre), QColor(Qt::darkCyan));
    QCOMPARE(f.shownAt({54, 34}), QColor(Qt::magenta));
    f.setButtonBag(u"hovertext", QStringLiteral("新的提示"));
    QTRY_COMPARE(f.tooltipText(), QStringLiteral("新的提示"));
}

void PlayWindowTest::escapeEnds()
{
    PlayFixture f;
    f.startPlay();
    // The test waits until the window is active before pressing Escape.
    QVERIFY(QTest::qWaitForWindowActive(&f.play()));
    QTest::keyClick(&f.view(), Qt::Key_Escape);
    // Escape hides only the trial window; the main window stays.
    QVERIFY(!f.play().isVisible());
    // The main window is still there, and the next 试玩 shows the window again.
    QVERIFY(f.window().isVisible());
    f.startPlay();
    QVERIFY(f.play().isVisible());
}
