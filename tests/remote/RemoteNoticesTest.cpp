/*
 * Tests the editor's remote notices against a LocalHttpServer on the loopback address.
 * RemoteEditor queues the server's answers, writes a "remote" settings file that points every host
 * at that server, and starts an EditorFixture that records opened links. Each test lets the notice
 * sequence run, which is login, notice requests, then logout. It then checks the requests the
 * server saw, the notice views and where they sit, and the temporary page files beside the
 * program. NoticeFiles and followClickedLink are also driven directly.
 */
#include "RemoteNoticesTest.h"

#include "LocalHttpServer.h"
#include "RemoteTestSupport.h"
#include "panels/SavingWindow.h"
#include "remote/NavigationRule.h"
#include "remote/NoticeFiles.h"
#include "remote/NoticePanels.h"
#include "remote/NoticeView.h"
#include "app/SaveFlow.h"
#include "support/EditorFixture.h"
#include "support/FifoWatchdog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The three paths match the login_api, notice_api and logout_api values that writeSettings writes,
// with a leading slash.
const QByteArray loginPath = "/1111aaaa2222bbbb";
const QByteArray noticePath = "/3333cccc4444dddd";
const QByteArray logoutPath = "/5555eeee6666ffff";
// The login answer's body; every later request body must carry it back as StatusCode.
const QByteArray statusCode = "ST-7f3a 42"; // passed on as it came, unchecked
const QByteArray indexPage = "<html><body><a href=\"http://news.example/\">index notice</a></body></html>";
const QByteArray savePage = "<p>save notice</p>";
// Milliseconds that each QTRY wait on the notice sequence may take.
constexpr int sequenceLimit = 5000;

// Gives an empty array when the file cannot be opened, so a missing file fails the comparison with
// the expected page.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A started editor whose "remote" settings point at a local server.
struct RemoteEditor
{
    /// `noticeAnswers` are the bodies of the answers to the index and the save notice request.
    explicit RemoteEditor(bool withSettings = true,
                          const QList<QByteArray> &noticeAnswers = {encode(QStringLiteral("qz"), indexPage).toLatin1(),
                                                                    encode(QStringLiteral("Ab"), savePage).toLatin1()})
        : RemoteEditor(withSettings, answers(noticeAnswers))
    {
    }
    // Server answers are queued before the editor starts, since the editor may begin its login at
    // start; the tests expect the notice answers to be served in the order given, so the first
    // notice request gets the index page.
    RemoteEditor(bool withSettings, const QList<LocalHttpServer::Answer> &noticeAnswers)
    {
        server.answer(loginPath, LocalHttpServer::ok(statusCode));
        for (const LocalHttpServer::Answer &answer : noticeAnswers)
            server.answer(noticePath, answer);
        // The options hook runs before the Editor is made, so the settings file is already in the
        // program folder when the editor reads it.
        fixture = std::make_unique<EditorFixture>([this, withSettings](EditorOptions &options) {
            // Links the editor would hand to the browser are recorded here instead, for tests to
            // check.
            options.openLink = [this](const QUrl &url) { opened << url; };
            options.remoteBounds = {1000};
            if (withSettings)
                writeSettings(options.programFolder);
        });
    }
    // QVERIFY returns from this void function on failure. The stat host and port also name the
    // local server, so usage pings land in its request log too.
    void writeSettings(const QString &programFolder)
    {
        QDir().mkpath(programFolder);
        QFile ini(programFolder + QStringLiteral("/Tarnel.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[remote]\r\napi_host=127.0.0.1:" + QByteArray::number(server.port())
                  + "\r\nlogin_api=1111aaaa2222bbbb\r\nnotice_api=3333cccc4444dddd\r\nlogout_api=5555eeee6666ffff"
                    "\r\naccount=abcdef\r\npassword=qwerty\r\nstat_host=127.0.0.1\r\nstat_port="
                  + QByteArray::number(server.port()) + "\r\n");
    }

    // Wraps each body in a plain OK answer; an empty body stays an empty answer.
    static QList<LocalHttpServer::Answer> answers(const QList<QByteArray> &bodies)
    {
        QList<LocalHttpServer::Answer> answers;
        for (const QByteArray &body : bodies)
            answers << LocalHttpServer::ok(body);
        return answers;
    }
    // True once any logout POST has reached the server, which marks the end of the notice
    // sequence.
    bool loggedOut()
    {
        return !server.requestsStarting("POST " + logoutPath).isEmpty();
    }
    NoticeView *indexView() { return panels().indexView(); }
    NoticeView *saveView() { return panels().saveView(); }
    NoticePanels &panels() { return fixture->editor().noticePanels(); }
    QString programFile(const char *name) { return fixture->folder() + QStringLiteral("/program/") + QLatin1String(name); }
    // Matches the whole request line, so id=1 does not count requests for id=10 or id=12.
    int pings(int id)
    {
        return int(server.requestsStarting("GET /stat.php?id=" + QByteArray::number(id) + " HTTP/1.1").size());
    }

    // Members are destroyed in reverse order, so the fixture (and its editor) goes before the
    // server.
    LocalHttpServer server; // outlives the editor
    QList<QUrl> opened;
    std::unique_ptr<EditorFixture> fixture;
};

} // namespace

// Only http, https and mailto links go to the browser; the "https" row shows the scheme is matched
// without regard to case. Local files, other schemes, scripts and relative links do not.
void RemoteNoticesTest::navigationRule_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("toBrowser");

    QTest::newRow("http") << "http://news.example/a?b=1" << true;
    QTest::newRow("https") << "HTTPS://news.example/" << true;
    QTest::newRow("mailto") << "mailto:maker@news.example" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("custom scheme") << "ms-settings:privacy" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("relative") << "other.htm" << false;
}

// Each row's link either reaches the callback unchanged, exactly once, or not at all.
void RemoteNoticesTest::navigationRule()
{
    QFETCH(QString, link);
    QFETCH(bool, toBrowser);
    QList<QUrl> opened;
    followClickedLink(QUrl(link), [&](const QUrl &url) { opened << url; });
    QCOMPARE(opened, toBrowser ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
}

// Runs the full sequence with the default answers and checks the requests, both views and the
// files.
void RemoteNoticesTest::noticeSequenceShowsBothNotices()
{
    RemoteEditor r;
    // The pages are written beside the program for a while, as the service sent them.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(r.programFile("save_temp.htm")), sequenceLimit);
    QCOMPARE(readAll(r.programFile("index_temp.htm")), indexPage);
    QCOMPARE(readAll(r.programFile("save_temp.htm")), savePage);
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);

    // Expected order: login, the index notice (Version=2.0), the save notice (Version=1.0), then
    // logout. Only the login sends the account and password; every later body sends the login's
    // status code instead.
    const QList<LocalHttpServer::Request> posts = r.server.requestsStarting("POST");
    QStringList lines;
    QList<QByteArray> bodies;
    for (const LocalHttpServer::Request &post : posts) {
        lines << QString::fromLatin1(post.requestLine);
        bodies << post.body;
        QCOMPARE(post.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    }
    QCOMPARE(lines, QStringList({"POST /1111aaaa2222bbbb HTTP/1.1", "POST /3333cccc4444dddd HTTP/1.1",
                                 "POST /3333cccc4444dddd HTTP/1.1", "POST /5555eeee6666ffff HTTP/1.1"}));
    QCOMPARE(bodies, QList<QByteArray>({"UserName=abcdef&UserPwd=qwerty&Version=1.0",
                                        "StatusCode=" + statusCode + "&UserName=abcdef&Version=2.0",
                                        "StatusCode=" + statusCode + "&UserName=abcdef&Version=1.0",
                                        "StatusCode=" + statusCode + "&UserName=abcdef"}));

    // The index view sits inside the main window's notice frame at fixed geometry, and both are
    // shown.
    QVERIFY(r.indexView());
    QCOMPARE(r.indexView()->toPlainText(), QStringLiteral("index notice"));
    QCOMPARE(r.indexView()->objectName(), QStringLiteral("超文本浏览框_广告"));
    QCOMPARE(r.indexView()->parentWidget(), r.fixture->widgets().noticeFrame);
    QCOMPARE(r.indexView()->geometry(), QRect(-4, -4, 398, 153));
    QVERIFY(r.indexView()->isVisible());
    QVERIFY(r.fixture->widgets().noticeFrame->isVisible());

    // The save notice goes to the saving window's notice area, not to the notice frame.
    QVERIFY(r.saveView());
    QCOMPARE(r.saveView()->toPlainText(), QStringLiteral("save notice"));
    QCOMPARE(r.saveView()->parentWidget(), r.fixture->editor().saveFlow().savingWindow()->noticeArea());

    // The logout comes after the files were removed.
    QVERIFY(!QFile::exists(r.programFile("index_temp.htm")));
    QVERIFY(!QFile::exists(r.programFile("save_temp.htm")));

    // The first background closes the panel for good.
    r.fixture->drop({r.fixture->texture(QStringLiteral("bg.png"), {100, 80})});
    QVERIFY(r.fixture->widgets().noticeFrame->isHidden());
}

// An empty body for the index notice gives no index view and keeps the frame hidden. The save
// notice is still shown and no page file is left behind.
void RemoteNoticesTest::emptyIndexAnswerLeavesPanelHidden()
{
    RemoteEditor r(true, QList<QByteArray>{QByteArray(), encode(QStringLiteral("Ab"), savePage).toLatin1()});
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);
    QVERIFY(!r.panels().indexView());
    QVERIFY(r.fixture->widgets().noticeFrame->isHidden());
    QVERIFY(r.saveView());
    QCOMPARE(r.saveView()->toPlainText(), QStringLiteral("save notice"));
    QVERIFY(!QFile::exists(r.programFile("save_temp.htm")));
    QVERIFY(!QFile::exists(r.programFile("index_temp.htm")));
}

// Serves an index page that tries to navigate, refresh, run a script that reads a local file, and
// load local and remote pictures, a style sheet and a frame. The view must show its text and do
// none of that.
void RemoteNoticesTest::hostileNoticeOnlyShows()
{
    // The picture is plain red, so any red pixel in the grabbed panel means a local file was
    // drawn.
    QTemporaryDir secrets;
    QImage secret(40, 30, QImage::Format_RGB32);
    secret.fill(Qt::red);
    const QString secretFile = secrets.filePath(QStringLiteral("secret.png"));
    QVERIFY(secret.save(secretFile));
    const QByteArray secretUrl = QUrl::fromLocalFile(secretFile).toEncoded();
    // A second server whose request log must stay empty.
    LocalHttpServer elsewhere; // any fetch of a remote address would show here
    const QByteArray remote = "http://" + elsewhere.address().toLatin1();
    // Reads a local file and sends it out by navigating, refreshes, and loads local and
    // remote pictures, a style sheet and a frame.
    const QByteArray page =
        "<html><head><meta http-equiv=\"refresh\" content=\"0;url=" + remote + "/refreshed\">"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + secretUrl + "\"></head>"
        "<body onload=\"location='" + remote + "/loaded'\">"
        "<script>var r = new XMLHttpRequest(); r.open('GET', '" + secretUrl + "', false); r.send();"
        "for (var i = 0; i < 3; ++i) location.href = '" + remote + "/?' + r.responseText;</script>"
        "<p>plain words</p><img src=\"" + secretUrl + "\"><img src=\"" + secretFile.toUtf8() + "\">"
        "<img src=\"" + remote + "/pixel.png\"><iframe src=\"" + secretUrl + "\"></iframe></body></html>";
    RemoteEditor r(true, QList<QByteArray>{encode(QStringLiteral("qz"), page).toLatin1(),
                                           encode(QStringLiteral("Ab"), savePage).toLatin1()});
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);
    QTest::qWait(300); // time for a refresh, a script or a load, had any run

    QVERIFY(r.indexView());
    // The script's source must not be shown as text either.
    const QString shown = r.indexView()->toPlainText();
    QVERIFY2(shown.contains(u"plain words"), qPrintable(shown));
    QVERIFY2(!shown.contains(u"XMLHttpRequest"), qPrintable(shown));
    QVERIFY(r.opened.isEmpty());
    QVERIFY(elsewhere.requests().isEmpty());
    // The local picture was not read: nothing red anywhere in the panel.
    const QImage panel = r.indexView()->grab().toImage();
    // Walks every pixel of the panel; one red pixel fails the test.
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x)
            QVERIFY(panel.pixelColor(x, y) != QColor(Qt::red));
    }
}

// The editor is ended either after both page files exist or while a notice request is still
// unanswered.
void RemoteNoticesTest::noticeFilesGoWhenTheEditorEndsFirst_data()
{
    QTest::addColumn<bool>("noticesCame");

    QTest::newRow("within the second the files are kept") << true;
    QTest::newRow("while the notices are still coming") << false;
}

// Destroying the fixture ends the editor, which must remove the page files at once; the notice
// thread that is still running must not write them again.
void RemoteNoticesTest::noticeFilesGoWhenTheEditorEndsFirst()
{
    QFETCH(bool, noticesCame);
    // A silent service keeps the notice thread waiting until the request's bound ends.
    RemoteEditor r(true, noticesCame ? RemoteEditor::answers({encode(QStringLiteral("Ab"), savePage).toLatin1()})
                                     : QList<LocalHttpServer::Answer>{{{}, {}, true}});
    const QString index = r.programFile("index_temp.htm");
    const QString save = r.programFile("save_temp.htm");
    if (noticesCame)
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(save) && QFile::exists(index), sequenceLimit);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!r.server.requestsStarting("POST " + noticePath).isEmpty(), sequenceLimit);

    // Ends the editor; the server stays, since it is a separate member of r.
    r.fixture.reset();
    QVERIFY(!QFile::exists(index));
    QVERIFY(!QFile::exists(save));
    // The notice thread goes on to its logout, and writes nothing on its way.
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);
    QVERIFY(!QFile::exists(index));
    QVERIFY(!QFile::exists(save));
}

// A symbolic link at the save name and a FIFO at the index name stand in for files made by someone
// else. NoticeFiles must neither write through them nor remove them.
void RemoteNoticesTest::noticeNamesTakenByOthersAreLeftAlone()
{
#ifndef Q_OS_UNIX
    QSKIP("planting links and FIFOs needs no privilege only on Unix");
#endif
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();
    const QString save = dir.filePath(QStringLiteral("save_temp.htm"));
    // Writing through this link would change the victim file, which is read back below.
    QVERIFY(QFile::link(victim, save));
    const QString index = dir.filePath(QStringLiteral("index_temp.htm"));
    // Opening a FIFO for writing blocks until a reader opens it, so the time check below catches
    // an open.
    const FifoWatchdog fifo(index);
    QVERIFY(fifo.made());

    // The writes go to the folder that holds the link and the FIFO.
    NoticeFiles files(dir.path());
    QElapsedTimer clock;
    clock.start();
    files.write(QStringLiteral("index_temp.htm"), "<p>page</p>");
    files.write(QStringLiteral("save_temp.htm"), "<p>page</p>");
    // Not a speed goal: a FIFO is never opened, nor waited for.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!fifo.written());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("precious"));

    // What the editor did not write, it does not remove either.
    files.close();
    QVERIFY(QFileInfo(save).isSymLink());
    QVERIFY(QFileInfo::exists(index));
}

// One ping with id 1 comes at start; each save that completes sends one ping with id 2, and a save
// cancelled at either prompt sends none.
void RemoteNoticesTest::usagePings()
{
    RemoteEditor r;
    QTRY_COMPARE_WITH_TIMEOUT(r.pings(1), 1, sequenceLimit);
    QCOMPARE(r.pings(2), 0);

    EditorFixture &f = *r.fixture;
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 80})});
    const QString out = f.folder() + QStringLiteral("/out");
    QDir().mkpath(out);
    ScriptedPrompts &prompts = f.prompts();
    // Queues answers for the folder, encoding and name prompts, clicks Save, then closes the
    // saving window so the next click starts a fresh save.
    const auto save = [&](std::optional<QString> name) {
        prompts.saveFolderAnswers << out;
        prompts.encodingAnswers << EncodingChoice{ExportEncoding::Utf8, true};
        prompts.textAnswers << name;
        QTest::mouseClick(f.widgets().save, Qt::LeftButton);
        f.editor().saveFlow().savingWindow()->dismiss();
    };
    save(QStringLiteral("first"));
    save(std::nullopt); // cancelled at the name prompt
    // With no folder answer left, the folder prompt is cancelled.
    f.prompts().saveFolderAnswers.clear();
    QTest::mouseClick(f.widgets().save, Qt::LeftButton); // cancelled at the folder prompt
    save(QStringLiteral("second"));

    QTRY_COMPARE_WITH_TIMEOUT(r.pings(2), 2, sequenceLimit);
    QTest::qWait(200); // a ping of a cancelled save would come within this time
    QCOMPARE(r.pings(2), 2);
    QCOMPARE(r.pings(1), 1);
    // The ping's Host header names the server's address, which comes from stat_host and stat_port.
    const LocalHttpServer::Request ping = r.server.requestsStarting("GET /stat.php?id=2").first();
    QCOMPARE(ping.headers.value("host"), r.server.address().toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);
}

// Without a settings file the editor still loads and saves, but no request is sent and no notice
// is made.
void RemoteNoticesTest::withoutSettingsNothingIsSent()
{
    RemoteEditor r(false);
    EditorFixture &f = *r.fixture;
    QVERIFY(f.log().contains(QStringLiteral("载入完成...")));
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 80})});
    f.prompts().saveFolderAnswers << f.folder();
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, true};
    f.prompts().textAnswers << QStringLiteral("menu");
    QTest::mouseClick(f.widgets().save, Qt::LeftButton);
    // The save still writes its file, so a missing remote setup does not block saving.
    QVERIFY(QFile::exists(f.folder() + QStringLiteral("/Quillon/gui/menu.yml")));

    QTest::qWait(300);
    QVERIFY(r.server.requests().isEmpty());
    QVERIFY(!r.panels().indexView());
    QVERIFY(!r.panels().saveView());
    QVERIFY(f.widgets().noticeFrame->isHidden());
    QVERIFY(!QFile::exists(r.programFile("save_temp.htm")));
    // The saving window's notice area gets no child widget at all.
    QVERIFY(f.editor().saveFlow().savingWindow()->noticeArea()->children().isEmpty());
}
