// A set of 500 buttons, 500 images and 100 texts written by hand, not in the writer's
// form: comments, single, double and no quotes, keys the editor does not know, LF line
// ends, a few values over two lines, lists of several lines. On the offscreen platform,
// with no pause between components: opening it, saving over it with no edit (every file
// compared and kept as it was), saving over it after every element moved (one value of
// every element's file replaced), and, to compare, saving it into a new folder, where the
// writer writes every file in its own form, and saving over that new set as it is.
//
// The file system of the temporary folder (TMPDIR) counts: ext4 writes out a file's data
// as soon as it is renamed over an existing one, which every save over a set pays once
// per file, spliced or not.
#include "MedianReporter.h"
#include "PaintTiming.h"

#include "canvas/FocusHolder.h"
#include "app/OpenFlow.h"
#include "app/SaveFlow.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTest>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int buttonCount = 500;
constexpr int imageCount = 500;
constexpr int textCount = 100;
constexpr int componentCount = buttonCount + imageCount;

std::unique_ptr<EditorFixture> editorFixture;
QString quillonFolder;
QString guiFile;
QMap<QString, QByteArray> writtenByHand;
QString lastNewFolder;

EditorFixture &f()
{
    return *editorFixture;
}

/// Times one iteration: the wall time as the figure, and as counters the processor time
/// the process spent in its own code and in the system's, which tell the work from the
/// waits for the disk.
class Stopwatch
{
public:
    explicit Stopwatch(benchmark::State &state) : m_state(state), m_start(usage()) { m_wall.start(); }
    ~Stopwatch()
    {
        m_state.SetIterationTime(elapsedSeconds(m_wall));
        const rusage end = usage();
        m_state.counters["user_ms"] = milliseconds(end.ru_utime) - milliseconds(m_start.ru_utime);
        m_state.counters["sys_ms"] = milliseconds(end.ru_stime) - milliseconds(m_start.ru_stime);
    }
    Stopwatch(const Stopwatch &) = delete;
    Stopwatch &operator=(const Stopwatch &) = delete;

private:
    static rusage usage()
    {
        rusage now{};
        getrusage(RUSAGE_SELF, &now);
        return now;
    }
    static double milliseconds(const timeval &time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; }

    benchmark::State &m_state;
    QElapsedTimer m_wall;
    rusage m_start;
};

/// Every file below a folder by its path relative to it.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

QByteArray buttonFile(int n)
{
    const int part = n % 8;
    const int width = 8 + part;
    QString text = QStringLiteral("# 按钮 %1，手工改过\n").arg(n);
    switch (n % 4) {
    case 0:
        text += QStringLiteral("name: '按钮%1'\nurl: '[local]parts\\part%2.png'\n").arg(n).arg(part);
        break;
    case 1:
        text += QStringLiteral("name: \"按钮%1\"\nurl: \"[local]parts\\\\part%2.png\"   # 图标\n").arg(n).arg(part);
        break;
    case 2:
        text += QStringLiteral("name: 按钮%1\nurl: '[local]parts\\part%2.png'\nurl2: '[local]parts\\part%2.png'\n")
                    .arg(n)
                    .arg(part);
        break;
    default:
        // A name over two lines, folded into one by the parser.
        text += QStringLiteral("name: \"按钮%1\n  的第二部分\"\nurl: '[local]parts\\part%2.png'\n").arg(n).arg(part);
        break;
    }
    text += QStringLiteral("\nx: %1   # 左\ny: %2\nwidth: %3\nhigh: 8\n").arg(n % 80).arg(n % 70).arg(width);
    if (n % 5 == 0)
        text += QStringLiteral("sound: click\n");
    if (n % 10 == 0)
        text += QStringLiteral("commands:\n- 'tell: 你好 %1'\n- \"op: say it's %1\"\n").arg(n);
    if (n % 10 == 3)
        text += QStringLiteral("close: true\n");
    if (n % 10 == 7)
        text += QStringLiteral("hovertext: hovertext/big/button/b%1\n").arg(n);
    return utf8(text);
}

QByteArray hoverFile(int n)
{
    return utf8(QStringLiteral("# 悬浮文字\ntext:\n- '§a第%1个'\n- \"第二行 \\\"引号\\\"\"\n").arg(n));
}

QByteArray imageFile(int n)
{
    const int part = n % 8;
    const int width = 8 + part;
    QString text = QStringLiteral("# 图片 %1\n").arg(n);
    text += n % 2 ? QStringLiteral("image: \"[local]parts\\\\part%1.png\"\n").arg(part)
                  : QStringLiteral("image: '[local]parts\\part%1.png'\n").arg(part);
    text += QStringLiteral("x: %1\ny: '%2'\n\nwidth: %3\nhigh: 8\n").arg(n % 80).arg(n % 70).arg(width);
    if (n % 3 == 0)
        text += QStringLiteral("xshow: %1\nyshow: 8\n").arg(width);
    else if (n % 3 == 1)
        text += QStringLiteral("xshow: %1   # 显示得大些\n").arg(2 * width);
    if (n % 5 == 0)
        text += QStringLiteral("layer: 2\n");
    return utf8(text);
}

QByteArray textFile(int n)
{
    QString text = QStringLiteral("# 文本\nx: %1\ny: %2\ntext:\n- '文本 %3'\n").arg(n % 50).arg(n % 60).arg(n);
    if (n % 4 == 0)
        text += QStringLiteral("- \"第二行，\n  接着写\"\n- 第三行\n");
    if (n % 5 == 0)
        text += QStringLiteral("colour: red\n");
    return utf8(text);
}

QByteArray guiText()
{
    QString text = QStringLiteral("# 大菜单，手工维护\ngui: \"[local]gui\\\\chest.png\"\nx: -1\ny: -1\n"
                                  "width: 88\nhigh: 83   # 箱子\nowner: 'someone'\n\nbuttons:\n");
    for (int n = 1; n <= buttonCount; ++n)
        text += QStringLiteral("- big/b%1\n").arg(n);
    text += QStringLiteral("image:\n");
    for (int n = 1; n <= imageCount; ++n)
        text += QStringLiteral("  - 'big/i%1'\n").arg(n);
    text += QStringLiteral("# 文本\ntext:\n");
    for (int n = 1; n <= textCount; ++n)
        text += QStringLiteral("- big/t%1\n").arg(n);
    return utf8(text);
}

void writeSet()
{
    f().texture(QStringLiteral("gui/chest.png"), {176, 166});
    for (int i = 0; i < 8; ++i)
        f().texture(QStringLiteral("parts/part%1.png").arg(i), {16 + 2 * i, 16});
    const QString root = QStringLiteral("set/Quillon/");
    f().file(root + QStringLiteral("gui/big.yml"), guiText());
    for (int n = 1; n <= buttonCount; ++n) {
        f().file(root + QStringLiteral("button/big/b%1.yml").arg(n), buttonFile(n));
        if (n % 10 == 7)
            f().file(root + QStringLiteral("text/hovertext/big/button/b%1.yml").arg(n), hoverFile(n));
    }
    for (int n = 1; n <= imageCount; ++n)
        f().file(root + QStringLiteral("image/big/i%1.yml").arg(n), imageFile(n));
    for (int n = 1; n <= textCount; ++n)
        f().file(root + QStringLiteral("text/big/t%1.yml").arg(n), textFile(n));
    quillonFolder = f().folder() + u'/' + root;
    guiFile = quillonFolder + QStringLiteral("gui/big.yml");
    writtenByHand = filesBelow(quillonFolder);
}

/// Saves through the save flow into `folder` under the name "big"; `answers` go to the
/// questions the save asks.
void save(const QString &folder, const QList<Prompts::Answer> &answers)
{
    ScriptedPrompts &prompts = f().prompts();
    prompts.saveFolderAnswers << folder;
    prompts.encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    prompts.textAnswers << QStringLiteral("big");
    prompts.messageAnswers = answers;
    f().editor().saveFlow().saveComposition();
}

bool savedWhole()
{
    return f().log().first() == QStringLiteral("已全部保存完毕");
}

void openSet(benchmark::State &state)
{
    for (auto _ : state) {
        {
            Stopwatch watch(state);
            f().editor().openFlow().load(guiFile);
            QCoreApplication::processEvents();
        }
        if (f().composition().componentCount() != componentCount || f().composition().textCount() != textCount)
            state.SkipWithError("the set did not open whole");
    }
}

/// Over the opened set: the GUI file is there, and the elements' files are written over.
void saveOver()
{
    save(quillonFolder, {Prompts::Answer::Ok, Prompts::Answer::Ok});
}

void saveOverUnchanged(benchmark::State &state)
{
    for (auto _ : state) {
        QCoreApplication::processEvents();
        {
            Stopwatch watch(state);
            saveOver();
        }
        if (!savedWhole())
            state.SkipWithError("the save did not end whole");
    }
    if (filesBelow(quillonFolder) != writtenByHand)
        state.SkipWithError("a save with no edit changed a file");
}

QByteArray withoutXLine(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeIf([](const QByteArray &line) { return line.startsWith("x:"); });
    return lines.join('\n');
}

/// Every element two pixels, one unit, to the right: one recorded edit from the keyboard.
void moveEverything()
{
    FocusHolder *holder = f().widgets().focusHolder;
    holder->setFocus();
    QTest::keyClick(holder, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(holder, Qt::Key_Right);
    QCoreApplication::processEvents();
}

void saveOverMoved(benchmark::State &state)
{
    for (auto _ : state) {
        moveEverything();
        {
            Stopwatch watch(state);
            saveOver();
        }
        if (!savedWhole())
            state.SkipWithError("the save did not end whole");
    }
    // Each element's file changed in its "x" line alone; the GUI file and the hover texts did not change.
    const QMap<QString, QByteArray> now = filesBelow(quillonFolder);
    int changed = 0;
    for (auto file = now.cbegin(); file != now.cend(); ++file) {
        const QByteArray &before = writtenByHand.value(file.key());
        if (file.value() == before)
            continue;
        ++changed;
        if (withoutXLine(file.value()) != withoutXLine(before))
            state.SkipWithError("a moved save changed more than the place");
    }
    if (now.keys() != writtenByHand.keys() || changed != componentCount + textCount)
        state.SkipWithError("the moved save did not change exactly the elements' files");
}

/// A new set in a folder of its own each time: every file in the writer's form.
void saveIntoNewFolder(benchmark::State &state)
{
    static int saves = 0;
    for (auto _ : state) {
        const QString folder = f().folder() + QStringLiteral("/fresh%1").arg(++saves);
        lastNewFolder = folder;
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        {
            Stopwatch watch(state);
            // The elements name files of the opened set: a new set, not a write over them.
            save(folder, {Prompts::Answer::Cancel});
        }
        if (!savedWhole())
            state.SkipWithError("the save did not end whole");
        if (filesBelow(folder + QStringLiteral("/Quillon")).size() != writtenByHand.size())
            state.SkipWithError("the new set has another number of files");
    }
}

/// Today's save over a set the writer wrote itself: the last new set, written over each
/// time, every file as the writer writes it now.
void saveOverWritersOwn(benchmark::State &state)
{
    const QString folder = lastNewFolder + QStringLiteral("/Quillon");
    const QMap<QString, QByteArray> before = filesBelow(folder);
    for (auto _ : state) {
        QCoreApplication::processEvents();
        {
            Stopwatch watch(state);
            // The name is taken; its files are written over.
            save(folder, {Prompts::Answer::Ok, Prompts::Answer::Ok});
        }
        if (!savedWhole())
            state.SkipWithError("the save did not end whole");
    }
    // Only the buttons' ids are drawn anew.
    const QMap<QString, QByteArray> after = filesBelow(folder);
    int changed = 0;
    for (auto file = after.cbegin(); file != after.cend(); ++file)
        changed += file.value() != before.value(file.key()) ? 1 : 0;
    if (after.keys() != before.keys() || changed != buttonCount)
        state.SkipWithError("the save over the writer's files changed other files than the buttons'");
}

void add(const char *name, void (*function)(benchmark::State &))
{
    benchmark::RegisterBenchmark(name, function)
        ->Iterations(1)
        ->Repetitions(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    editorFixture = std::make_unique<EditorFixture>([](EditorOptions &options) { options.savePauseMilliseconds = 0; });
    writeSet();

    // In this order: the saves over the set need it opened, and the new set's references
    // replace those of the opened files.
    add("save_over/open_hand_edited_1000", openSet);
    add("save_over/no_edit", saveOverUnchanged);
    add("save_over/every_element_moved", saveOverMoved);
    add("save_over/new_folder_writer_form", saveIntoNewFolder);
    add("save_over/writer_form_over_own_files", saveOverWritersOwn);
    const std::string goal = "<= new_folder_writer_form";
    MedianReporter reporter(std::map<std::string, std::string>{{"save_over/open_hand_edited_1000", "< 1 s"},
                                                                {"save_over/no_edit", goal},
                                                                {"save_over/every_element_moved", goal}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    editorFixture.reset();
    return 0;
}
