// The hover preview and the notices as a user meets them, under an X server (Xvfb):
// - the first preview of a run: from the hover event until the tooltip is drawn, and the
//   memory it adds (a fresh process for every run, since only a run's first counts);
// - every later preview, in one process, alternating between two components;
// - with notices on, the first click after start: posted the moment the notices have
//   come, answered once every event before it (the notices' display among them) is done.
#include "MedianReporter.h"

#include "LocalHttpServer.h"
#include "RemoteTestSupport.h"
#include "canvas/HoverPreview.h"
#include "canvas/TooltipView.h"
#include "remote/NoticePanels.h"
#include "support/CanvasFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QSemaphore>
#include <QThread>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const QPoint insideFirst(336, 354); // component 1 of the CanvasFixture
const QPoint insideSecond(376, 354);
const QPoint emptyCanvas(100, 100);
constexpr int settleMilliseconds = 300;

double ownResidentMiB()
{
    return processTreeResidentMiB(long(getpid()));
}

void settle(int milliseconds = settleMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

/// Hovers `pointer` and returns the seconds until the tooltip has been drawn.
double secondsUntilDrawn(CanvasFixture &f, QPoint pointer)
{
    PaintCounter counter(f.editor().hoverPreview().view());
    QElapsedTimer timer;
    timer.start();
    f.moveTo(pointer);
    while (counter.paints == 0 && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(timer.nsecsElapsed()) / 1e9;
}

std::unique_ptr<CanvasFixture> previewFixture()
{
    auto f = std::make_unique<CanvasFixture>();
    f->drop({f->texture(QStringLiteral("parts/second.png"), {20, 10})});
    f->composition().setComponentRect(2, QRect(insideSecond - QPoint(4, 4), QSize(20, 10)));
    f->setBag(u"hovertext", QStringLiteral("§6§l钻石商店\\n\\§7点击开始 §a进入游戏"), 1);
    f->setBag(u"hovertext", QStringLiteral("§c离开\\n\\§8回到大厅"), 2);
    f->clickEmptyCanvas();
    f->moveTo(emptyCanvas);
    settle();
    return f;
}

/// One run's first preview: prints its seconds and the MiB it added.
int firstPreviewOnce()
{
    std::unique_ptr<CanvasFixture> f = previewFixture();
    const double before = ownResidentMiB();
    const double seconds = secondsUntilDrawn(*f, insideFirst);
    settle();
    std::printf("%.6f %.2f\n", seconds, ownResidentMiB() - before);
    return 0;
}

/// The notice service on a thread of its own, so that it answers while the editor's
/// thread is held up.
class NoticeServiceThread : public QThread
{
public:
    quint16 port() const { return m_port; }
    void waitUntilListening() { m_listening.acquire(); }

protected:
    void run() override
    {
        LocalHttpServer server;
        server.answer("/1111aaaa2222bbbb", LocalHttpServer::ok("ST-1"));
        server.answer("/3333cccc4444dddd",
                      LocalHttpServer::ok(encode(QStringLiteral("qz"), "<p>公告：<b>新版本</b></p>").toLatin1()));
        m_port = server.port();
        m_listening.release();
        exec();
    }

private:
    quint16 m_port = 0;
    QSemaphore m_listening;
};

/// One run's first click with notices on: prints its seconds.
int firstClickOnce()
{
    NoticeServiceThread service;
    service.start();
    service.waitUntilListening();
    QString saveNotice;
    EditorFixture f([&](EditorOptions &options) {
        options.openLink = [](const QUrl &) {};
        QDir().mkpath(options.programFolder);
        saveNotice = QDir(options.programFolder).filePath(QStringLiteral("save_temp.htm"));
        QFile ini(QDir(options.programFolder).filePath(QStringLiteral("Tarnel.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[remote]\r\napi_host=127.0.0.1:" + QByteArray::number(service.port())
                  + "\r\nlogin_api=1111aaaa2222bbbb\r\nnotice_api=3333cccc4444dddd\r\nlogout_api=5555eeee6666ffff"
                    "\r\naccount=abcdef\r\npassword=qwerty\r\n");
    });
    // The notices come while the user is about to click: their display waits in the queue.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(saveNotice) && waited.elapsed() < 10000)
        QThread::msleep(1);
    QThread::msleep(5);

    QWidget *canvas = f.widgets().canvas;
    const QPointF at(emptyCanvas);
    bool answered = false;
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::postEvent(canvas, new QMouseEvent(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(canvas, new QMouseEvent(QEvent::MouseButtonRelease, at, canvas->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QMetaObject::invokeMethod(canvas, [&] { answered = true; }, Qt::QueuedConnection);
    while (!answered)
        QCoreApplication::processEvents();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const bool shown = f.editor().noticePanels().saveView() != nullptr;
    std::printf("%.6f %d\n", seconds, shown ? 1 : 0);
    service.quit();
    service.wait();
    return 0;
}

/// Runs this program again with `mode` and reads the figures it prints.
bool runOnce(const std::string &program, const char *mode, double &first, double &second)
{
    FILE *child = popen((program + " " + mode).c_str(), "r");
    if (!child)
        return false;
    const int read = std::fscanf(child, "%lf %lf", &first, &second);
    return pclose(child) == 0 && read == 2;
}

void firstPreview(benchmark::State &state, std::string program)
{
    for (auto _ : state) {
        double seconds = 0;
        double addedMiB = 0;
        if (!runOnce(program, "--first-preview", seconds, addedMiB)) {
            state.SkipWithError("the measuring run failed");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["added_MiB"] = addedMiB;
    }
}

void firstClick(benchmark::State &state, std::string program)
{
    for (auto _ : state) {
        double seconds = 0;
        double noticesShown = 0;
        if (!runOnce(program, "--first-click", seconds, noticesShown) || noticesShown != 1) {
            state.SkipWithError("the measuring run failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void laterPreview(benchmark::State &state)
{
    std::unique_ptr<CanvasFixture> f = previewFixture();
    secondsUntilDrawn(*f, insideFirst); // the run's first
    int step = 0;
    for (auto _ : state) {
        f->moveTo(emptyCanvas);
        settle(20);
        state.SetIterationTime(secondsUntilDrawn(*f, ++step % 2 ? insideSecond : insideFirst));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--first-preview" || mode == "--first-click") {
        QApplication app(argc, argv);
        return mode == "--first-preview" ? firstPreviewOnce() : firstClickOnce();
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    benchmark::RegisterBenchmark("preview/first_visible", firstPreview, program)
        ->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("preview/later_visible", laterPreview)
        ->Iterations(20)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("notices/first_click_answered", firstClick, program)
        ->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

    MedianReporter reporter(std::map<std::string, std::string>{
        {"preview/first_visible", "< 50 ms, memory < 5 MiB more"},
        {"preview/later_visible", "< 16 ms"},
        {"notices/first_click_answered", "< 300 ms"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
