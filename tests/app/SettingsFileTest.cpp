/*
 * Tests how settings files are read and written. Covered are which [remote] values switch the
 * notice and ping services on, how an oversized file is refused for both reading and writing, and
 * that user files which are too large or are FIFOs neither stall startup and saving nor get
 * replaced. The pause between save steps is tested as coming from a run option or from the user's
 * file, with bad values falling back to a default. Each test writes its files into a temporary
 * folder and reads them back through IniFile.
 */
#include "SettingsFileTest.h"

#include "io/IniFile.h"
#include "remote/RemoteSettings.h"
#include "app/MainMenus.h"
#include "app/SaveFlow.h"
#include "support/EditorFixture.h"
#include "support/FifoWatchdog.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Every key both services need, with CRLF line ends. The password's semicolon follows a word with
// no space before it, and the rows expect that value to be read whole.
const QByteArray usableSection = "[remote]\r\n"
                                 "; the notice service\r\n"
                                 "api_host=notices.example.org:8080\r\n"
                                 "login_api=1111aaaa\r\nnotice_api=2222bbbb\r\nlogout_api=3333cccc\r\n"
                                 "account=abcdef\r\npassword=a secret; with spaces\r\n"
                                 "stat_host=stats.example.org\r\nstat_port=80\r\n";

// Writes the bytes, or nothing if the file cannot be opened, then returns whatever IniFile::read
// makes of the path.
IniFile iniOf(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    return IniFile::read(path);
}

} // namespace

void SettingsFileTest::remoteValues_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("notices");
    QTest::addColumn<bool>("pings");
    QTest::addColumn<QStringList>("reported"); // the keys named on the standard error

    // In the rows, a value with " ;" in it is reported by key, and the service it belongs to is
    // turned off. A bad value turns off only its own service: an api port of 99999 stops notices
    // but not pings.
    QTest::newRow("comments on lines of their own") << usableSection << true << true << QStringList();
    QTest::newRow("inline comments, as an old example had them")
        << QByteArray("[remote]\r\napi_host=notices.example.org      ; notice service\r\n"
                      "login_api=1111aaaa                ; the three identifiers\r\nnotice_api=2222bbbb\r\n"
                      "logout_api=3333cccc\r\naccount=abcdef                    ; the service account\r\n"
                      "password=x\r\nstat_host=stats.example.org       ; statistics server\r\nstat_port=80\r\n")
        << false << false << QStringList{"api_host", "login_api", "account", "stat_host"};
    QTest::newRow("port that is none") << QByteArray(usableSection).replace("stat_port=80", "stat_port=http")
                                       << true << false << QStringList{"stat_port"};
    QTest::newRow("api port out of range")
        << QByteArray(usableSection).replace(":8080", ":99999") << false << true << QStringList{"api_host"};
    QTest::newRow("URL instead of a host")
        << QByteArray(usableSection).replace("stat_host=", "stat_host=http://") << true << false
        << QStringList{"stat_host"};
    QTest::newRow("password holding a comment, its text never shown")
        << QByteArray(usableSection).replace("password=a secret; with spaces", "password=hunter2 ; mine")
        << false << true << QStringList{"password"};
    // With no host given for either service, both are off and their other keys go unchecked, even
    // a login_api with a space and a non-numeric stat_port.
    QTest::newRow("services off are not checked")
        << QByteArray("[remote]\r\nlogin_api=a b\r\nstat_port=x\r\n") << false << false << QStringList();
}

void SettingsFileTest::remoteValues()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, notices);
    QFETCH(bool, pings);
    QFETCH(QStringList, reported);

    QStringList lines;
    // The callback collects each complaint, which the test compares in order against the expected
    // keys.
    const RemoteSettings settings = readRemoteSettings(iniOf(m_dir.filePath(QStringLiteral("Tarnel.ini")), ini),
                                                       [&](const QString &why) { lines << why; });
    QCOMPARE(settings.noticesOn(), notices);
    QCOMPARE(settings.pingsOn(), pings);
    QCOMPARE(lines.size(), reported.size());
    for (int i = 0; i < lines.size(); ++i) {
        // Each complaint must name the section and the key followed by "=", and must never contain
        // the replaced password text.
        QVERIFY2(lines[i].contains(QStringLiteral("[remote] ") + reported[i] + u'='), qPrintable(lines[i]));
        QVERIFY(!lines[i].contains(QStringLiteral("hunter2")));
    }
    if (notices)
        QCOMPARE(settings.password, QStringLiteral("a secret; with spaces"));
}

void SettingsFileTest::refusedFileIsNotWrittenOver()
{
    const QString path = m_dir.filePath(QStringLiteral("big.ini"));
    QFile big(path);
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("[config]\r\ntextures_src=/x/\r\n");
    // resize pads the file to one byte over IniFile::largestSize, past the size that is read.
    QVERIFY(big.resize(IniFile::largestSize + 1));
    big.close();

    const IniFile ini = IniFile::read(path);
    QVERIFY(ini.refused());
    QCOMPARE(ini.value(QStringLiteral("config"), QStringLiteral("textures_src")), QString());
    // A refused file must not be written either, and its size must stay exactly as it was.
    QVERIFY(!writeIniValue(path, QStringLiteral("config"), QStringLiteral("textures_src"), QStringLiteral("/y/")));
    QCOMPARE(QFileInfo(path).size(), IniFile::largestSize + 1);

    // Cutting the padding back to exactly largestSize makes the file readable again. The lookup
    // with differently cased section and key shows that names are matched without regard to case.
    QVERIFY(big.resize(IniFile::largestSize)); // the largest that is read
    QCOMPARE(IniFile::read(path).value(QStringLiteral("CONFIG"), QStringLiteral("Textures_Src")),
             QStringLiteral("/x/"));
}

void SettingsFileTest::userFilesThatAreNotRead_data()
{
    QTest::addColumn<QString>("kind"); // "large", "fifo" or "linked fifo"
    // A "large" file holds real values followed by largestSize newlines, so it exceeds the limit
    // by the size of those values.
    QTest::newRow("over 1 MiB") << "large";
#ifdef Q_OS_UNIX
    // Not a link to a device: a writer that followed it would replace the device itself.
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "linked fifo";
#endif
}

// Both user files, recent.ini and view.ini, are made unreadable in the same way, either as
// oversized files or as FIFOs. For "linked fifo", the FIFO sits beside the path with a ".fifo"
// suffix and the path is a symbolic link to it.
void SettingsFileTest::userFilesThatAreNotRead()
{
    QFETCH(QString, kind);
    QTemporaryDir user;
    const QString recent = user.filePath(QStringLiteral("recent.ini"));
    const QString view = user.filePath(QStringLiteral("view.ini"));
    std::vector<std::unique_ptr<FifoWatchdog>> fifos;
    const QByteArray values = "[recent]\nfiles=/srv/Quillon/gui/m.yml\nlastFolder=/srv/Quillon/\n"
                              "[view]\nsnapping=true\ngridUnits=8\n";
    for (const QString &path : {recent, view}) {
        if (kind == "large") {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            big.write(values);
            big.write(QByteArray(IniFile::largestSize, '\n'));
        } else {
            const QString fifo = kind == "fifo" ? path : path + QStringLiteral(".fifo");
            fifos.push_back(std::make_unique<FifoWatchdog>(fifo));
            QVERIFY(fifos.back()->made());
            if (fifo != path)
                QVERIFY(QFile::link(fifo, path));
        }
    }
    // Checks that neither path was replaced. A large file keeps its exact size, and a FIFO path is
    // still a link or a non-regular file. No watchdog may report readerReleased.
    const auto untouched = [&] {
        for (const QString &path : {recent, view}) {
            const QFileInfo info(path);
            if (kind == "large")
                QCOMPARE(info.size(), values.size() + IniFile::largestSize);
            else
                QVERIFY(info.isSymLink() || (info.exists() && !info.isFile()));
        }
        for (const auto &fifo : fifos)
            QVERIFY(!fifo->readerReleased());
    };

    QElapsedTimer clock;
    clock.start();
    EditorFixture f([&](EditorOptions &options) { options.userSettingsFolder = user.path(); });
    // Not a speed goal: such a file is never read at length, nor waited for.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    const MainMenus &menus = f.window().mainMenus();
    // The files asked for a recent file and snapping on, so a disabled recent menu and an
    // unchecked snap show that neither value was applied.
    QVERIFY(!menus.recent->isEnabled());
    QVERIFY(!menus.snap->isChecked());
    untouched();

    // Nor are they written over, which would first read them too.
    clock.restart();
    // Toggling snap and finishing a save give the editor reasons to write both files. The queued
    // prompt answers supply the folder, the encoding and the name "m" in the order the save asks
    // for them.
    menus.snap->trigger();
    f.drop({f.texture(QStringLiteral("gui/bg.png"), {40, 40})});
    f.prompts().saveFolderAnswers << f.folder() + QStringLiteral("/out");
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    f.prompts().textAnswers << QStringLiteral("m");
    QTest::mouseClick(f.widgets().save, Qt::LeftButton);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    // The second time limit covers the save, which must not stall on the FIFOs either.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    untouched();
}

void SettingsFileTest::savePause_data()
{
    // The file's section is written "[Save]" while the row names use "[save]", so the section name
    // is matched without regard to case.
    QTest::addColumn<QByteArray>("ini");     // the user's Tarnel.ini; none when null
    QTest::addColumn<int>("given");          // the run's own value; none when negative
    QTest::addColumn<int>("expected");       // the length of every pause of a save
    QTest::addColumn<QString>("complaint");  // the value the log names; none when empty

    const auto pause = [](const char *value) {
        return "[config]\r\nx=1\r\n[Save]\r\npause_ms=" + QByteArray(value) + "\r\n";
    };
    // 50 is the default pause, used when there is no file or no pause_ms in the save section. A
    // pause_ms under [config] is not looked at.
    QTest::newRow("no file") << QByteArray() << -1 << 50 << QString();
    QTest::newRow("no [save] section") << QByteArray("[config]\r\npause_ms=250\r\n") << -1 << 50 << QString();
    QTest::newRow("0") << pause("0") << -1 << 0 << QString();
    QTest::newRow("1000") << pause("1000") << -1 << 1000 << QString();
    QTest::newRow("250") << pause("250") << -1 << 250 << QString();
    // Only whole numbers from 0 to 1000 inclusive are taken. Any other value falls back to 50 and
    // is named in one log line.
    QTest::newRow("-1") << pause("-1") << -1 << 50 << QStringLiteral("-1");
    QTest::newRow("1001") << pause("1001") << -1 << 50 << QStringLiteral("1001");
    QTest::newRow("abc") << pause("abc") << -1 << 50 << QStringLiteral("abc");
    QTest::newRow("not whole") << pause("2.5") << -1 << 50 << QStringLiteral("2.5");
    // A run's own value of zero or more wins over the file, and the file's value is then not
    // checked, so "abc" draws no complaint.
    QTest::newRow("the run's own value over the file's") << pause("250") << 0 << 0 << QString();
    QTest::newRow("the run's own value, the file's not looked at") << pause("abc") << 20 << 20 << QString();
}

void SettingsFileTest::savePause()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, given);
    QFETCH(int, expected);
    QFETCH(QString, complaint);

    QTemporaryDir user;
    if (!ini.isNull())
        iniOf(user.filePath(QStringLiteral("Tarnel.ini")), ini);
    EditorFixture f([&](EditorOptions &options) {
        options.userSettingsFolder = user.path();
        // Clearing the option first leaves it unset for rows whose given value is negative, so
        // only the file decides.
        options.savePauseMilliseconds.reset();
        if (given >= 0)
            options.savePauseMilliseconds = given;
    });
    QList<int> pauses;
    // Recording each requested pause, instead of waiting, makes the test fast and lets it compare
    // every length.
    f.editor().saveFlow().setPauseFunction([&](int milliseconds) { pauses << milliseconds; });
    // One background and two components make three pauses, one before each component and one
    // before the GUI file.
    f.drop({f.texture(QStringLiteral("gui/bg.png"), {40, 40})});
    f.drop({f.texture(QStringLiteral("parts/a.png"), {8, 8})});
    f.drop({f.texture(QStringLiteral("parts/b.png"), {8, 8})});
    f.prompts().saveFolderAnswers << f.folder() + QStringLiteral("/out");
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    f.prompts().textAnswers << QStringLiteral("m");
    QTest::mouseClick(f.widgets().save, Qt::LeftButton);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    // Before each of the two components and before the GUI file.
    QCOMPARE(pauses, QList<int>(3, expected));

    // Complaints are found by the key name, so exactly one log line may mention pause_ms when a
    // value is refused, and none otherwise.
    const QStringList told = f.log().filter(QStringLiteral("pause_ms"));
    if (complaint.isEmpty()) {
        QCOMPARE(told, QStringList());
    } else {
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first(), QStringLiteral("配置项[save]pause_ms=%1无效(应为0到1000的整数)，保存间隔使用默认值50毫秒")
                                   .arg(complaint));
    }
}
