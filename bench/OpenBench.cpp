// Opening a saved set of 1,000 components (every other one a button with a hover text)
// and 200 texts, textures present, on the offscreen platform: the time until the window
// answers input again, and the memory the opened menu holds.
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

constexpr int componentCount = 1000;
constexpr int textCount = 200;

std::unique_ptr<EditorFixture> editorFixture;
QString guiFile;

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
void writeSet()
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
    const QString out = f().folder() + QStringLiteral("/out/Quillon/");
    ConfigurationWriter writer(composition, f().prompts(), random, [](const QString &) {}, 0);
    writer.write({out, QStringLiteral("big"), ExportEncoding::Utf8},
                 {QStringLiteral("[local]gui\\chest.png"), QStringLiteral("-1"), QStringLiteral("-1"),
                  QStringLiteral("88"), QStringLiteral("83")});
    guiFile = out + QStringLiteral("gui/big.yml");
}

void openSet(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        f().editor().openFlow().load(guiFile);
        // The window answers input once the events the open queued are handled.
        QCoreApplication::processEvents();
        state.SetIterationTime(elapsedSeconds(timer));
        if (f().composition().componentCount() != componentCount)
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
    writeSet();
    const double startedMiB = processTreeResidentMiB(long(getpid()));
    f().editor().openFlow().load(guiFile);
    QCoreApplication::processEvents();
    const double openedMiB = processTreeResidentMiB(long(getpid()));

    benchmark::RegisterBenchmark("open/1000_components_200_texts", openSet)
        ->Iterations(1)
        ->Repetitions(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    MedianReporter reporter(std::map<std::string, std::string>{{"open/1000_components_200_texts", "< 1 s"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("%-34s %10.1f MiB\n", "memory/opened_set_adds", openedMiB - startedMiB);
    editorFixture.reset();
    return 0;
}
