#pragma once

#include "canvas/CanvasWidgets.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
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

/// The controls the panels work with, besides the Canvas's, owned by the main window.
struct PanelWidgets : CanvasWidgets
{
    QWidget *leftColumn = nullptr;
    GuiSettingsEdits gui;
    QRadioButton *imageKind = nullptr;
    QRadioButton *buttonKind = nullptr;
    ComponentEdits component;
    QPushButton *clickAction = nullptr;
    QPushButton *hoverText = nullptr;
    QTabBar *layerTabs = nullptr;
    QGroupBox *layersGroup = nullptr;
    std::array<QFrame *, 3> layerLists{}; // image, button, text (tab order)
    std::array<QScrollBar *, 3> layerListBars{};
    QPushButton *addText = nullptr;
};

/// Tabs of the layers panel, in their order on the tab strip.
enum LayerTab { ImageTab = 0, ButtonTab = 1, TextTab = 2 };
