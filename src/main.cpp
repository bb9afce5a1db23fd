#include "io/IniFile.h"
#include "io/Prompts.h"
#include "io/SetCheck.h"
#include "io/TexturesRootFinder.h"
#include "canvas/CanvasText.h"
#include "app/CommandLine.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "app/QuitOnSignals.h"
#include "app/SetPicture.h"
#include "app/StackRoom.h"
#include "app/Translations.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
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

/// Answers every question with "no": the check never waits for a user.
class NoQuestions : public Prompts
{
public:
    Answer showMessage(const QString &, const QString &, Buttons) override { return Answer::Cancel; }
    QString chooseFolder(const QString &) override { return {}; }
    std::optional<QString> editText(const QString &text) override { return text; }
    QString chooseSaveFolder(const QString &, const QString &) override { return {}; }
    std::optional<QString> askText(const QString &, const QString &) override { return std::nullopt; }
    EncodingChoice chooseEncoding() override { return {}; }
    UnsavedWork askUnsavedWork(const QString &, const QString &) override { return UnsavedWork::Cancel; }
    QString chooseOpenFile(const QString &, const QString &) override { return {}; }
    bool offerRecovery(const QString &, const QString &) override { return false; }
    std::optional<int> askGridSize(int) override { return std::nullopt; }
};

/// The textures folder given, or found as at start; where a start would ask, none.
QString texturesRootWithoutQuestions(const QString &given)
{
    if (!given.isEmpty())
        return given;
    const QString programFolder = QCoreApplication::applicationDirPath();
    NoQuestions prompts;
    return findTexturesRoot(programFolder, IniFile::read(settingsFilePath(programFolder)),
                            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), prompts,
                            [](const QString &) {})
        .value_or(QString());
}

/// `--check`: the problems on standard output, the exit status as the worst file's.
int runCheck(const CommandLine::Check &request)
{
    const QString texturesRoot = texturesRootWithoutQuestions(request.texturesRoot);
    const SetCheckOutcome outcome = checkSets(request.files, QDir::fromNativeSeparators(texturesRoot));
    for (const QString &line : outcome.lines)
        std::fputs((line + u'\n').toLocal8Bit().constData(), stdout);
    if (!outcome.notice.isEmpty())
        std::fputs((outcome.notice + u'\n').toLocal8Bit().constData(), stderr);
    return outcome.exitStatus;
}

/// `--render`: the picture written, what was not read on standard error.
int runRender(int argc, char *argv[], CommandLine::Render request)
{
    // Drawing needs the faces of a window system, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(interfaceFont());
    request.texturesRoot = texturesRootWithoutQuestions(request.texturesRoot);
    const SetPictureOutcome outcome =
        renderSetPicture(request, {QApplication::font(), canvasTextFont(), QApplication::palette()});
    for (const QString &note : outcome.notes)
        std::fputs((note + u'\n').toLocal8Bit().constData(), stderr);
    if (!outcome.error.isEmpty())
        std::fputs((outcome.error + u'\n').toLocal8Bit().constData(), stderr);
    return outcome.exitStatus;
}

/// The options of a run, the exit status when the command line ends it (--help,
/// --version, a mistake), or a picture to render once the reading application is gone.
/// Needs no window system, so it works without a display too.
std::variant<EditorOptions, int, CommandLine::Render> readOptions(int argc, char *argv[])
{
    QCoreApplication reader(argc, argv);
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
    if (commandLine.check)
        return runCheck(*commandLine.check);
    if (commandLine.render)
        return *commandLine.render;
    if (!commandLine.options)
        return commandLine.exitStatus;
    return *commandLine.options;
}

} // namespace

int main(int argc, char *argv[])
{
    makeRoomForDeepPainting();
    QCoreApplication::setApplicationName(QStringLiteral("tarnel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));
    const std::variant<EditorOptions, int, CommandLine::Render> options = readOptions(argc, argv);
    if (const int *exitStatus = std::get_if<int>(&options))
        return *exitStatus;
    if (const CommandLine::Render *render = std::get_if<CommandLine::Render>(&options))
        return runRender(argc, argv, *render);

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
