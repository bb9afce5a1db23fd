/*
 * Parses the program arguments with QCommandLineParser into one outcome: text to print (help or
 * version), an error with exit status 2, a windowless check request, a windowless render request,
 * or options for opening the editor. The cases are tried in a fixed order: parse errors, help,
 * version, --check, --render, then the editor. When several are given, the first in that order
 * wins. Each error path sets exitStatus to 2 and an error text ending in a newline, then returns
 * with none of check, render or options filled.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

/// The textures folder given, absolute; nothing, and the error said, when it is no folder.
std::optional<QString> texturesFolder(const QString &given, CommandLine &result)
{
    const QFileInfo folder(given);
    if (folder.isDir())
        return folder.absoluteFilePath();
    result.exitStatus = 2;
    // The message shows the path as given, only with native separators.
    result.error = QStringLiteral("The textures folder does not exist: %1\n")
                       .arg(QDir::toNativeSeparators(folder.filePath()));
    return std::nullopt;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tarnel: a visual editor for the menus of the Quillon plug-in."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption textures(
        QStringLiteral("textures"),
        QStringLiteral("Use <folder> as the textures folder for this run (not remembered)."),
        QStringLiteral("folder"));
    parser.addOption(textures);
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check the GUI files given and every file they list, without a window: each problem is "
                       "printed as file:line: description (files relative to their Quillon folder). Textures are "
                       "checked in the --textures folder, or the one found at start when no question is needed. "
                       "Exit status: 0 clean, 1 problems found, 2 a file could not be read."));
    parser.addOption(check);
    const QCommandLineOption render(
        QStringLiteral("render"),
        QStringLiteral("Write a PNG picture of the GUI file given to <picture>, without a window: the background with "
                       "the components and texts over it, as the Canvas draws them."),
        QStringLiteral("picture"));
    parser.addOption(render);
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("Pixels a unit of the --render picture: 1, 2 (the Canvas at 100%, "
                                                  "the default) or 4."),
                                   QStringLiteral("N"), QStringLiteral("2"));
    parser.addOption(scale);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A GUI file (.yml) to open; with --check, the files to check."),
                                 QStringLiteral("[FILE.yml…]"));

    CommandLine result;
    // Unknown options or a missing option value end here with the parser's own message.
    if (!parser.parse(arguments)) {
        result.exitStatus = 2;
        result.error = parser.errorText() + u'\n';
        return result;
    }
    if (parser.isSet(help)) {
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.output = QStringLiteral("tarnel " TARNEL_VERSION "\n");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // The windowless commands take the textures folder with a separator at its end; false
    // when one was given that is no folder.
    const auto takeTexturesRoot = [&](QString &root) {
        if (!parser.isSet(textures))
            return true;
        const std::optional<QString> folder = texturesFolder(parser.value(textures), result);
        if (folder)
            root = *folder + u'/';
        return folder.has_value();
    };
    // Looked at before --render, so with both given only the check runs.
    if (parser.isSet(check)) {
        if (files.isEmpty()) {
            result.exitStatus = 2;
            result.error = QStringLiteral("--check needs at least one GUI file\n");
            return result;
        }
        CommandLine::Check request{files, {}};
        if (!takeTexturesRoot(request.texturesRoot))
            return result;
        result.check = request;
        return result;
    }
    if (parser.isSet(render)) {
        const QString pixels = parser.value(scale);
        // The scale is compared as text, so forms like "02" or "2.0" are refused.
        if (files.size() != 1 || (pixels != u"1" && pixels != u"2" && pixels != u"4")) {
            result.exitStatus = 2;
            // When both the file count and the scale are wrong, only the file count is reported.
            result.error = files.size() != 1 ? QStringLiteral("--render needs one GUI file\n")
                                             : QStringLiteral("--scale takes 1, 2 or 4\n");
            return result;
        }
        // The request is built first but stored in the result only if the textures folder passes.
        CommandLine::Render request{files.first(), parser.value(render), pixels.toInt(), {}};
        if (!takeTexturesRoot(request.texturesRoot))
            return result;
        result.render = request;
        return result;
    }
    // Without a windowless command, a second file is an error that names it.
    if (files.size() > 1) {
        result.exitStatus = 2;
        result.error = QStringLiteral("Unexpected argument: %1\n").arg(files.at(1));
        return result;
    }

    EditorOptions options;
    if (!files.isEmpty()) {
        // Only the file's type is looked at here: opening a FIFO would block the start.
        const QFileInfo file(files.first());
        // isFile is false for folders and special files alike; exists() tells a missing path apart
        // from one of the wrong kind.
        if (!file.isFile()) {
            result.exitStatus = 2;
            result.error = (file.exists() ? QStringLiteral("Cannot open the GUI file, it is not a regular file: %1\n")
                                          : QStringLiteral("The GUI file does not exist: %1\n"))
                               .arg(QDir::toNativeSeparators(file.filePath()));
            return result;
        }
        options.openFile = file.absoluteFilePath();
    }
    if (parser.isSet(textures)) {
        const std::optional<QString> folder = texturesFolder(parser.value(textures), result);
        if (!folder)
            return result;
        // Unlike the windowless commands, the editor gets the folder without a separator added.
        options.texturesRoot = *folder;
    }
    result.options = options;
    return result;
}
