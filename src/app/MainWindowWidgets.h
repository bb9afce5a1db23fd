#pragma once

#include "canvas/HandleKind.h"

#include <array>

class FocusHolder;
class PictureBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;
class QWidget;

/// The GUI background's settings (left column).
struct GuiSettingsEdits
{
    QLineEdit *path = nullptr;
    QLineEdit *x = nullptr;
    QLineEdit *y = nullptr;
    QLineEdit *width = nullptr;
    QLineEdit *height = nullptr;
};

/// The selected component's settings (right column).
struct ComponentEdits
{
    QLineEdit *path = nullptr;
    QLineEdit *path2 = nullptr;
    QLineEdit *x = nullptr;
    QLineEdit *y = nullptr;
    QLineEdit *width = nullptr;
    QLineEdit *height = nullptr;
    QLineEdit *name = nullptr;
};

/// Every control of the main window the editor works with, owned by the window.
/// Each one carries its form name as objectName(), e.g. "编辑框_坐标x".
struct MainWindowWidgets
{
    // Left column: GUI settings, save, the ActivityLog.
    QWidget *leftColumn = nullptr;
    GuiSettingsEdits gui;
    QPushButton *donate = nullptr;
    FocusHolder *focusHolder = nullptr;
    FocusHolder *textFocusHolder = nullptr;
    QPushButton *save = nullptr;
    QLabel *joinGroupLink = nullptr;
    QLabel *contactLink = nullptr;
    QPlainTextEdit *activityLog = nullptr;
    std::array<PictureBox *, handleCount> handles{};

    // Middle: the Canvas with the GUI background, its scroll bars, the notice frame.
    QFrame *canvas = nullptr;
    PictureBox *guiBackground = nullptr;
    QWidget *dropHint = nullptr;
    QLabel *dropHintCaption = nullptr;
    QScrollBar *canvasHorizontalBar = nullptr;
    QScrollBar *canvasVerticalBar = nullptr;
    QFrame *noticeFrame = nullptr;
    QFrame *leftSeparator = nullptr;
    QFrame *rightSeparator = nullptr;

    // Right column: component settings and the layers panel.
    QWidget *rightColumn = nullptr;
    QRadioButton *imageKind = nullptr;
    QRadioButton *buttonKind = nullptr;
    ComponentEdits component;
    QPushButton *clickAction = nullptr;
    QPushButton *hoverText = nullptr;
    QTabBar *layerTabs = nullptr;
    QGroupBox *layersGroup = nullptr;
    std::array<QFrame *, 3> layerLists{};      // image, button, text (tab order)
    std::array<QScrollBar *, 3> layerListBars{};
    QPushButton *addText = nullptr;
};

/// Tabs of the layers panel, in their order on the tab strip.
enum LayerTab { ImageTab = 0, ButtonTab = 1, TextTab = 2 };
