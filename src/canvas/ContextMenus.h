#pragma once

class QAction;
class QMenu;
class QWidget;

/// The two popup menus of the main window, opened at the pointer from layer rows and
/// from elements on the Canvas. An item is enabled by the command that serves it.
struct ContextMenus
{
    QMenu *layer = nullptr; ///< "图层右键菜单", for image and button components
    QAction *toImage = nullptr;
    QAction *toButton = nullptr;
    QAction *centreVertically = nullptr;
    QAction *centreHorizontally = nullptr;
    QAction *copy = nullptr;
    QAction *remove = nullptr;

    QMenu *text = nullptr; ///< "文本右键菜单", for text components
    QAction *editText = nullptr;
    QAction *centreTextVertically = nullptr;
    QAction *centreTextHorizontally = nullptr;
    QAction *removeText = nullptr;
};

ContextMenus buildContextMenus(QWidget *window);
