// A set far larger than any menu (100,000 components unless `--components=N` says
// otherwise) written, checked as `--check` checks it, opened in the editor and drawn, on
// the offscreen platform: each step's time and the memory the process holds after it.
// Not a benchmark with repetitions: one run, to show that such a set opens and draws at all.
#include "LargeSet.h"
#include "MedianReporter.h"
#include "io/SetCheck.h"
#include "app/OpenFlow.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int componentsAsked(int argc, char **argv)
{
    const char prefix[] = "--components=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, sizeof prefix - 1) == 0)
            return std::atoi(argv[i] + sizeof prefix - 1);
    }
    return 100000;
}

void step(const char *name, QElapsedTimer &timer, const QString &detail = {})
{
    std::printf("%-28s %9.0f ms %9.1f MiB   %s\n", name, double(timer.nsecsElapsed()) / 1e6,
                processTreeResidentMiB(long(getpid())), qPrintable(detail));
    std::fflush(stdout);
    timer.restart();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int components = componentsAsked(argc, argv);
    QElapsedTimer timer;
    timer.start();
    EditorFixture fixture;
    step("editor started", timer);
    const QString guiFile = writeLargeSet(fixture, {components, 200});
    step("set written", timer, guiFile);

    const SetCheckOutcome check = checkSets({guiFile}, fixture.texturesRoot());
    step("checked", timer, QStringLiteral("exit status %1, %2 lines").arg(check.exitStatus).arg(check.lines.size()));

    const bool opened = fixture.editor().openFlow().load(guiFile);
    QCoreApplication::processEvents();
    step("opened", timer,
         QStringLiteral("%1, %2 components, %3 texts")
             .arg(opened ? QStringLiteral("opened") : QStringLiteral("NOT opened"))
             .arg(fixture.composition().componentCount())
             .arg(fixture.composition().textCount()));

    const QImage window = fixture.window().grab().toImage();
    step("window drawn", timer, QStringLiteral("%1 x %2").arg(window.width()).arg(window.height()));

    const bool whole = opened && check.exitStatus == 0 && fixture.composition().componentCount() == components
                       && !window.isNull();
    std::printf("%s\n", whole ? "the set opened and drew whole" : "FAILED: the set did not open or draw whole");
    return whole ? 0 : 1;
}
