#include "MainMenus.h"

#include <QMenu>
#include <QMenuBar>

MainMenus buildMainMenus(QMenuBar *bar)
{
    MainMenus menus;
    menus.file = bar->addMenu(QStringLiteral("文件"));
    menus.file->setObjectName(QStringLiteral("菜单_文件"));
    menus.file->setToolTipsVisible(true);

    menus.save = menus.file->addAction(QStringLiteral("保存"));
    menus.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Shown in the menu only: Ctrl+S saves while the Canvas has the keyboard, never from a box.
    menus.save->setShortcutContext(Qt::WidgetShortcut);
    menus.file->addSeparator();
    menus.texturesFolder = menus.file->addAction(QStringLiteral("贴图目录："));
    menus.texturesFolder->setToolTip(QStringLiteral("在文件管理器中打开贴图目录"));
    menus.texturesFolder->setEnabled(false); // until start-up has found the folder
    menus.file->addSeparator();
    menus.quit = menus.file->addAction(QStringLiteral("退出"));

    menus.edit = bar->addMenu(QStringLiteral("编辑"));
    menus.edit->setObjectName(QStringLiteral("菜单_编辑"));
    menus.edit->setToolTipsVisible(true);
    menus.copy = menus.edit->addAction(QStringLiteral("复制"));
    menus.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    menus.copy->setShortcutContext(Qt::WidgetShortcut);
    menus.copy->setToolTip(QStringLiteral("复制选中的组件"));
    menus.remove = menus.edit->addAction(QStringLiteral("删除"));
    menus.remove->setShortcut(QKeySequence(Qt::Key_Delete));
    menus.remove->setShortcutContext(Qt::WidgetShortcut);
    menus.remove->setToolTip(QStringLiteral("删除选中的组件或文本"));
    return menus;
}
