// Opening a saved set of 1,000 components (every other one a button with a hover text)
// and 200 texts, and one of 16,000 components, textures present, on the offscreen
// platform: the time until the window answers input again, and the memory the opened
// menu of 1,000 holds. Beside each time, the processor time it took: on a machine shared
// with other work, the figure that load does not stretch.
#include "MedianReporter.h"
#include "PaintTiming.h"

#include "LargeSet.h"
#include "app/OpenFlow.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

struct WrittenSet
{
    int components;
    QString guiFile;
};

std::unique_ptr<EditorFixture> editorFixture;

EditorFixture &f()
{
    return *editorFixture;
}

void openSet(benchmark::State &state, const WrittenSet &set)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t processorStart = std::clock();
        f().editor().openFlow().load(set.guiFile);
        // The window answers input once the events the open queued are handled.
        QCoreApplication::processEvents();
        state.SetIterationTime(elapsedSeconds(timer));
        state.counters["cpu_ms"] = 1000.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC;
        if (f().composition().componentCount() != set.components)
            state.SkipWithError("the set did not open whole");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    editorFixture = std::make_unique<EditorFixture>();
    const WrittenSet small{1000, writeLargeSet(f(), {1000, 200})};
    const WrittenSet large{16000, writeLargeSet(f(), {16000, 200})};
    const double startedMiB = processTreeResidentMiB(long(getpid()));
    f().editor().openFlow().load(small.guiFile);
    QCoreApplication::processEvents();
    const double openedMiB = processTreeResidentMiB(long(getpid()));

    for (const auto &[name, set] : {std::pair{"open/1000_components_200_texts", small},
                                    std::pair{"open/16000_components_200_texts", large}}) {
        benchmark::RegisterBenchmark(name, [set = set](benchmark::State &state) { openSet(state, set); })
            ->Iterations(1)
            ->Repetitions(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    MedianReporter reporter(std::map<std::string, std::string>{{"open/1000_components_200_texts", "< 300 ms"},
                                                               {"open/16000_components_200_texts", "< 2 s"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("%-34s %10.1f MiB\n", "memory/opened_set_adds", openedMiB - startedMiB);
    editorFixture.reset();
    return 0;
}
