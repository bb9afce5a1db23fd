#pragma once

class QMenu;
class QWidget;

/// The two popup menus of the main window, opened at the pointer from layer rows and
/// from elements on the Canvas. Their items are wired by the commands they start.
struct ContextMenus
{
    QMenu *layer = nullptr; ///< "图层右键菜单", for image and button components
    QMenu *text = nullptr;  ///< "文本右键菜单", for text components
};

ContextMenus buildContextMenus(QWidget *window);
