// Pictures of the two remote notices with the real editor under an X server
// (scripts/screenshots): a local notice service answers as the real one does, and the
// settings file beside the program points at it. The index notice shows above the Canvas
// at start, the save notice in the saving window of a save.
#include "LocalHttpServer.h"
#include "RemoteTestSupport.h"
#include "TourSupport.h"
#include "panels/SavingWindow.h"
#include "remote/NoticePanels.h"
#include "app/DropImport.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "app/SaveFlow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QByteArray loginApi = "1111aaaa2222bbbb";
const QByteArray noticeApi = "3333cccc4444dddd";
const QByteArray logoutApi = "5555eeee6666ffff";

QByteArray dataUrl(const QString &pictureFile)
{
    QFile file(pictureFile);
    return file.open(QIODevice::ReadOnly) ? "data:image/png;base64," + file.readAll().toBase64() : QByteArray();
}

// A notice as the service might send one: text, colours, a table, links, a picture inside
// the page, and what a notice cannot do (a script, a remote picture).
QByteArray indexNotice(const QByteArray &picture)
{
    return "<html><head><meta charset=\"utf-8\"></head><body style=\"background:#fdf6e3\">"
           "<table width=\"100%\"><tr><td><img src=\"" + picture + "\" width=\"32\" height=\"32\"></td>"
           "<td><b style=\"color:#b58900; font-size:16px\">公告：菜单编辑器 1.1 发布</b><br>"
           "<span style=\"color:#268bd2\">新增</span>悬浮文字即时预览，<span style=\"color:#dc322f\">修复</span>"
           "按钮网格的预览残留。</td></tr></table>"
           "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>版本</th><th>日期</th></tr>"
           "<tr><td>1.1</td><td>2024-05-01</td></tr></table>"
           "<p><a href=\"http://news.example/tarnel\">查看更新说明</a> · "
           "<a target=\"_blank\" href=\"mailto:maker@news.example\">联系我们</a></p>"
           "<script>document.write('<p>脚本运行了</p>'); location.href = 'http://news.example/?x';</script>"
           "<img src=\"http://news.example/tracker.png\"></body></html>";
}

QByteArray saveNotice()
{
    return "<html><head><meta charset=\"utf-8\"></head><body>"
           "<p style=\"color:#859900\"><b>保存提示</b>：保存后请在服务器上执行 <code>/quillon reload</code>。</p>"
           "<p><a href=\"https://news.example/help/save\">保存帮助</a></p></body></html>";
}

void writeSettings(const QString &programFolder, const LocalHttpServer &server)
{
    QFile ini(QDir(programFolder).filePath(QStringLiteral("Tarnel.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return;
    ini.write("[remote]\r\napi_host=" + server.address().toLatin1() + "\r\nlogin_api=" + loginApi
              + "\r\nnotice_api=" + noticeApi + "\r\nlogout_api=" + logoutApi
              + "\r\naccount=abcdef\r\npassword=qwerty\r\n");
}

bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        wait(20);
    return done();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: tarnel_notice_screenshots TEXTURES OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(12);
    QApplication::setFont(font);
    const QDir textures(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));

    LocalHttpServer server;
    server.answer("/" + loginApi, LocalHttpServer::ok("ST-1"));
    const QByteArray picture = dataUrl(textures.filePath(QStringLiteral("icons/diamond.png")));
    server.answer("/" + noticeApi, LocalHttpServer::ok(encode(QStringLiteral("qz"), indexNotice(picture)).toLatin1()));
    server.answer("/" + noticeApi, LocalHttpServer::ok(encode(QStringLiteral("Ab"), saveNotice()).toLatin1()));
    QTemporaryDir program;
    writeSettings(program.path(), server);

    auto prompts = std::make_unique<TourPrompts>();
    TourPrompts &answers = *prompts;
    EditorOptions options;
    options.texturesRoot = textures.absolutePath();
    options.programFolder = program.path();
    // A tour neither leaves snapshots in the user's data folder nor finds the user's.
    options.recoveryFolder = program.filePath(QStringLiteral("recovery"));
    Editor editor(options, std::move(prompts));
    editor.window().move(0, 0);
    editor.window().show();
    editor.window().activateWindow();
    editor.start();

    if (!waitFor([&] { return editor.noticePanels().indexView() != nullptr; }, 10000)) {
        std::fputs("the index notice did not come\n", stderr);
        return 1;
    }
    wait(500);
    if (!editor.window().grab().save(output.filePath(QStringLiteral("notice-index.png"))))
        return 1;

    // A background closes the index panel; a save shows the save notice.
    editor.dropImport().importImageFile(editor.texturesRoot() + QStringLiteral("gui") + QDir::separator()
                                        + QStringLiteral("main_menu.png"));
    answers.saveFolder = program.filePath(QStringLiteral("out"));
    answers.guiName = QStringLiteral("notice");
    QDir().mkpath(answers.saveFolder);
    editor.window().widgets().save->click();
    wait(500);
    return editor.saveFlow().savingWindow()->grab().save(output.filePath(QStringLiteral("notice-save.png"))) ? 0 : 1;
}
