#pragma once

#include "edits/HandleKind.h"

#include <QSize>

#include <array>
#include <functional>

class FocusHolder;
class PictureBox;
class QFrame;
class QScrollBar;

/// The main window's controls that the Canvas and its tools work with, owned by the window.
/// Each one carries its form name as objectName(), e.g. "外形框_绘制区".
struct CanvasWidgets
{
    QFrame *canvas = nullptr;
    PictureBox *guiBackground = nullptr;
    std::array<PictureBox *, handleCount> handles{};
    QScrollBar *canvasHorizontalBar = nullptr;
    QScrollBar *canvasVerticalBar = nullptr;
    /// Hold the keyboard for the Canvas's keys while no box has it: one for components,
    /// one for texts.
    FocusHolder *focusHolder = nullptr;
    FocusHolder *textFocusHolder = nullptr;
};

/// The size the form's layout rules measure: the window's less its menu bar.
using FormSizeFunction = std::function<QSize()>;
