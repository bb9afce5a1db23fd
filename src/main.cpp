#include "app/CommandLine.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "app/QuitOnSignals.h"
#include "app/Translations.h"

#include <QApplication>
#include <cstdio>
#include <variant>

namespace {

// The Chinese faces the interface was laid out for, then their Linux substitute.
QFont interfaceFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(12);
    return font;
}

/// The options of a run, or the exit status when the command line ends it (--help,
/// --version, a mistake). Needs no window system, so it works without a display too.
std::variant<EditorOptions, int> readOptions(int argc, char *argv[])
{
    QCoreApplication reader(argc, argv);
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
    if (!commandLine.options)
        return commandLine.exitStatus;
    return *commandLine.options;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("tarnel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));
    const std::variant<EditorOptions, int> options = readOptions(argc, argv);
    if (const int *exitStatus = std::get_if<int>(&options))
        return *exitStatus;

    QApplication app(argc, argv);
    QApplication::setFont(interfaceFont());
    installChineseQtTranslations();
    Editor editor(std::get<EditorOptions>(options));
    // A signal is no choice of the user's (a session ending): unsaved work waits for the
    // next start instead of going with the run.
    quitOnTerminationSignals([&editor] { editor.endedBySignal(); });
    editor.window().show();
    if (!editor.start())
        return 0;
    return QApplication::exec();
}
