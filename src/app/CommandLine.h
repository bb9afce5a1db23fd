#pragma once

#include "Editor.h"

#include <QStringList>
#include <optional>

/// The outcome of reading the command line: options to run with, or an exit status
/// after the text to print (help, version or an error).
struct CommandLine
{
    /// `--check FILE.yml…`: the sets to check without a window, and the textures folder
    /// given with `--textures` (empty when none was).
    struct Check
    {
        QStringList files;
        QString texturesRoot;
    };

    /// `--render FILE.yml OUT.png [--scale N]`: a picture of one set, without a window.
    struct Render
    {
        QString guiFile;
        QString output;
        /// Pixels a unit: 1, 2 or 4.
        int pixelsPerUnit = 2;
        QString texturesRoot;
    };

    std::optional<EditorOptions> options;
    std::optional<Check> check;
    std::optional<Render> render;
    int exitStatus = 0;
    QString output;
    QString error;
};

/// Reads --textures DIR (this run's textures folder, which must exist), a GUI file to open,
/// --check with the GUI files to check, --render with a GUI file and a picture to write
/// (--scale N), --help and --version. `arguments` includes the program name first.
CommandLine readCommandLine(const QStringList &arguments);
