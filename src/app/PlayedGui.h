#pragma once

#include "canvas/PlayMenu.h"

#include <QString>

/// The GUI file that a click action's `to` names in a Quillon folder: gui\‹name›.yml,
/// when it stays in the folder and is a file; empty otherwise.
QString jumpTargetFile(const QString &quillonFolder, const QString &name);

/// A saved GUI as a player meets it, read as `--render` reads it: missing textures drawn
/// as placeholders, hover textures found below `texturesRoot`.
PlayMenu readPlayedGui(const QString &quillonFolder, const QString &guiFile, const QString &texturesRoot);
