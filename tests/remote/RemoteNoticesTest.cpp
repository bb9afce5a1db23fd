#include "RemoteNoticesTest.h"

#include "LocalHttpServer.h"
#include "RemoteTestSupport.h"
#include "export/SavingWindow.h"
#include "export/SaveFlow.h"
#include "remote/NavigationRule.h"
#include "remote/NoticePanels.h"
#include "support/EditorFixture.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace {

const QByteArray loginPath = "/1111aaaa2222bbbb";
const QByteArray noticePath = "/3333cccc4444dddd";
const QByteArray logoutPath = "/5555eeee6666ffff";
const QByteArray statusCode = "ST-7f3a 42"; // passed on as it came, unchecked
const QByteArray indexPage = "<html><body><a href=\"http://news.example/\">index notice</a></body></html>";
const QByteArray savePage = "<p>save notice</p>";
constexpr int sequenceLimit = 5000;

/// A notice view that loads by reading the file, after asking its filter as a web view does.
class FakeNoticeView : public PageView
{
public:
    explicit FakeNoticeView(QWidget *parent) : m_widget(new QWidget(parent)) {}
    QWidget *widget() override { return m_widget; }
    void load(const QString &filePath) override
    {
        if (!navigate(QUrl::fromLocalFile(filePath)))
            return;
        QFile file(filePath);
        loadedPath = filePath;
        loadedPage = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    void setNavigationFilter(NavigationFilter filter) override { m_filter = std::move(filter); }
    /// What a click on a link does: true when the view went there.
    bool navigate(const QUrl &url) { return !m_filter || m_filter(url); }

    QString loadedPath;
    QByteArray loadedPage;

private:
    QWidget *m_widget;
    NavigationFilter m_filter;
};

/// A started editor whose "remote" settings point at a local server.
struct RemoteEditor
{
    /// `noticeAnswers` are the answers to the index and the save notice request.
    explicit RemoteEditor(bool withSettings = true,
                          const QList<QByteArray> &noticeAnswers = {encode(QStringLiteral("qz"), indexPage).toLatin1(),
                                                                    encode(QStringLiteral("Ab"), savePage).toLatin1()})
    {
        server.answer(loginPath, LocalHttpServer::ok(statusCode));
        for (const QByteArray &answer : noticeAnswers)
            server.answer(noticePath, LocalHttpServer::ok(answer));
        fixture = std::make_unique<EditorFixture>(
            [](QWidget *parent) { return std::unique_ptr<PageView>(std::make_unique<FakeNoticeView>(parent)); },
            [this, withSettings](EditorOptions &options) {
                options.openLink = [this](const QUrl &url) { opened << url; };
                options.remoteBounds = {1000};
                if (withSettings)
                    writeSettings(options.programFolder);
            });
    }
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

    bool loggedOut()
    {
        return !server.requestsStarting("POST " + logoutPath).isEmpty();
    }
    FakeNoticeView *indexView() { return static_cast<FakeNoticeView *>(panels().indexView()); }
    FakeNoticeView *saveView() { return static_cast<FakeNoticeView *>(panels().saveView()); }
    NoticePanels &panels() { return fixture->editor().noticePanels(); }
    QString programFile(const char *name) { return fixture->folder() + QStringLiteral("/program/") + QLatin1String(name); }
    int pings(int id)
    {
        return int(server.requestsStarting("GET /stat.php?id=" + QByteArray::number(id) + " HTTP/1.1").size());
    }

    LocalHttpServer server; // outlives the editor
    QList<QUrl> opened;
    std::unique_ptr<EditorFixture> fixture;
};

} // namespace

void RemoteNoticesTest::navigationRule_data()
{
    QTest::addColumn<QString>("later");
    QTest::addColumn<bool>("toBrowser");

    QTest::newRow("http") << "http://news.example/a?b=1" << true;
    QTest::newRow("https") << "HTTPS://news.example/" << true;
    QTest::newRow("mailto") << "mailto:maker@news.example" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("custom scheme") << "ms-settings:privacy" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
}

void RemoteNoticesTest::navigationRule()
{
    QFETCH(QString, later);
    QFETCH(bool, toBrowser);
    QList<QUrl> opened;
    FirstNavigationOnly rule([&](const QUrl &url) { opened << url; });

    QVERIFY(rule.allow(QUrl::fromLocalFile(QStringLiteral("/p/index_temp.htm"))));
    QVERIFY(opened.isEmpty());
    QVERIFY(!rule.allow(QUrl(later)));
    QCOMPARE(opened, toBrowser ? QList<QUrl>{QUrl(later)} : QList<QUrl>{});
}

void RemoteNoticesTest::noticeSequenceShowsBothNotices()
{
    RemoteEditor r;
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);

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

    QVERIFY(r.indexView());
    QCOMPARE(r.indexView()->loadedPath, QDir::toNativeSeparators(r.programFile("index_temp.htm")));
    QCOMPARE(r.indexView()->loadedPage, indexPage);
    QWidget *indexWidget = r.indexView()->widget();
    QCOMPARE(indexWidget->objectName(), QStringLiteral("超文本浏览框_广告"));
    QCOMPARE(indexWidget->parentWidget(), r.fixture->widgets().noticeFrame);
    QCOMPARE(indexWidget->geometry(), QRect(-4, -4, 398, 153));
    QVERIFY(r.fixture->widgets().noticeFrame->isVisible());

    QVERIFY(r.saveView());
    QCOMPARE(r.saveView()->loadedPath, QDir::toNativeSeparators(r.programFile("save_temp.htm")));
    QCOMPARE(r.saveView()->loadedPage, savePage);
    QCOMPARE(r.saveView()->widget()->parentWidget(), r.fixture->editor().saveFlow().savingWindow()->noticeArea());

    // The logout comes after the files were removed.
    QVERIFY(!QFile::exists(r.programFile("index_temp.htm")));
    QVERIFY(!QFile::exists(r.programFile("save_temp.htm")));

    // The first background closes the panel for good.
    r.fixture->drop({r.fixture->texture(QStringLiteral("bg.png"), {100, 80})});
    QVERIFY(r.fixture->widgets().noticeFrame->isHidden());
}

void RemoteNoticesTest::emptyIndexAnswerLeavesPanelHidden()
{
    RemoteEditor r(true, {QByteArray(), encode(QStringLiteral("Ab"), savePage).toLatin1()});
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);
    QVERIFY(!r.panels().indexView());
    QVERIFY(r.fixture->widgets().noticeFrame->isHidden());
    QVERIFY(r.saveView());
    QCOMPARE(r.saveView()->loadedPage, savePage);
    QVERIFY(!QFile::exists(r.programFile("save_temp.htm")));
}

void RemoteNoticesTest::laterNavigationGoesToTheBrowser()
{
    RemoteEditor r;
    QTRY_VERIFY_WITH_TIMEOUT(r.indexView() && r.saveView(), sequenceLimit);
    QCOMPARE(r.indexView()->loadedPage, indexPage); // the first navigation loaded the notice

    const QUrl link(QStringLiteral("http://news.example/"));
    QVERIFY(!r.indexView()->navigate(link));
    QVERIFY(!r.indexView()->navigate(QUrl(QStringLiteral("file:///etc/passwd"))));
    QVERIFY(!r.saveView()->navigate(link));
    QCOMPARE(r.opened, QList<QUrl>({link, link}));
    QCOMPARE(r.indexView()->loadedPage, indexPage); // the panel stays on its page
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);
}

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
    const auto save = [&](std::optional<QString> name) {
        prompts.saveFolderAnswers << out;
        prompts.encodingAnswers << EncodingChoice{ExportEncoding::Utf8, true};
        prompts.textAnswers << name;
        QTest::mouseClick(f.widgets().save, Qt::LeftButton);
        f.editor().saveFlow().savingWindow()->dismiss();
    };
    save(QStringLiteral("first"));
    save(std::nullopt); // cancelled at the name prompt
    f.prompts().saveFolderAnswers.clear();
    QTest::mouseClick(f.widgets().save, Qt::LeftButton); // cancelled at the folder prompt
    save(QStringLiteral("second"));

    QTRY_COMPARE_WITH_TIMEOUT(r.pings(2), 2, sequenceLimit);
    QTest::qWait(200); // a ping of a cancelled save would come within this time
    QCOMPARE(r.pings(2), 2);
    QCOMPARE(r.pings(1), 1);
    const LocalHttpServer::Request ping = r.server.requestsStarting("GET /stat.php?id=2").first();
    QCOMPARE(ping.headers.value("host"), r.server.address().toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(r.loggedOut(), sequenceLimit);
}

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
    QVERIFY(QFile::exists(f.folder() + QStringLiteral("/Quillon/gui/menu.yml")));

    QTest::qWait(300);
    QVERIFY(r.server.requests().isEmpty());
    QVERIFY(!r.panels().indexView());
    QVERIFY(!r.panels().saveView());
    QVERIFY(f.widgets().noticeFrame->isHidden());
    QVERIFY(f.editor().saveFlow().savingWindow()->noticeArea()->children().isEmpty());
}
