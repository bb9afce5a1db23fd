#pragma once

#include <QString>

/// The GUI background's saved values as the GUI boxes show them: its texture reference,
/// place and size in configuration units, kept as typed.
struct GuiValues
{
    QString path;
    QString x;
    QString y;
    QString width;
    QString height;

    friend bool operator==(const GuiValues &a, const GuiValues &b)
    {
        return a.path == b.path && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const GuiValues &a, const GuiValues &b) { return !(a == b); }
};
