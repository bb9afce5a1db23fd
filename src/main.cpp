#include "app/CommandLine.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "app/QuitOnSignals.h"
#include "app/Translations.h"

#include <QApplication>
#include <cstdio>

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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quitOnTerminationSignals();
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    QApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));

    const CommandLine commandLine = readCommandLine(QApplication::arguments());
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
    if (!commandLine.options)
        return commandLine.exitStatus;

    QApplication::setFont(interfaceFont());
    installChineseQtTranslations();
    Editor editor(*commandLine.options);
    editor.window().show();
    if (!editor.start())
        return 0;
    return QApplication::exec();
}
