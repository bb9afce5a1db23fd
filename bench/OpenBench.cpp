// Opening a saved set of 1,000 components (every other one a button with a hover text)
// and 200 texts, and one of 16,000 components, textures present, on the offscreen
// platform: the time until the window answers input again, and the memory the opened
// menu of 1,000 holds.
#include "MedianReporter.h"
#include "PaintTiming.h"

#include "app/OpenFlow.h"
#include "app/Random.h"
#include "export/ConfigurationWriter.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

constexpr int textCount = 200;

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

AttributeBag bagOf(std::initializer_list<std::pair<const char16_t *, QString>> lines)
{
    AttributeBag bag;
    for (const auto &[key, value] : lines)
        bag = bagSet(bag, key, value);
    return bag;
}

/// Writes the set with the save's own writer, as a save of a menu built by hand would.
WrittenSet writeSet(int componentCount)
{
    f().texture(QStringLiteral("gui/chest.png"), {176, 166});
    for (int i = 0; i < 8; ++i)
        f().texture(QStringLiteral("parts/part%1.png").arg(i), {16 + 2 * i, 16});
    Composition composition;
    for (int i = 1; i <= componentCount; ++i) {
        const QString url = QStringLiteral("[local]parts\\part%1.png").arg(i % 8);
        const bool button = i % 2 == 0;
        AttributeBag bag = bagOf({{u"url", url}, {u"type", button ? QStringLiteral("bt") : QStringLiteral("img")},
                                  {u"x", QString::number(i % 80)}, {u"y", QString::number(i % 70)}});
        if (button) {
            bag = bagSet(bag, u"name", QStringLiteral("按钮%1").arg(i));
            bag = bagSet(bag, u"hovertext", QStringLiteral("§a第%1个\\n\\第二行").arg(i));
        }
        composition.addComponent({bag, QRect(0, 0, 2 * (16 + 2 * (i % 8)), 32), QImage()});
    }
    for (int id = 1; id <= textCount; ++id)
        composition.addText({bagOf({{u"id", QString::number(id)}, {u"x", QString::number(id % 50)},
                                    {u"y", QString::number(id % 60)}}),
                             QStringLiteral("文本 %1").arg(id), QRect(0, 0, 48, 16)});
    Random random(1);
    const QString out = f().folder() + QStringLiteral("/out%1/Quillon/").arg(componentCount);
    ConfigurationWriter writer(composition, f().prompts(), random, [](const QString &) {}, 0);
    writer.write({out, QStringLiteral("big"), ExportEncoding::Utf8},
                 {QStringLiteral("[local]gui\\chest.png"), QStringLiteral("-1"), QStringLiteral("-1"),
                  QStringLiteral("88"), QStringLiteral("83")});
    return {componentCount, out + QStringLiteral("gui/big.yml")};
}

void openSet(benchmark::State &state, const WrittenSet &set)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        f().editor().openFlow().load(set.guiFile);
        // The window answers input once the events the open queued are handled.
        QCoreApplication::processEvents();
        state.SetIterationTime(elapsedSeconds(timer));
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
    const WrittenSet small = writeSet(1000);
    const WrittenSet large = writeSet(16000);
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
