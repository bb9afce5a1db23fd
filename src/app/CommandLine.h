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

    std::optional<EditorOptions> options;
    std::optional<Check> check;
    int exitStatus = 0;
    QString output;
    QString error;
};

/// Reads --textures DIR (this run's textures folder, which must exist), a GUI file to open,
/// --check with the GUI files to check, --help and --version. `arguments` includes the program name first.
CommandLine readCommandLine(const QStringList &arguments);
