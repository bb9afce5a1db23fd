#pragma once

class QAction;
class QMenu;
class QMenuBar;

/// The main window's menu bar, home of the commands that have no place in the form.
/// Its actions are served by the subsystems that own the commands.
struct MainMenus
{
    QMenu *file = nullptr; ///< "文件"
    QAction *newDocument = nullptr;
    QAction *open = nullptr;
    /// "最近打开": filled anew whenever the list of recent sets changes.
    QMenu *recent = nullptr;
    /// Pictures from anywhere, each added as a drop of its file would add it.
    QAction *importPictures = nullptr;
    /// Shows its key, which the Canvas's keyboard serves, as for the save button.
    QAction *save = nullptr;
    /// A PNG of the menu as the Canvas draws it.
    QAction *exportPicture = nullptr;
    /// "贴图目录：<folder>", opening the textures folder in use in the file manager.
    QAction *texturesFolder = nullptr;
    QAction *quit = nullptr;

    QMenu *edit = nullptr; ///< "编辑": undo and redo come first, from the undo history
    /// The selected elements to and from the system clipboard; their keys work anywhere
    /// in the window but in a box, which keeps them for its text.
    QAction *copy = nullptr;
    QAction *cut = nullptr;
    QAction *paste = nullptr;
    /// Duplicate and delete the selection; their keys show, served by the Canvas's keyboard.
    QAction *duplicate = nullptr;
    QAction *remove = nullptr;
    /// Every component and text; served by the Canvas's keyboard, as a box keeps Ctrl+A.
    QAction *selectAll = nullptr;

    QMenu *view = nullptr; ///< "视图"
    /// Checkable; its key works anywhere in the window, as no box uses it.
    QAction *snap = nullptr;
    /// Asks the grid's spacing; 0 turns the grid off.
    QAction *grid = nullptr;
    QMenu *zoom = nullptr; ///< "缩放"
    QAction *zoomIn = nullptr;
    QAction *zoomOut = nullptr;
    /// Today's scale, two screen pixels a unit.
    QAction *actualSize = nullptr;
    QAction *fitWindow = nullptr;
    /// "试玩": the menu as a player meets it, in a window of its own.
    QAction *play = nullptr;

    /// "排列": also the right-click menus' last item. Its items act on the selection and
    /// are enabled by the commands that serve them.
    QMenu *arrange = nullptr;
    QAction *alignLeft = nullptr;
    QAction *alignRight = nullptr;
    QAction *alignTop = nullptr;
    QAction *alignBottom = nullptr;
    QAction *alignHorizontalCentres = nullptr;
    QAction *alignVerticalCentres = nullptr;
    QAction *distributeHorizontally = nullptr;
    QAction *distributeVertically = nullptr;
    /// Checkable: aligning goes to the background instead of the primary element.
    QAction *alignToBackground = nullptr;
    QAction *raise = nullptr;
    QAction *lower = nullptr;
    QAction *bringToFront = nullptr;
    QAction *sendToBack = nullptr;
    /// Checkable: the GUI background cannot be selected or resized on the Canvas.
    QAction *lockBackground = nullptr;
};

MainMenus buildMainMenus(QMenuBar *bar);
