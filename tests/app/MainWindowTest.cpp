/*
 * Qt Test cases for the editor's main window: its starting layout, the names, parents, sizes,
 * texts, pointer shapes and tooltips of its controls, its menus, the activity log, canvas
 * scrolling, and how the layout follows resizes and frame changes. Cases that only need the
 * constructed state build a bare `MainWindow`. Cases that need the started layout use
 * `StartedEditor`, which builds a whole `Editor` on a temporary folder, shows its window and then
 * starts it. Each data-driven case has a `_data` function that adds columns and rows, and a slot
 * that fetches those columns by the same names and types.
 */
#include "MainWindowTest.h"

#include "document/ActivityLogText.h"
#include "canvas/FocusHolder.h"
#include "canvas/PictureBox.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "support/ScriptedPrompts.h"
#include "support/WindowFrame.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

// Stored in the data rows as plain `int`s and compared back against these enumerators, so a row
// can say whether the widget is hidden without a registered metatype.
enum Shown { Visible, Hidden };
enum Usable { Enabled, Disabled };

// `findChild` searches the window's whole widget tree recursively by object name and returns null
// when no widget has that name. The callers check for null before using the result.
QWidget *control(const MainWindow &window, const QString &name)
{
    return window.findChild<QWidget *>(name);
}

/// A started editor on a throw-away program folder with its textures beside it.
struct StartedEditor
{
    /// Without `framedAtShow` the window has no frame when it is shown.
    explicit StartedEditor(LinkOpener openLink = {}, bool framedAtShow = true)
    {
        // `mkpath` creates `program` and `textures` in one call. `texturesRoot()` and the
        // textures-folder menu item in `fileMenu` are expected to point at a folder that already
        // exists.
        QDir().mkpath(dir.filePath(QStringLiteral("program/textures")));
        // Every path lives inside the temporary directory, so each run starts from an empty
        // program folder and leaves nothing behind.
        EditorOptions options{dir.filePath(QStringLiteral("program")), {}, dir.filePath(QStringLiteral("temp")), 3};
        options.openLink = std::move(openLink);
        editor = std::make_unique<Editor>(options, std::make_unique<ScriptedPrompts>());
        // The frameless hint has to be set before `show()`. `layoutFollowsTheFrame` depends on
        // whether the window manager frames the window at show time or only later.
        editor->window().setWindowFlag(Qt::FramelessWindowHint, !framedAtShow);
        editor->window().show();
        // Runs after `show()`, so the layout that `start` performs sees a window that is already
        // shown, and already framed when `framedAtShow` is true.
        editor->start();
    }
    MainWindow &window() { return editor->window(); }
    const MainWindowWidgets &widgets() { return editor->window().widgets(); }

    // Declared before `editor`. Members are destroyed in reverse order, so the editor is torn down
    // before the temporary directory and its files are removed.
    QTemporaryDir dir;
    std::unique_ptr<Editor> editor;
};

/// Where the form puts everything that follows the window's outer size.
QList<QRect> formPlaces(StartedEditor &run)
{
    const MainWindowWidgets &w = run.widgets();
    // The order of the list matters: `layoutFollowsTheFrame` compares two of these lists element
    // by element, so a rectangle in the wrong slot shows up as a mismatch. The background
    // rectangle comes from the composition rather than from a widget.
    QList<QRect> places{w.canvas->geometry(),         w.dropHint->geometry(),       w.leftColumn->geometry(),
                        w.activityLog->geometry(),    w.rightColumn->geometry(),    w.rightSeparator->geometry(),
                        w.layersGroup->geometry(),    w.canvasHorizontalBar->geometry(),
                        w.canvasVerticalBar->geometry(), w.guiBackground->geometry(),
                        run.editor->composition().backgroundRect()};
    // One geometry is appended per layer-list scroll bar, so both editors must have the same
    // number of bars.
    for (const QScrollBar *bar : w.layerListBars)
        places << bar->geometry();
    return places;
}

} // namespace

void MainWindowTest::windowFrame()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Checks the full title text exactly, so any change to the title string fails this case.
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillon可视化编辑器 - ql2.6.10特别版"));
    // `outerSize` is compared with `frameGeometry` further down: it includes the frame but leaves
    // out the menu bar's height.
    QCOMPARE(window.outerSize(), QSize(1080, 750));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(50, 50));

    // The menu bar sits above the form, which keeps its size and places below it.
    const QMenuBar *bar = window.findChild<QMenuBar *>(QStringLiteral("菜单栏"));
    QVERIFY(bar);
    QCOMPARE(bar->geometry(), QRect(0, 0, window.width(), bar->sizeHint().height()));
    QCOMPARE(window.formArea()->geometry(),
             QRect(0, bar->height(), window.width(), window.height() - bar->height()));
    // The menu bar is added on top of the 750-pixel outer height instead of being taken out of it.
    // The form therefore keeps the same space it would have without a menu bar.
    QCOMPARE(window.frameGeometry().height() - bar->height(), 750);
    // The canvas starts at x = 171. That is the 170-pixel left column plus the 1-pixel separator
    // at x = 170, as listed in `controls_data`.
    QCOMPARE(window.widgets().canvas->mapTo(&window, QPoint(0, 0)), QPoint(171, bar->height()));
}

void MainWindowTest::fileMenu()
{
    QList<QUrl> opened;
    // The link opener only records URLs, so triggering the textures item opens nothing and the
    // test can inspect what would have been opened.
    StartedEditor run([&](const QUrl &url) { opened << url; });
    const MainMenus &menus = run.window().mainMenus();
    QCOMPARE(menus.file->title(), QStringLiteral("文件"));
    QCOMPARE(menus.save->text(), QStringLiteral("保存"));
    QCOMPARE(menus.save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    const QString root = run.editor->texturesRoot();
    // The menu text ends with the absolute textures path, so that path is shown to the user.
    QCOMPARE(menus.texturesFolder->text(), QStringLiteral("贴图目录：") + root);
    QVERIFY(menus.texturesFolder->isEnabled());
    menus.texturesFolder->trigger();
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(root)});
    menus.save->trigger(); // no background yet: the save says so, as the button does
    // The log is kept newest first with CRLF line ends. Section 0 split on `\r\n` is therefore the
    // latest message with its `>> ` prefix, as `logActivityShowsNewestFirst` shows.
    QCOMPARE(run.window().activityLogText().section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral(">> 还未设置GUI及组件"));
    menus.quit->trigger();
    // Quit only hides the window here. The test checks visibility and does not wait for the
    // application to exit.
    QVERIFY(!run.window().isVisible());
}

void MainWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("usable");

    // One call adds one row. The widget's name is also the row tag, converted to UTF-8 because
    // `newRow` takes a `const char *`.
    auto row = [](const char16_t *name, const char16_t *parent, QRect geometry, const char16_t *text,
                  Shown shown = Visible, Usable usable = Enabled) {
        QTest::newRow(QString::fromUtf16(name).toUtf8().constData())
            << QString::fromUtf16(name) << QString::fromUtf16(parent) << geometry << QString::fromUtf16(text)
            << int(shown) << int(usable);
    };
    // A null pointer becomes a null `QString` in the `text` column, which makes `controls` skip
    // the text check. An empty literal `u""` instead requires the widget's text to be empty.
    const char16_t *none = nullptr;

    row(u"图片框_保存", u"", {0, 0, 170, 740}, none);
    row(u"外形框1", u"", {170, 0, 1, 9999}, none);
    row(u"外形框_绘制区", u"", {171, 0, 684, 711}, none);
    // The canvas scroll bars start hidden. `resizeFollowsTheWindow` and
    // `wideBackgroundScrollsTheCanvas` show when they appear.
    row(u"纵向滚动条_绘制区", u"", {855, 0, 20, 176}, none, Hidden);
    row(u"横向滚动条_绘制区", u"", {171, 680, 288, 20}, none, Hidden);
    row(u"外形框2", u"", {875, 0, 1, 9999}, none);
    row(u"图片框_属性", u"", {875, 0, 200, 740}, none);
    row(u"外形框_广告", u"", {311, 0, 392, 147}, none, Hidden);

    row(u"透明标签14", u"图片框_保存", {5, 0, 157, 32}, u"GUI设置");
    row(u"图片框_GUI属性", u"图片框_保存", {0, 30, 170, 225}, none);
    row(u"按钮_赞赏", u"图片框_保存", {24, 275, 120, 60}, u"赞赏作者", Visible, Disabled);
    row(u"按钮_焦点", u"图片框_保存", {16, 344, 24, 20}, none);
    row(u"按钮_文本焦点", u"图片框_保存", {48, 344, 24, 20}, none);
    row(u"按钮_保存", u"图片框_保存", {24, 355, 120, 60}, u"保存(Ctrl+S)");
    row(u"透明标签_加入官方群", u"图片框_保存", {17, 430, 68, 32}, u"加入官方群", Visible, Disabled);
    row(u"透明标签_联系作者", u"图片框_保存", {97, 430, 55, 32}, u"联系作者", Visible, Disabled);
    // At x = -1 and 172 wide, the log box overhangs its 170-wide parent by one pixel on each side.
    row(u"编辑框_日志", u"图片框_保存", {-1, 470, 172, 250}, u"");

    row(u"编辑框_GUI路径", u"图片框_GUI属性", {64, 20, 90, 25}, u"");
    row(u"编辑框_GUI坐标x", u"图片框_GUI属性", {65, 60, 90, 25}, u"-1");
    row(u"编辑框_GUI坐标y", u"图片框_GUI属性", {65, 100, 90, 25}, u"-1");
    row(u"编辑框_GUI宽", u"图片框_GUI属性", {65, 140, 90, 25}, u"0");
    row(u"编辑框_GUI高", u"图片框_GUI属性", {65, 180, 90, 25}, u"0");
    row(u"透明标签16", u"图片框_GUI属性", {-1, 15, 56, 32}, u"路径：");
    row(u"透明标签9", u"图片框_GUI属性", {0, 55, 56, 32}, u"X坐标：");
    row(u"透明标签10", u"图片框_GUI属性", {0, 95, 56, 32}, u"Y坐标：");
    row(u"透明标签11", u"图片框_GUI属性", {0, 135, 56, 32}, u"宽度：");
    row(u"透明标签12", u"图片框_GUI属性", {0, 175, 56, 32}, u"高度：");

    row(u"图片框_GUI", u"外形框_绘制区", {8, 8, 233, 91}, none, Hidden);
    row(u"图片框_拖放", u"外形框_绘制区", {0, 0, 700, 720}, none);
    row(u"透明标签1", u"图片框_拖放", {534, 128, 103, 24}, u"拖入GUI后关闭");

    row(u"透明标签13", u"图片框_属性", {20, 0, 157, 32}, u"组件设置");
    row(u"分组框_设置", u"图片框_属性", {0, 25, 200, 55}, none);
    row(u"透明标签2", u"分组框_设置", {8, 15, 56, 32}, u"设置为：");
    row(u"单选框_图片", u"分组框_设置", {70, 18, 50, 25}, u"图片", Visible, Disabled);
    row(u"单选框_按钮", u"分组框_设置", {128, 18, 50, 25}, u"按钮", Visible, Disabled);
    row(u"图片框_组件属性", u"图片框_属性", {0, 79, 200, 343}, none);
    row(u"选择夹_图层", u"图片框_属性", {0, 420, 200, 23}, none);
    row(u"分组框_图层", u"图片框_属性", {0, 436, 200, 282}, none);

    row(u"编辑框_路径", u"图片框_组件属性", {80, 15, 90, 25}, u"", Visible, Disabled);
    row(u"编辑框_路径2", u"图片框_组件属性", {80, 55, 90, 25}, u"", Visible, Disabled);
    row(u"编辑框_坐标x", u"图片框_组件属性", {80, 95, 90, 25}, u"0", Visible, Disabled);
    row(u"编辑框_坐标y", u"图片框_组件属性", {80, 135, 90, 25}, u"0", Visible, Disabled);
    row(u"编辑框_宽", u"图片框_组件属性", {80, 175, 90, 25}, u"0", Visible, Disabled);
    row(u"编辑框_高", u"图片框_组件属性", {80, 215, 90, 25}, u"0", Visible, Disabled);
    row(u"编辑框_名称", u"图片框_组件属性", {80, 255, 90, 25}, u"", Visible, Disabled);
    row(u"透明标签15", u"图片框_组件属性", {15, 10, 56, 32}, u"路径：");
    row(u"透明标签17", u"图片框_组件属性", {15, 50, 56, 32}, u"路径2：");
    row(u"透明标签4", u"图片框_组件属性", {15, 90, 56, 32}, u"X坐标：");
    row(u"透明标签5", u"图片框_组件属性", {15, 130, 56, 32}, u"Y坐标：");
    row(u"透明标签7", u"图片框_组件属性", {15, 170, 56, 32}, u"宽度：");
    row(u"透明标签8", u"图片框_组件属性", {15, 210, 56, 32}, u"高度：");
    row(u"透明标签6", u"图片框_组件属性", {15, 250, 56, 32}, u"名称：");
    row(u"按钮_点击事件", u"图片框_组件属性", {8, 289, 80, 40}, u"点击事件", Visible, Disabled);
    row(u"按钮_悬浮文字", u"图片框_组件属性", {103, 289, 80, 40}, u"hovertext", Visible, Disabled);

    // Negative x values put parts of the layer frames outside their group before start.
    // `startUpArrangesThePanels` checks where the started editor places the layer lists.
    row(u"外形框_图层_图片", u"分组框_图层", {-152, 120, 200, 275}, none);
    row(u"外形框_图层_按钮", u"分组框_图层", {160, 125, 200, 275}, none, Hidden);
    row(u"外形框_图层_文字", u"分组框_图层", {-16, 200, 200, 275}, none, Hidden);
    row(u"纵向滚动条_图层_图片", u"分组框_图层", {169, 32, 20, 265}, none, Hidden, Disabled);
    row(u"纵向滚动条_图层_按钮", u"分组框_图层", {169, 32, 20, 265}, none, Hidden, Disabled);
    row(u"纵向滚动条_图层_文字", u"分组框_图层", {169, 32, 20, 265}, none, Hidden, Disabled);
    // Before start the add-text button sits in the layers group at (45, 92). After start it is a
    // child of the text layer list at (0, 0), as checked in `startUpArrangesThePanels`.
    row(u"按钮_添加文本", u"分组框_图层", {45, 92, 80, 30}, u"添加文本(Ctrl+T)");

    // The eight resize handles share one geometry and state, so one loop adds their rows. Before
    // start their parent is the left panel, but after start `startUpArrangesThePanels` finds them
    // on the canvas.
    for (const char16_t *handle : {u"图片框_大小_左上", u"图片框_大小_右上", u"图片框_大小_左下", u"图片框_大小_右下",
                                   u"图片框_大小_左", u"图片框_大小_上", u"图片框_大小_右", u"图片框_大小_下"}) {
        QTest::newRow(QString::fromUtf16(handle).toUtf8().constData())
            << QString::fromUtf16(handle) << QStringLiteral("图片框_保存") << QRect(0, 0, 14, 14) << QString()
            << int(Hidden) << int(Enabled);
    }
}

void MainWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, shown);
    QFETCH(int, usable);

    MainWindow window;
    QWidget *widget = control(window, name);
    QVERIFY2(widget, qPrintable(name));
    // The parent's name is compared only when the row names a parent. Top-level rows compare a
    // fixed string on both sides and are checked against the form area on the next line instead.
    QCOMPARE(parent.isEmpty() ? QStringLiteral("main window") : widget->parentWidget()->objectName(),
             parent.isEmpty() ? QStringLiteral("main window") : parent);
    // The form's own top level is the area below the menu bar.
    if (parent.isEmpty())
        QCOMPARE(widget->parentWidget(), window.formArea());
    QCOMPARE(widget->geometry(), geometry);
    if (!text.isNull()) {
        // Line edits, buttons and labels expose a `text` property, but `QPlainTextEdit` only has
        // `plainText`. That fallback covers the log box.
        const QVariant shownText = widget->property("text").isValid() ? widget->property("text")
                                                                     : widget->property("plainText");
        QCOMPARE(shownText.toString(), text);
    }
    // `isHidden` reflects the widget's own explicit hide flag, so the check does not depend on
    // whether the unshown window makes anything visible.
    QCOMPARE(widget->isHidden(), shown == Hidden);
    QCOMPARE(widget->isEnabled(), usable == Enabled);
}

void MainWindowTest::pointerShapes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("join group") << QStringLiteral("透明标签_加入官方群") << Qt::PointingHandCursor;
    QTest::newRow("contact") << QStringLiteral("透明标签_联系作者") << Qt::PointingHandCursor;
    QTest::newRow("top") << QStringLiteral("图片框_大小_上") << Qt::SizeVerCursor;
    QTest::newRow("bottom") << QStringLiteral("图片框_大小_下") << Qt::SizeVerCursor;
    QTest::newRow("left") << QStringLiteral("图片框_大小_左") << Qt::SizeHorCursor;
    QTest::newRow("right") << QStringLiteral("图片框_大小_右") << Qt::SizeHorCursor;
    QTest::newRow("left top") << QStringLiteral("图片框_大小_左上") << Qt::SizeFDiagCursor;
    QTest::newRow("right bottom") << QStringLiteral("图片框_大小_右下") << Qt::SizeFDiagCursor;
    QTest::newRow("right top") << QStringLiteral("图片框_大小_右上") << Qt::SizeBDiagCursor;
    QTest::newRow("left bottom") << QStringLiteral("图片框_大小_左下") << Qt::SizeBDiagCursor;
}

void MainWindowTest::pointerShapes()
{
    QFETCH(QString, name);
    QFETCH(Qt::CursorShape, shape);
    MainWindow window;
    QWidget *widget = control(window, name);
    QVERIFY(widget);
    // Each resize handle's cursor matches the direction it drags: the vertical cursor for top and
    // bottom, the horizontal one for left and right, and the two diagonal cursors for opposite
    // pairs of corners.
    QCOMPARE(widget->cursor().shape(), shape);
}

void MainWindowTest::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("contains");
    QTest::newRow("save with its key") << QStringLiteral("按钮_保存") << QStringLiteral("保存 (Ctrl+S)");
    QTest::newRow("add text with its key") << QStringLiteral("按钮_添加文本") << QStringLiteral("添加文本 (Ctrl+T)");
    QTest::newRow("x with the arrows") << QStringLiteral("编辑框_坐标x") << QStringLiteral("Shift+方向键");
    QTest::newRow("GUI x") << QStringLiteral("编辑框_GUI坐标x") << QStringLiteral("-1为居中");
    QTest::newRow("GUI width") << QStringLiteral("编辑框_GUI宽") << QStringLiteral("GUI宽度");
    QTest::newRow("width") << QStringLiteral("编辑框_宽") << QStringLiteral("组件宽度");
    QTest::newRow("height") << QStringLiteral("编辑框_高") << QStringLiteral("组件高度");
    QTest::newRow("name") << QStringLiteral("编辑框_名称") << QStringLiteral("按钮名称");
    QTest::newRow("button kind") << QStringLiteral("单选框_按钮") << QStringLiteral("设置为按钮");
    QTest::newRow("image kind") << QStringLiteral("单选框_图片") << QStringLiteral("设置为图片");
    QTest::newRow("click action") << QStringLiteral("按钮_点击事件") << QStringLiteral("点击事件");
    QTest::newRow("hover text") << QStringLiteral("按钮_悬浮文字") << QStringLiteral("&为颜色符号");
    QTest::newRow("empty path box") << QStringLiteral("编辑框_路径2") << QStringLiteral("拖到这里");
}

void MainWindowTest::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, contains);
    MainWindow window;
    QWidget *widget = control(window, name);
    QVERIFY(widget);
    // Only a substring is required, so the rest of each tooltip can change freely. On failure the
    // whole tooltip is printed.
    QVERIFY2(widget->toolTip().contains(contains), qPrintable(widget->toolTip()));
}

void MainWindowTest::pathBoxesShowTheWholePath()
{
    MainWindow window;
    const QString path = QStringLiteral("[local]a very long folder name\\and another one\\start_hover.png");
    // All three path boxes, the background's and the two on the component panel, must mirror their
    // text into the tooltip.
    for (QLineEdit *box : {window.widgets().gui.path, window.widgets().component.path,
                           window.widgets().component.path2}) {
        box->setText(path);
        QCOMPARE(box->toolTip(), path);
    }
    const QTabBar *tabs = window.widgets().layerTabs;
    // Index 2 is the third tab, which `layerTabsShowTheirList` also uses as the text tab.
    QCOMPARE(tabs->tabToolTip(2), QStringLiteral("文本"));
}

void MainWindowTest::chineseStandardDialogs()
{
    // Installs the Chinese translations of Qt's own strings. The next two lookups use Qt's
    // translation contexts and source texts, as the standard dialogs do.
    QVERIFY(installChineseQtTranslations());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
}

void MainWindowTest::contextMenus()
{
    MainWindow window;
    // Turns a menu into a list of strings, writing separators as `-`, so item order and grouping
    // are checked in one comparison.
    auto items = [](const QMenu *menu) {
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    const QMenu *layer = window.findChild<QMenu *>(QStringLiteral("图层右键菜单"));
    const QMenu *text = window.findChild<QMenu *>(QStringLiteral("文本右键菜单"));
    QVERIFY(layer && text);
    // The menu found by name must be the same object that `contextMenus()` hands out. A separately
    // built copy would fail this check.
    QCOMPARE(layer, window.contextMenus().layer);
    QCOMPARE(items(layer), (QStringList{"设置为图片", "设置为按钮", "-", "纵向居中", "横向居中", "-",
                                        "复制组件 (Ctrl+D)", "-", "删除 (Del)"}));
    QCOMPARE(items(text), (QStringList{"编辑", "-", "纵向居中", "横向居中", "-", "删除 (Del)"}));
}

void MainWindowTest::startUpArrangesThePanels()
{
    StartedEditor run;
    const MainWindowWidgets &w = run.widgets();
    // The layer lists are 10086 pixels tall and are moved inside their frames by the scroll bars.
    // The image list sits at y = 15 and the other two at y = 14.
    QCOMPARE(w.layerLists[ImageTab]->geometry(), QRect(0, 15, 200, 10086));
    QCOMPARE(w.layerLists[ButtonTab]->geometry(), QRect(0, 14, 200, 10086));
    QCOMPARE(w.layerLists[TextTab]->geometry(), QRect(0, 14, 200, 10086));
    for (const QScrollBar *bar : w.layerListBars)
        QCOMPARE(bar->geometry(), QRect(169, 6, 20, w.layersGroup->height() - 65));
    for (const PictureBox *handle : w.handles) {
        QCOMPARE(handle->parentWidget(), w.canvas);
        QVERIFY(handle->isHidden());
    }
    QCOMPARE(w.addText->parentWidget(), w.layerLists[TextTab]);
    QCOMPARE(w.addText->geometry(), QRect(0, 0, 190, 30));
    QVERIFY(!w.addText->isHidden());
}

void MainWindowTest::resizeFollowsTheWindow()
{
    StartedEditor run;
    const MainWindowWidgets &w = run.widgets();
    // The window grows by 120 × 50 from 1080 × 750, and the canvas grows by the same amount: 684 +
    // 120 = 804 wide and 711 + 50 = 761 high. The right column moves from x = 875 to 875 + 120 =
    // 995.
    run.window().resizeOuter({1200, 800});
    QCOMPARE(run.window().outerSize(), QSize(1200, 800));

    QCOMPARE(w.canvas->geometry(), QRect(171, 0, 804, 761));
    QCOMPARE(w.dropHint->size(), QSize(804, 761));
    QCOMPARE(w.leftColumn->height(), 790);
    QCOMPARE(w.activityLog->height(), 320);
    QCOMPARE(w.rightColumn->geometry(), QRect(995, 0, 200, 790));
    QCOMPARE(w.rightSeparator->x(), 995);
    QCOMPARE(w.layersGroup->height(), 384);
    for (const QScrollBar *bar : w.layerListBars)
        QCOMPARE(bar->height(), 319);
    // The bars are placed around the canvas even while hidden. The horizontal bar is 804 + 20 =
    // 824 wide at y = 761 − 20 = 741, and the vertical bar sits at x = 171 + 804 = 975 and is 741
    // high.
    QCOMPARE(w.canvasHorizontalBar->geometry(), QRect(171, 741, 824, 20));
    QCOMPARE(w.canvasVerticalBar->geometry(), QRect(975, 0, 20, 741));
    QVERIFY(w.canvasHorizontalBar->isHidden() && w.canvasVerticalBar->isHidden());
    QCOMPARE(run.editor->composition().backgroundRect(), QRect(286, 336, 233, 91));
    // The background widget is kept on the same rectangle that the composition stores.
    QCOMPARE(w.guiBackground->geometry(), QRect(286, 336, 233, 91));

    // Too narrow for the right column to move: it keeps its place.
    run.window().resizeOuter({390, 500});
    // After the shrink, x stays at 995 instead of following the narrower window.
    QCOMPARE(w.rightColumn->x(), 995);
}

void MainWindowTest::layoutFollowsTheFrame_data()
{
    QTest::addColumn<bool>("framedAtShow");
    QTest::addColumn<QSize>("resizedTo"); // before the frame changes; empty: not resized
    QTest::addColumn<QSize>("outer");     // once the frame has changed

    // A window manager adds its frame only after the show: the start size is fitted then.
    QTest::newRow("frame comes after the show") << false << QSize() << QSize(1080, 750);
    // The user's size is kept; the frame adds to it.
    QTest::newRow("frame comes after a resize") << false << QSize(1200, 800) << QSize(1204, 804);
    // With a frame at show that is later removed, the outer size becomes 4 pixels smaller on each
    // axis than the 1080 × 750 start.
    QTest::newRow("frame goes") << true << QSize() << QSize(1076, 746);
}

void MainWindowTest::layoutFollowsTheFrame()
{
    QFETCH(bool, framedAtShow);
    QFETCH(QSize, resizedTo);
    QFETCH(QSize, outer);

    StartedEditor run({}, framedAtShow);
    if (resizedTo.isValid())
        run.window().resizeOuter(resizedTo);
    // Recorded only for the resized case. When a frame is added after a resize, the client size
    // stays the same and the outer size grows by the frame: 1200 × 800 becomes 1204 × 804.
    const QSize clientBefore = run.window().size();
    QVERIFY(setWindowFrame(run.window(), !framedAtShow));
    QCOMPARE(run.window().outerSize(), outer);
    if (resizedTo.isValid())
        QCOMPARE(run.window().size(), clientBefore);

    // Laid out as a window that had this frame all along.
    StartedEditor steady({}, !framedAtShow);
    steady.window().resizeOuter(outer);
    QCOMPARE(steady.window().outerSize(), outer);
    QCOMPARE(formPlaces(run), formPlaces(steady));
}

void MainWindowTest::wideBackgroundScrollsTheCanvas()
{
    StartedEditor run;
    const MainWindowWidgets &w = run.widgets();
    Composition &composition = run.editor->composition();
    // A 512 × 600 background is too big for the started canvas, which is 804 × 761 at the default
    // size. The canvas therefore grows and both bars appear.
    composition.setBackgroundRect({0, 0, 512, 600});
    // The component's bag gives `x:-1`. After layout its x is 356, which is 150 + (512 − 100) / 2,
    // the middle of the background placed at x = 150.
    composition.addComponent({AttributeBag(QStringLiteral("x:-1\r\ny:3\r\n")), QRect(0, 0, 100, 50), QImage()});
    // The flag is true here and false in the second call below. The component's rectangle comes
    // out the same in both calls.
    run.editor->layoutCanvas(true);

    QCOMPARE(w.canvas->size(), QSize(812, 800));
    QVERIFY(w.canvasHorizontalBar->isVisible() && w.canvasVerticalBar->isVisible());
    QCOMPARE(w.canvasHorizontalBar->maximum(), 122);
    QCOMPARE(w.canvasVerticalBar->maximum(), 89);
    QCOMPARE(composition.backgroundRect(), QRect(150, 100, 512, 600));
    QCOMPARE(composition.component(1).rect, QRect(356, 106, 100, 50));

    w.canvasHorizontalBar->setValue(50);
    QCOMPARE(w.canvas->x(), 125);
    w.canvasVerticalBar->setValue(30);
    // The canvas's y is the negated value of the vertical bar. `wheelScrollsTheCanvas` checks the
    // same rule.
    QCOMPARE(w.canvas->y(), -30);

    // Back to a small background: the bars go and the Canvas returns home.
    composition.setBackgroundRect({0, 0, 100, 100});
    run.editor->layoutCanvas(false);
    QVERIFY(w.canvasHorizontalBar->isHidden() && w.canvasVerticalBar->isHidden());
    QCOMPARE(w.canvas->pos(), QPoint(171, 0));
    // Shrinking the background hides the bars and puts the canvas back at (171, 0), but the
    // component keeps the rectangle computed for the wide background.
    QCOMPARE(composition.component(1).rect, QRect(356, 106, 100, 50));
}

void MainWindowTest::wheelScrollsTheCanvas_data()
{
    QTest::addColumn<QList<int>>("turns"); // eighths of a degree each; a notch is 120
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("bars"); // horizontal and vertical value afterwards

    // One notch moves the vertical bar by 48. Two half notches add up to the same 48, so partial
    // wheel steps are accumulated rather than dropped.
    QTest::newRow("a notch towards the user") << QList<int>{-120} << 0 << QPoint(0, 48);
    QTest::newRow("two halves make a notch") << QList<int>{-60, -60} << 0 << QPoint(0, 48);
    QTest::newRow("down, up, down") << QList<int>{-120, 120, -120} << 0 << QPoint(0, 48);
    QTest::newRow("up at the top stays") << QList<int>{120} << 0 << QPoint(0, 0);
    // Ten notches would be 480, but the bar stops at its maximum of 89, the same maximum
    // `wideBackgroundScrollsTheCanvas` finds for this background.
    QTest::newRow("far down stops at the end") << QList<int>{-1200} << 0 << QPoint(0, 89);
    QTest::newRow("Shift scrolls sideways") << QList<int>{-120} << int(Qt::ShiftModifier) << QPoint(48, 0);
    // With Ctrl held, a notch moves neither bar.
    QTest::newRow("Ctrl is left alone") << QList<int>{-120} << int(Qt::ControlModifier) << QPoint(0, 0);
}

void MainWindowTest::wheelScrollsTheCanvas()
{
    QFETCH(QList<int>, turns);
    QFETCH(int, modifiers);
    QFETCH(QPoint, bars);

    StartedEditor run;
    const MainWindowWidgets &w = run.widgets();
    run.editor->composition().setBackgroundRect({0, 0, 512, 600});
    run.editor->layoutCanvas(true);
    // Both bars are reset to 0, so every row starts from the top-left and `bars` is the result of
    // the listed turns alone.
    w.canvasHorizontalBar->setValue(0);
    w.canvasVerticalBar->setValue(0);
    for (int turn : turns) {
        // Sent to the Canvas: only a real wheel's events travel up from the element under it.
        const QPointF at(300, 300);
        // The angle delta is vertical only, with its sign taken from the row. Shift is what turns
        // it sideways, not a horizontal delta.
        QWheelEvent wheel(at, w.canvas->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                          Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.canvas, &wheel);
    }
    QCOMPARE(QPoint(w.canvasHorizontalBar->value(), w.canvasVerticalBar->value()), bars);
    // Only the canvas's y is checked against the bars. Its x is not compared here.
    QCOMPARE(w.canvas->y(), -bars.y());
}

void MainWindowTest::logBoxShowsTheLogAfterEveryMessage_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("one line") << QStringLiteral("删除图层:%1.png");
    QTest::newRow("two lines") << QStringLiteral("第%1行\r\n下一行");
    // Covers messages ending in a lone CR and in CRLF. The displayed text must always equal
    // `activityLogDisplayText` of the stored log, whatever line ends a message carries.
    QTest::newRow("a stray CR") << QStringLiteral("m%1\r");
    QTest::newRow("a CR LF at the end") << QStringLiteral("m%1\r\n");
    // A null pattern contains no `%1`, so every message logged for this row is empty.
    QTest::newRow("empty") << QString();
}

void MainWindowTest::logBoxShowsTheLogAfterEveryMessage()
{
    QFETCH(QString, pattern);
    MainWindow window;
    // Past the 70 kept, every message also cuts the oldest off.
    for (int i = 1; i <= 160; ++i) {
        window.logActivity(pattern.contains(QStringLiteral("%1")) ? pattern.arg(i) : pattern);
        QCOMPARE(window.widgets().activityLog->toPlainText(), activityLogDisplayText(window.activityLogText()));
    }
}

void MainWindowTest::logActivityShowsNewestFirst()
{
    MainWindow window;
    window.logActivity(QStringLiteral("第一条"));
    window.logActivity(QStringLiteral("第二条"));
    // The stored log puts each message on its own line with a `>> ` prefix and a CRLF, newest
    // first. The box shows the same lines joined with `\n` and without the final line end.
    QCOMPARE(window.activityLogText(), QStringLiteral(">> 第二条\r\n>> 第一条\r\n"));
    QCOMPARE(window.widgets().activityLog->toPlainText(), QStringLiteral(">> 第二条\n>> 第一条"));
    QVERIFY(window.widgets().activityLog->isReadOnly());
    QCOMPARE(window.widgets().activityLog->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::pressOnTheLogMovesTheFocus()
{
    StartedEditor run;
    // `setFocus` and the focus checks only take effect in an active window, so the case waits for
    // activation first.
    QVERIFY(QTest::qWaitForWindowActive(&run.window()));
    const MainWindowWidgets &w = run.widgets();
    w.gui.x->setFocus();
    QVERIFY(w.gui.x->hasFocus());
    // A click on the read-only log must take the focus away from the edit box and hand it to the
    // focus holder, even though the log itself never accepts focus.
    QTest::mouseClick(w.activityLog->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(w.focusHolder->hasFocus());
}

void MainWindowTest::layerTabsShowTheirList()
{
    StartedEditor run;
    const MainWindowWidgets &w = run.widgets();
    QCOMPARE(w.layerTabs->count(), 3);
    // The spaces inside the tab texts are part of the expected strings, so they have to match
    // exactly.
    QCOMPARE(w.layerTabs->tabText(0), QStringLiteral("  图片 "));
    QCOMPARE(w.layerTabs->tabText(1), QStringLiteral("  按钮  "));
    QCOMPARE(w.layerTabs->tabText(2), QStringLiteral(" 文本  "));
    w.layerTabs->setCurrentIndex(TextTab);
    // Only the list for the current tab is shown. Choosing the text tab hides the image and button
    // lists.
    QVERIFY(w.layerLists[ImageTab]->isHidden() && w.layerLists[ButtonTab]->isHidden());
    QVERIFY(!w.layerLists[TextTab]->isHidden());
}
