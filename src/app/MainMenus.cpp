#include "MainMenus.h"

#include <QMenu>
#include <QMenuBar>

namespace {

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
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setToolTip(toolTip);
    return action;
}

} // namespace

MainMenus buildMainMenus(QMenuBar *bar)
{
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
    menus.file->addSeparator();

    menus.save = addKeyShownItem(menus.file, QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S),
                                 QStringLiteral("保存当前GUI"));
    menus.file->addSeparator();
    menus.texturesFolder = menus.file->addAction(QStringLiteral("贴图目录："));
    menus.texturesFolder->setToolTip(QStringLiteral("在文件管理器中打开贴图目录"));
    menus.texturesFolder->setEnabled(false); // until start-up has found the folder
    menus.file->addSeparator();
    menus.quit = menus.file->addAction(QStringLiteral("退出"));

    menus.edit = addMenu(bar, QStringLiteral("编辑"));
    menus.copy = addKeyShownItem(menus.edit, QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_D),
                                 QStringLiteral("复制选中的组件"));
    menus.remove = addKeyShownItem(menus.edit, QStringLiteral("删除"), QKeySequence(Qt::Key_Delete),
                                   QStringLiteral("删除选中的组件或文本"));

    menus.view = addMenu(bar, QStringLiteral("视图"));
    menus.snap = menus.view->addAction(QStringLiteral("吸附"));
    menus.snap->setCheckable(true);
    menus.snap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Semicolon));
    menus.snap->setToolTip(QStringLiteral("拖动和调整大小时靠齐其他元素的边缘与中线及网格（按住Alt拖动时不吸附）"));
    menus.grid = menus.view->addAction(QStringLiteral("网格…"));
    menus.grid->setToolTip(QStringLiteral("显示网格并靠齐网格线；间距为0时关闭网格"));
    return menus;
}
