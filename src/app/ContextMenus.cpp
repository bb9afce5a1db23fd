/*
 * Builds the two popup menus from fixed item lists, naming each menu object after its title and
 * adding every item disabled.
 */
#include "ContextMenus.h"

#include <QMenu>

namespace {

// Items in order; an empty entry is a separator.
const char16_t *const layerMenuItems[] = {
    u"设置为图片", u"设置为按钮", u"", u"纵向居中", u"横向居中", u"", u"复制组件 (Ctrl+D)", u"", u"删除 (Del)",
};
const char16_t *const textMenuItems[] = {
    u"编辑", u"", u"纵向居中", u"横向居中", u"", u"删除 (Del)",
};

// The array-reference parameter lets N be deduced, so each list is walked without a separate
// count.
template <std::size_t N>
QMenu *buildMenu(QWidget *window, const char16_t *title, const char16_t *const (&items)[N])
{
    auto *menu = new QMenu(QString::fromUtf16(title), window);
    menu->setObjectName(menu->title());
    for (const char16_t *item : items) {
        const QString text = QString::fromUtf16(item);
        // Empty entries in the list become separators.
        if (text.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(text)->setEnabled(false); // enabled by the command that serves it
    }
    return menu;
}

} // namespace

ContextMenus buildContextMenus(QWidget *window)
{
    // Both menus are parented to `window`, which owns them.
    return {buildMenu(window, u"图层右键菜单", layerMenuItems),
            buildMenu(window, u"文本右键菜单", textMenuItems)};
}
