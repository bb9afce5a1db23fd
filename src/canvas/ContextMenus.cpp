/*
 * Builds the layer menu and the text menu as children of the window, adding items in their display
 * order with separators between groups. Every item starts disabled, and only the command that
 * serves it turns it on.
 */
#include "ContextMenus.h"

#include <QMenu>

namespace {

QMenu *menu(QWidget *window, const char16_t *title)
{
    auto *created = new QMenu(QString::fromUtf16(title), window);
    // The menu's title also becomes its object name, so the two menus carry distinct names.
    created->setObjectName(created->title());
    return created;
}

QAction *item(QMenu *menu, const char16_t *text)
{
    QAction *action = menu->addAction(QString::fromUtf16(text));
    action->setEnabled(false); // enabled by the command that serves it
    return action;
}

} // namespace

ContextMenus buildContextMenus(QWidget *window)
{
    ContextMenus menus;
    menus.layer = menu(window, u"图层右键菜单");
    menus.toImage = item(menus.layer, u"设置为图片");
    menus.toButton = item(menus.layer, u"设置为按钮");
    menus.layer->addSeparator();
    menus.centreVertically = item(menus.layer, u"纵向居中");
    menus.centreHorizontally = item(menus.layer, u"横向居中");
    menus.layer->addSeparator();
    menus.copy = item(menus.layer, u"复制组件 (Ctrl+D)");
    menus.layer->addSeparator();
    menus.remove = item(menus.layer, u"删除 (Del)");

    // The text menu repeats the centring and delete items as separate actions, so each menu's
    // items can be enabled on their own.
    menus.text = menu(window, u"文本右键菜单");
    menus.editText = item(menus.text, u"编辑");
    menus.text->addSeparator();
    menus.centreTextVertically = item(menus.text, u"纵向居中");
    menus.centreTextHorizontally = item(menus.text, u"横向居中");
    menus.text->addSeparator();
    menus.removeText = item(menus.text, u"删除 (Del)");
    return menus;
}
