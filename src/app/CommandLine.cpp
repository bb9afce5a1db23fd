#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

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

    CommandLine result;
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
    if (!parser.positionalArguments().isEmpty()) {
        result.exitStatus = 2;
        result.error = QStringLiteral("Unexpected argument: %1\n").arg(parser.positionalArguments().first());
        return result;
    }

    EditorOptions options;
    if (parser.isSet(textures)) {
        const QFileInfo folder(parser.value(textures));
        if (!folder.isDir()) {
            result.exitStatus = 2;
            result.error = QStringLiteral("The textures folder does not exist: %1\n")
                               .arg(QDir::toNativeSeparators(folder.filePath()));
            return result;
        }
        options.texturesRoot = folder.absoluteFilePath();
    }
    result.options = options;
    return result;
}
