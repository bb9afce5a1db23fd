/*
 * Builds the window's menu bar and returns the created menus and actions in a MainMenus, wiring no
 * command itself. Items come from three helpers that differ in how their key behaves: shown but
 * limited to the action's own widget, window-wide standard clipboard keys, or no key and disabled
 * until a command enables them. Top-level menus and the two submenus are named with the prefix 菜单_
 * and their title.
 */
#include "MainMenus.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Each top-level menu shows its items' tool tips; the recent and zoom submenus are named and set
// up the same way by hand.
QMenu *addMenu(QMenuBar *bar, const QString &title)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QStringLiteral("菜单_") + title);
    menu->setToolTipsVisible(true);
    return menu;
}

/// An item whose key shows in the menu while the Canvas's keyboard serves it, so that
/// the key never acts from a box.
QAction *addKeyShownItem(QMenu *menu, const QString &text, const QKeySequence &key, const QString &toolTip)
{
    QAction *action = menu->addAction(text);
    action->setShortcut(key);
    // Qt::WidgetShortcut lets the key act only while the widget holding the action has focus, so
    // the sequence is shown in the menu while KeyboardShortcuts does the work.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setToolTip(toolTip);
    return action;
}

/// An item whose key works anywhere in the window: a box that has the keyboard takes
/// the key first and keeps it for its own text.
QAction *addClipboardItem(QMenu *menu, const QString &text, QKeySequence::StandardKey key, const QString &toolTip)
{
    QAction *action = menu->addAction(text);
    action->setShortcut(key);
    // The default window context applies; QKeySequence::StandardKey gives the platform's own
    // sequences, such as Ctrl+C on Windows.
    action->setToolTip(toolTip);
    return action;
}

/// An item its command enables once there is something for it to act on.
QAction *addCommandItem(QMenu *menu, const QString &text, const QString &toolTip)
{
    QAction *action = menu->addAction(text);
    action->setToolTip(toolTip);
    // Starts disabled; LayerCommands::refresh, for one, enables the stacking items as the arrange
    // menu opens.
    action->setEnabled(false);
    return action;
}

} // namespace

MainMenus buildMainMenus(QMenuBar *bar)
{
    // Returned by value: MainMenus holds only pointers, while the menus belong to `bar` and the
    // actions to their menus through Qt parenting.
    MainMenus menus;
    menus.file = addMenu(bar, QStringLiteral("文件"));
    menus.newDocument = menus.file->addAction(QStringLiteral("新建"));
    menus.newDocument->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menus.newDocument->setToolTip(QStringLiteral("关闭当前GUI，从空白开始"));
    menus.open = menus.file->addAction(QStringLiteral("打开…"));
    menus.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menus.open->setToolTip(QStringLiteral("打开Quillon目录gui文件夹中的GUI配置(.yml)"));
    menus.recent = menus.file->addMenu(QStringLiteral("最近打开"));
    menus.recent->setObjectName(QStringLiteral("菜单_最近打开"));
    menus.importPictures = menus.file->addAction(QStringLiteral("导入图片…"));
    menus.importPictures->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    menus.importPictures->setToolTip(
        QStringLiteral("选择一张或多张图片加入GUI，如同拖入文件；贴图目录以外的图片可以先复制到贴图目录"));
    menus.file->addSeparator();

    // Save goes through the key-shown helper because Ctrl+S is matched in
    // KeyboardShortcuts::eventFilter, which calls SaveFlow directly.
    menus.save = addKeyShownItem(menus.file, QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S),
                                 QStringLiteral("保存当前GUI"));
    menus.exportPicture = menus.file->addAction(QStringLiteral("导出图片…"));
    menus.exportPicture->setToolTip(QStringLiteral("把GUI连同组件和文本画成一张PNG图片"));
    menus.file->addSeparator();
    menus.texturesFolder = menus.file->addAction(QStringLiteral("贴图目录："));
    menus.texturesFolder->setToolTip(QStringLiteral("在文件管理器中打开贴图目录"));
    menus.texturesFolder->setEnabled(false); // until start-up has found the folder
    menus.file->addSeparator();
    menus.quit = menus.file->addAction(QStringLiteral("退出"));

    menus.edit = addMenu(bar, QStringLiteral("编辑"));
    // The clipboard items keep window-wide keys, unlike duplicate, delete and select-all below.
    menus.copy = addClipboardItem(menus.edit, QStringLiteral("复制"), QKeySequence::Copy,
                                  QStringLiteral("把选中的组件和文本复制到剪贴板，可粘贴到本窗口或另一个窗口"));
    menus.cut = addClipboardItem(menus.edit, QStringLiteral("剪切"), QKeySequence::Cut,
                                 QStringLiteral("把选中的组件和文本移到剪贴板"));
    menus.paste = addClipboardItem(menus.edit, QStringLiteral("粘贴"), QKeySequence::Paste,
                                   QStringLiteral("粘贴剪贴板中的组件和文本；位置已被占用时错开4格"));
    menus.edit->addSeparator();
    // Each of these three keys has a matching branch in KeyboardShortcuts::eventFilter; there
    // Ctrl+D on the text holder copies only with a group active.
    menus.duplicate = addKeyShownItem(menus.edit, QStringLiteral("复制一份"), QKeySequence(Qt::CTRL | Qt::Key_D),
                                      QStringLiteral("在画布中央添加选中组件的副本"));
    menus.remove = addKeyShownItem(menus.edit, QStringLiteral("删除"), QKeySequence(Qt::Key_Delete),
                                   QStringLiteral("删除选中的组件或文本"));
    menus.selectAll = addKeyShownItem(menus.edit, QStringLiteral("全选"), QKeySequence(Qt::CTRL | Qt::Key_A),
                                      QStringLiteral("选中所有组件和文本"));

    menus.view = addMenu(bar, QStringLiteral("视图"));
    menus.snap = menus.view->addAction(QStringLiteral("吸附"));
    // Checkable and unchecked at first, so snapping starts off unless its owner sets the check.
    menus.snap->setCheckable(true);
    menus.snap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Semicolon));
    menus.snap->setToolTip(QStringLiteral("拖动和调整大小时靠齐其他元素的边缘与中线及网格（按住Alt拖动时不吸附）"));
    menus.grid = menus.view->addAction(QStringLiteral("网格…"));
    menus.grid->setToolTip(QStringLiteral("显示网格并靠齐网格线；间距为0时关闭网格"));
    menus.view->addSeparator();
    menus.zoom = menus.view->addMenu(QStringLiteral("缩放"));
    menus.zoom->setObjectName(QStringLiteral("菜单_缩放"));
    menus.zoom->setToolTipsVisible(true);
    menus.zoomIn = menus.zoom->addAction(QStringLiteral("放大"));
    // Two sequences: Ctrl+= covers the unshifted key and Ctrl+Plus the shifted one or the keypad.
    menus.zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    menus.zoomIn->setToolTip(QStringLiteral("放大画布（Ctrl+滚轮）"));
    menus.zoomOut = menus.zoom->addAction(QStringLiteral("缩小"));
    menus.zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    menus.zoomOut->setToolTip(QStringLiteral("缩小画布（Ctrl+滚轮）"));
    menus.view->addSeparator();
    // Created before actualSize, so 适合窗口 comes above 100% in the menu.
    menus.fitWindow = menus.view->addAction(QStringLiteral("适合窗口"));
    menus.fitWindow->setToolTip(QStringLiteral("放大到GUI背景刚好放得下的比例"));
    menus.actualSize = menus.view->addAction(QStringLiteral("100%"));
    menus.actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    menus.actualSize->setToolTip(QStringLiteral("回到原始比例"));
    menus.view->addSeparator();
    menus.play = menus.view->addAction(QStringLiteral("试玩"));
    // F5 takes no modifier and keeps the window context, so it works from any widget.
    menus.play->setShortcut(QKeySequence(Qt::Key_F5));
    menus.play->setToolTip(QStringLiteral("在单独的窗口中以玩家看到的样子显示菜单：悬浮效果、悬浮文字和点击结果"));

    // Besides the menu bar, this menu is appended to the layer and text right-click menus while
    // they are open.
    menus.arrange = addMenu(bar, QStringLiteral("排列"));
    // The eight align and distribute items have no key and start disabled; the commands serving
    // them enable them.
    menus.alignLeft = addCommandItem(menus.arrange, QStringLiteral("左对齐"), QStringLiteral("选中的元素左边缘对齐"));
    menus.alignRight = addCommandItem(menus.arrange, QStringLiteral("右对齐"), QStringLiteral("选中的元素右边缘对齐"));
    menus.alignTop = addCommandItem(menus.arrange, QStringLiteral("顶端对齐"), QStringLiteral("选中的元素上边缘对齐"));
    menus.alignBottom = addCommandItem(menus.arrange, QStringLiteral("底端对齐"), QStringLiteral("选中的元素下边缘对齐"));
    menus.alignHorizontalCentres = addCommandItem(menus.arrange, QStringLiteral("水平居中对齐"),
                                                  QStringLiteral("选中的元素的竖直中线对齐"));
    menus.alignVerticalCentres = addCommandItem(menus.arrange, QStringLiteral("垂直居中对齐"),
                                                QStringLiteral("选中的元素的水平中线对齐"));
    menus.arrange->addSeparator();
    menus.distributeHorizontally = addCommandItem(menus.arrange, QStringLiteral("水平等距分布"),
                                                  QStringLiteral("三个及以上元素之间的水平间距相等"));
    menus.distributeVertically = addCommandItem(menus.arrange, QStringLiteral("垂直等距分布"),
                                                QStringLiteral("三个及以上元素之间的垂直间距相等"));
    menus.arrange->addSeparator();
    // A plain checkable action, unlike the command items, so it is enabled from the start and
    // keeps its state between uses.
    menus.alignToBackground = menus.arrange->addAction(QStringLiteral("以GUI背景为基准"));
    menus.alignToBackground->setCheckable(true);
    menus.alignToBackground->setToolTip(QStringLiteral("对齐到GUI背景，而不是最后点选的元素"));
    menus.arrange->addSeparator();
    // These four are the items LayerCommands pairs with LayerMove values.
    menus.raise = addCommandItem(menus.arrange, QStringLiteral("上移一层"), QStringLiteral("移到上面一个同类组件之上"));
    menus.lower = addCommandItem(menus.arrange, QStringLiteral("下移一层"), QStringLiteral("移到下面一个同类组件之下"));
    menus.bringToFront = addCommandItem(menus.arrange, QStringLiteral("置顶"), QStringLiteral("移到所有同类组件之上"));
    menus.sendToBack = addCommandItem(menus.arrange, QStringLiteral("置底"), QStringLiteral("移到所有同类组件之下"));
    menus.arrange->addSeparator();
    // Its check mark is set by LayerCommands from the background's locked flag whenever the flags
    // change, not only by clicks.
    menus.lockBackground = menus.arrange->addAction(QStringLiteral("锁定GUI背景"));
    menus.lockBackground->setCheckable(true);
    menus.lockBackground->setToolTip(QStringLiteral("画布上不能选中或调整GUI背景"));
    return menus;
}
