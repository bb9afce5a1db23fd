/*
 * Tests the editor's startup. It finds the textures folder from client layouts beside the program,
 * then the settings file beside the program, then the user's settings file, and only then asks.
 * The tests also cover how a manual choice is saved and reused, and how unusable or unwritable
 * settings files are met. Each test gets a fresh temporary folder from init() and drives an Editor
 * whose questions a ScriptedPrompts answers from queued replies; texturesRoot(), the activity log
 * and the recorded questions are then compared. The later tests cover the per-run temp folder and
 * its removal, planted links and focus, and they run the built executable as a child process for
 * signals, --check, --render and command-line parsing.
 */
#include "StartupTest.h"

#include "canvas/FocusHolder.h"
#include "app/CommandLine.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#endif

namespace {

// Title that every message-kind question must carry; manualChoiceIsRemembered checks it on each
// one.
const QString title = QStringLiteral("小问题ヽ(╯▽╰)/");
// First question when no textures folder is found: OK leads to the folder browser and Cancel ends
// start(). It is the only question unusableSettingsFileIsNoValue expects.
const QString notBesideClient = QStringLiteral(
    "未检测到quillon贴图目录，请将程序放置在客户端目录下(和启动器同一目录,默认ql1.9版本以上有效)，"
    "程序自动扫描客户端贴图目录，点击确定手动选择textures文件夹所在地址，否则取消");
// Text of each folder-browser question; it is asked again after every rejected choice.
const QString browserPrompt = QStringLiteral("选择quillon下的textures文件夹");
// Message asked after the browser returns an empty path.
const QString nothingChosen = QStringLiteral("您未选择目录，请重试");
// Message asked after a chosen folder is refused, as path("Textures") is in
// manualChoiceIsRemembered.
const QString wrongFolder = QStringLiteral("您选择了错误的目录，请正确选择quillon下的textures文件夹");
// Log text of a completed start; cancelEndsTheProgram checks that it is absent.
const QString loaded = QStringLiteral("载入完成...");

/// An editor on a test's program and user settings folders whose questions a script answers.
struct ScriptedEditor
{
    // The seed feeds the run-number draw, so editors built with equal seeds draw equal first
    // numbers, which runStateAndShutdown and plantedLinksKeepTheirTargets rely on. The second
    // option member is left empty and the user settings folder is set after the aggregate
    // initialisation.
    ScriptedEditor(const QString &programFolder, const QString &userSettingsFolder, const QString &tempFolder,
                   quint32 seed = 1)
    {
        auto script = std::make_unique<ScriptedPrompts>();
        // Taken before the unique_ptr is moved into the Editor, so tests can still queue answers
        // and read asked afterwards.
        prompts = script.get();
        EditorOptions options{programFolder, {}, tempFolder, seed};
        options.userSettingsFolder = userSettingsFolder;
        editor = std::make_unique<Editor>(options, std::move(script));
    }

    QStringList logLines() const
    {
        // Splits on CRLF and drops empty pieces, so a trailing separator adds no blank entry. The
        // expected lists put the latest line first, as in manualChoiceIsRemembered where the
        // not-beside-client line comes last.
        return editor->window().activityLogText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    ScriptedPrompts *prompts = nullptr;
    std::unique_ptr<Editor> editor;
};

// Prefixes each message with ">> " as the activity log shows it; the u"" literals are UTF-16
// whatever the execution character set.
QStringList logged(std::initializer_list<const char16_t *> messages)
{
    QStringList lines;
    for (const char16_t *message : messages)
        lines << QStringLiteral(">> ") + QString::fromUtf16(message);
    return lines;
}

// Creates or truncates the file. A failed open records a failure but only returns from this
// helper, so the calling test keeps running.
void writeFile(const QString &filePath, const QByteArray &bytes)
{
    QFile file(filePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readFile(const QString &filePath)
{
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs before every test function and every data row, so each starts with a new temporary folder
// holding only an empty program folder. Replacing the unique_ptr destroys the previous
// QTemporaryDir, which removes its folder.
void StartupTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("program"))));
}

// Resolves against the current temporary folder and converts to native separators, the form the
// editor reports paths in.
QString StartupTest::path(const QString &relative) const
{
    return QDir::toNativeSeparators(m_dir->filePath(relative));
}

// Each row lays out folders and optional settings files, then names the root the editor must pick
// and the log it must write without asking anything. A null settings string means no file is
// written, unlike an empty one.
void StartupTest::discovery_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("settings"); // "{dir}" stands for the test folder
    QTest::addColumn<QString>("userSettings");
    QTest::addColumn<QString>("expectedRoot");
    QTest::addColumn<QStringList>("expectedLog"); // "{user}" stands for the user's settings file

    // Two different stored roots show which settings file supplied the value.
    const QString stored = QStringLiteral("[config]\r\ntextures_src={dir}/stored/\r\n");
    const QString storedForUser = QStringLiteral("[config]\r\ntextures_src={dir}/for the user/\r\n");
    // All three layouts exist; the client one wins and neither settings file is consulted, so only
    // the loaded line is logged.
    QTest::newRow("client layout first, settings not read")
        << QStringList{"program/.minecraft/quillon/textures", "program/quillon/textures", "program/textures"}
        << stored << storedForUser << "{dir}/program/.minecraft/quillon/textures/" << logged({u"载入完成..."});
    QTest::newRow("quillon layout")
        << QStringList{"program/quillon/textures", "program/textures"} << QString() << storedForUser
        << "{dir}/program/quillon/textures/" << logged({u"载入完成..."});
    QTest::newRow("textures beside the program")
        << QStringList{"program/textures"} << QString() << QString() << "{dir}/program/textures/"
        << logged({u"载入完成..."});
    // The stored folder is never created, yet its value is taken.
    QTest::newRow("settings value, existence not tested")
        << QStringList() << stored << QString() << "{dir}/stored/" << logged({u"载入完成...", u"从配置项获取贴图目录"});
    // The file's value lacks a final slash, yet the root must end in one.
    QTest::newRow("settings value gets its final separator")
        << QStringList() << "[config]\r\ntextures_src={dir}/stored\r\n" << QString() << "{dir}/stored/"
        << logged({u"载入完成...", u"从配置项获取贴图目录"});
    // Bare LF endings, a decoy key in another section, different letter case in section and key,
    // spaces around '=', and a value holding non-ASCII, spaces and brackets.
    QTest::newRow("section and key found among others")
        << QStringList() << "[other]\ntextures_src=/wrong/\n[Config]\nTEXTURES_SRC = {dir}/贴图 [1]/\n" << QString()
        << "{dir}/贴图 [1]/" << logged({u"载入完成...", u"从配置项获取贴图目录"});
    // With a value in both files, the program's file wins and its log line names no file.
    QTest::newRow("settings beside the program before the user's")
        << QStringList() << stored << storedForUser << "{dir}/stored/"
        << logged({u"载入完成...", u"从配置项获取贴图目录"});
    // An empty value beside the program falls through to the user's file, whose path the log line
    // then carries.
    QTest::newRow("the user's settings after an empty value beside the program")
        << QStringList() << "[config]\r\ntextures_src=\r\n" << storedForUser << "{dir}/for the user/"
        << logged({u"载入完成...", u"从配置项获取贴图目录:{user}"});
    QTest::newRow("the user's value gets its final separator")
        << QStringList() << QString() << "[config]\r\ntextures_src={dir}/for the user\r\n" << "{dir}/for the user/"
        << logged({u"载入完成...", u"从配置项获取贴图目录:{user}"});
}

void StartupTest::discovery()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, settings);
    QFETCH(QString, userSettings);
    QFETCH(QString, expectedRoot);
    QFETCH(QStringList, expectedLog);

    // cleanPath gives forward slashes, the form written into the settings values; the expected
    // root is converted to native separators only when compared.
    const QString dir = QDir::cleanPath(m_dir->path());
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(path(folder)));
    // Only a non-null string writes a file; the user folder is made only when the user's file is
    // written.
    if (!settings.isNull())
        writeFile(path(QStringLiteral("program/Tarnel.ini")), settings.replace(QStringLiteral("{dir}"), dir).toUtf8());
    const QString userFile = path(QStringLiteral("user/Tarnel.ini"));
    if (!userSettings.isNull()) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("user"))));
        writeFile(userFile, userSettings.replace(QStringLiteral("{dir}"), dir).toUtf8());
    }

    // All three folders sit inside the test folder, so nothing the editor writes lands outside it.
    ScriptedEditor run(path(QStringLiteral("program")), path(QStringLiteral("user")), path(QStringLiteral("temp")));
    QVERIFY(run.editor->start());
    QCOMPARE(run.editor->texturesRoot(), QDir::toNativeSeparators(expectedRoot.replace(QStringLiteral("{dir}"), dir)));
    // {user} becomes the full native path of the user's settings file.
    QCOMPARE(run.logLines(), expectedLog.replaceInStrings(QStringLiteral("{user}"), userFile));
    // Discovery must finish without a single question.
    QVERIFY(run.prompts->asked.isEmpty());
}

// The first run finds nothing and so asks six questions. The script answers OK to the first
// message, an empty choice, OK, the refused Textures path, OK, and then the chosen folder. The
// second run must read the saved value back without asking anything.
void StartupTest::manualChoiceIsRemembered()
{
    const QString program = path(QStringLiteral("program"));
    const QString chosen = path(QStringLiteral("old_textures_backup"));
    {
        ScriptedEditor run(program, path(QStringLiteral("user")), path(QStringLiteral("temp")));
        run.prompts->messageAnswers = {Prompts::Answer::Ok, Prompts::Answer::Ok, Prompts::Answer::Ok};
        run.prompts->folderAnswers = {QString(), path(QStringLiteral("Textures")), chosen};
        QVERIFY(run.editor->start());

        // Each recorded question keeps its kind, title, text and buttons in the order asked. Only
        // message-kind questions get their title and buttons checked.
        const QList<ScriptedPrompts::Question> &asked = run.prompts->asked;
        const QStringList expectedTexts{notBesideClient, browserPrompt, nothingChosen,
                                        browserPrompt,   wrongFolder,   browserPrompt};
        QCOMPARE(asked.size(), expectedTexts.size());
        for (int i = 0; i < asked.size(); ++i) {
            QCOMPARE(asked[i].text, expectedTexts[i]);
            if (asked[i].kind == QStringLiteral("message")) {
                QCOMPARE(asked[i].title, title);
                QVERIFY(asked[i].buttons == Prompts::Buttons::OkCancel);
            }
        }
        // The chosen path gains a trailing native separator.
        QCOMPARE(run.editor->texturesRoot(), chosen + QDir::separator());
        // Latest line first; a save beside the program names the file by its bare name, while a
        // save in the user's file names the full path.
        QCOMPARE(run.logLines(), logged({u"载入完成...", u"保存贴图目录到配置:Tarnel.ini", u"获取到贴图目录",
                                         u"选择贴图目录", u"程序不在客户端目录"}));
        // The saved file holds only the section and key with CRLF endings and the root with its
        // separator.
        QCOMPARE(readFile(program + QStringLiteral("/Tarnel.ini")),
                 QStringLiteral("[config]\r\ntextures_src=%1\r\n").arg(chosen + QDir::separator()).toUtf8());
        // A program folder that can be written keeps the user's settings untouched.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("user"))));
    }

    // A fresh editor on the same folders must take the saved value and log the program-file line.
    ScriptedEditor next(program, path(QStringLiteral("user")), path(QStringLiteral("temp")));
    QVERIFY(next.editor->start());
    QCOMPARE(next.editor->texturesRoot(), chosen + QDir::separator());
    QCOMPARE(next.logLines(), logged({u"载入完成...", u"从配置项获取贴图目录"}));
    QVERIFY(next.prompts->asked.isEmpty());
}

// questions counts those asked before Cancel: the first message alone, or the message, the browser
// and the follow-up message.
void StartupTest::cancelEndsTheProgram_data()
{
    QTest::addColumn<QList<Prompts::Answer>>("messageAnswers");
    QTest::addColumn<QStringList>("folderAnswers");
    QTest::addColumn<int>("questions");

    using A = Prompts::Answer;
    QTest::newRow("first question") << QList<A>{A::Cancel} << QStringList() << 1;
    QTest::newRow("after nothing chosen") << QList<A>{A::Ok, A::Cancel} << QStringList{QString()} << 3;
    QTest::newRow("after a wrong folder") << QList<A>{A::Ok, A::Cancel} << QStringList{QStringLiteral("/srv/Textures")} << 3;
}

void StartupTest::cancelEndsTheProgram()
{
    QFETCH(QList<Prompts::Answer>, messageAnswers);
    QFETCH(QStringList, folderAnswers);
    QFETCH(int, questions);

    ScriptedEditor run(path(QStringLiteral("program")), path(QStringLiteral("user")), path(QStringLiteral("temp")));
    run.prompts->messageAnswers = messageAnswers;
    run.prompts->folderAnswers = folderAnswers;
    // A cancelled start returns false, logs no loaded line, saves no settings and leaves
    // runFolder() empty.
    QVERIFY(!run.editor->start());
    QCOMPARE(run.prompts->asked.size(), questions);
    QVERIFY(!run.logLines().contains(QStringLiteral(">> ") + loaded));
    QVERIFY(!QFile::exists(path(QStringLiteral("program/Tarnel.ini"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("user"))));
    QVERIFY(run.editor->runFolder().isEmpty());
}

// Each row spoils the settings file beside the program; the editor must treat it as holding no
// value and so ask only the first question. "<100 MB>" and "<fifo>" are further markers handled by
// the test.
void StartupTest::unusableSettingsFileIsNoValue_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a folder in its place

    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    // The explicit size keeps the bytes past the embedded zeros, which the size-less const char*
    // constructor would stop at.
    QTest::newRow("not INI") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR textures_src=/x/", 26);
    // The key comes before any section header, so it belongs to no section.
    QTest::newRow("key outside its section") << QByteArray("textures_src=/x/\r\n[other]\r\n");
    QTest::newRow("empty value") << QByteArray("[config]\r\ntextures_src=\r\n");
    QTest::newRow("unreadable") << QByteArray("<dir>");
    QTest::newRow("100 MB") << QByteArray("<100 MB>");
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO") << QByteArray("<fifo>");
#endif
}

void StartupTest::unusableSettingsFileIsNoValue()
{
    QFETCH(QByteArray, content);
    const QString settings = path(QStringLiteral("program/Tarnel.ini"));
    // A folder at the settings path exists but cannot be read as a file.
    if (content == "<dir>") {
        QVERIFY(QDir().mkpath(settings));
    } else if (content == "<100 MB>") {
        QFile big(settings);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("[config]\r\ntextures_src=/x/\r\n");
        QVERIFY(big.resize(100 * 1024 * 1024));
    } else if (content == "<fifo>") {
#ifdef Q_OS_UNIX
        // Opening a FIFO for reading blocks until a writer appears, so a plain open would hang;
        // the timing check below would catch that.
        QVERIFY(::mkfifo(QFile::encodeName(settings).constData(), 0600) == 0);
#endif
    } else if (!content.isNull()) {
        writeFile(settings, content);
    }

    ScriptedEditor run(path(QStringLiteral("program")), path(QStringLiteral("user")), path(QStringLiteral("temp")));
    QElapsedTimer clock;
    clock.start();
    // No answers are queued, and start() must return false after the single question.
    QVERIFY(!run.editor->start());
    // Not a speed goal: a settings file is never read at length, nor waited for.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(run.prompts->asked.size(), 1);
    QCOMPARE(run.prompts->asked.first().text, notBesideClient);
    // Only the not-beside-client line appears, since no settings value was taken.
    QCOMPARE(run.logLines(), logged({u"程序不在客户端目录"}));
}

// Two ways the program folder cannot take a settings file: its permissions, or a path that runs
// through a regular file.
void StartupTest::unwritableProgramFolderUsesTheUserSettings_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("read-only folder") << QStringLiteral("program") << true;
    QTest::newRow("folder below a file") << QStringLiteral("file/program") << false;
}

void StartupTest::unwritableProgramFolderUsesTheUserSettings()
{
    QFETCH(QString, programFolder);
    QFETCH(bool, readOnly);
    const QString program = path(programFolder);
    const QString besideProgram = program + QStringLiteral("/Tarnel.ini");
    if (readOnly) {
        // Read-only as /usr/bin is for a user. Root writes there all the same, so a folder
        // also takes the settings file's place.
        QVERIFY(QDir().mkpath(besideProgram));
        // Drops every write bit from the program folder.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                   | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    } else {
        // A regular file named file makes file/program impossible to create.
        writeFile(path(QStringLiteral("file")), "");
    }
    // Restores owner write permission when the test leaves, even after a failed check, so the
    // temporary folder can be removed.
    const auto writableAgain = qScopeGuard([&] {
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const QString chosen = path(QStringLiteral("my textures"));
    const QString userFile = path(QStringLiteral("user/Tarnel.ini"));
    {
        ScriptedEditor run(program, path(QStringLiteral("user")), path(QStringLiteral("temp")));
        run.prompts->messageAnswers = {Prompts::Answer::Ok};
        run.prompts->folderAnswers = {chosen};
        // Two questions: the first message and a single browser choice, accepted at once.
        QVERIFY(run.editor->start());
        QCOMPARE(run.prompts->asked.size(), 2);
        QCOMPARE(run.editor->texturesRoot(), chosen + QDir::separator());
        // With the program folder unwritable, the save goes to the user's file and its log line
        // names the full path.
        QCOMPARE(run.logLines(), logged({u"载入完成...", u"保存贴图目录到配置:{user}", u"获取到贴图目录",
                                         u"选择贴图目录", u"程序不在客户端目录"})
                                     .replaceInStrings(QStringLiteral("{user}"), userFile));
        QCOMPARE(readFile(userFile),
                 QStringLiteral("[config]\r\ntextures_src=%1\r\n").arg(chosen + QDir::separator()).toUtf8());
    }
    // The settings path beside the program must not have become a file.
    QVERIFY(!QFileInfo(besideProgram).isFile());

    // The next run must find the value in the user's file without asking.
    ScriptedEditor next(program, path(QStringLiteral("user")), path(QStringLiteral("temp")));
    QVERIFY(next.editor->start());
    QCOMPARE(next.editor->texturesRoot(), chosen + QDir::separator());
    QCOMPARE(next.logLines(), logged({u"载入完成...", u"从配置项获取贴图目录:{user}"})
                                  .replaceInStrings(QStringLiteral("{user}"), userFile));
    QVERIFY(next.prompts->asked.isEmpty());
}

void StartupTest::unwritableSettingsFileStillRuns_data()
{
    QTest::addColumn<QString>("userObstacle"); // an empty file made here stands in the way

    QTest::newRow("user settings folder is a file") << QStringLiteral("user");
    QTest::newRow("user settings file is a folder") << QStringLiteral("user/Tarnel.ini/x");
}

// Both settings files are blocked: a folder stands at the program's, and the row's obstacle blocks
// the user's. The chosen folder still takes effect for this run.
void StartupTest::unwritableSettingsFileStillRuns()
{
    QFETCH(QString, userObstacle);
    QVERIFY(QDir().mkpath(path(QStringLiteral("program/Tarnel.ini"))));
    // Makes the obstacle's parent: the test folder for "user", or user/Tarnel.ini itself for the
    // second row, which turns that path into a folder.
    QVERIFY(QDir().mkpath(QFileInfo(path(userObstacle)).path()));
    writeFile(path(userObstacle), "");
    const QString chosen = path(QStringLiteral("my textures"));
    ScriptedEditor run(path(QStringLiteral("program")), path(QStringLiteral("user")), path(QStringLiteral("temp")));
    run.prompts->messageAnswers = {Prompts::Answer::Ok};
    run.prompts->folderAnswers = {chosen};
    QVERIFY(run.editor->start());
    QCOMPARE(run.editor->texturesRoot(), chosen + QDir::separator());
    // Remembered nowhere, and no line says otherwise.
    QCOMPARE(run.logLines(), logged({u"载入完成...", u"获取到贴图目录", u"选择贴图目录", u"程序不在客户端目录"}));
}

// Two editors with seed 7 share a temp folder. The first claims the run folder named after its
// number, and the twin's equal first draw finds it taken and draws again. On leaving the scope the
// first run folder must be gone, along with content added to it, while the shared tarnel_temp
// folder stays.
void StartupTest::runStateAndShutdown()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("program/textures"))));
    // The editor is expected to make tarnel_temp under the system temp folder it is given.
    const QString tempFolder = path(QStringLiteral("temp/tarnel_temp"));
    QString runFolder;
    {
        ScriptedEditor run(path(QStringLiteral("program")), path(QStringLiteral("user")), path(QStringLiteral("temp")),
                           7);
        ScriptedEditor twin(path(QStringLiteral("program")), path(QStringLiteral("user")), path(QStringLiteral("temp")),
                            7);
        QVERIFY(run.editor->start());
        const int number = run.editor->runNumber();
        // Run numbers fall in 999 through 99999, both ends included.
        QVERIFY(number >= 999 && number <= 99999);
        // The same seed draws the same number, whose folder is taken: the twin draws again.
        QVERIFY(twin.editor->start());
        QVERIFY(twin.editor->runNumber() != number);
        QVERIFY(QFileInfo(twin.editor->runFolder()).isDir());

        QCOMPARE(run.editor->tempFolder(), tempFolder);
        QVERIFY(QFileInfo(tempFolder).isDir());
        runFolder = run.editor->runFolder();
        // Named tatemp_ plus the number, e.g. tatemp_1234 for run number 1234.
        QCOMPARE(runFolder, tempFolder + QDir::separator() + QStringLiteral("tatemp_%1").arg(number));
        // Content added after start must not stop the removal.
        QVERIFY(QDir().mkpath(runFolder + QStringLiteral("/sub")));
        writeFile(runFolder + QStringLiteral("/sub/page.htm"), "<html/>");
    }
    QVERIFY(!QFileInfo::exists(runFolder));
    QVERIFY(QFileInfo(tempFolder).isDir());
}

void StartupTest::plantedLinksKeepTheirTargets_data()
{
    QTest::addColumn<bool>("beforeStart"); // planted where the run folder will be, or swapped in later
    QTest::newRow("link at the first drawn name") << true;
    QTest::newRow("run folder replaced by a link") << false;
}

// A seed-7 probe with its own temp folder learns the first number seed 7 draws. A link to a folder
// holding a file is then put at that run folder's name, either before start or in place of the
// real run folder after it. Once the editor is gone, the link and its target's file must both
// remain.
void StartupTest::plantedLinksKeepTheirTargets()
{
    QFETCH(bool, beforeStart);
    QVERIFY(QDir().mkpath(path(QStringLiteral("program/textures"))));
    const QString victim = path(QStringLiteral("victim"));
    QVERIFY(QDir().mkpath(victim));
    writeFile(victim + QStringLiteral("/precious.txt"), "keep me");
    const QString tempFolder = path(QStringLiteral("temp/tarnel_temp"));
    QVERIFY(QDir().mkpath(tempFolder));

    int firstDraw = 0;
    {
        // A separate temp folder keeps the probe's run folder apart from the one under test.
        ScriptedEditor probe(path(QStringLiteral("program")), path(QStringLiteral("user")),
                             path(QStringLiteral("elsewhere")), 7);
        QVERIFY(probe.editor->start());
        firstDraw = probe.editor->runNumber();
    }
    const QString plantedAt = tempFolder + QStringLiteral("/tatemp_%1").arg(firstDraw);
    // On Unix QFile::link makes a symbolic link.
    if (beforeStart)
        QVERIFY(QFile::link(victim, plantedAt));
    {
        ScriptedEditor run(path(QStringLiteral("program")), path(QStringLiteral("user")), path(QStringLiteral("temp")),
                           7);
        QVERIFY(run.editor->start());
        if (beforeStart) {
            // A link at the drawn name counts as taken, so another number is drawn.
            QVERIFY(run.editor->runNumber() != firstDraw);
        } else {
            QCOMPARE(run.editor->runFolder(), QDir::toNativeSeparators(plantedAt));
            // Swaps the real run folder for a link after start, so the cleanup meets a link where
            // it made a folder.
            QVERIFY(QDir(plantedAt).removeRecursively());
            QVERIFY(QFile::link(victim, plantedAt));
        }
    }
    QCOMPARE(readFile(victim + QStringLiteral("/precious.txt")), QByteArray("keep me"));
    // The link itself must be neither followed nor removed.
    QVERIFY(QFileInfo(plantedAt).isSymLink());
}

// QApplication::focusWidget() reports focus only within the active window, so the window is shown
// and activated before start(). After start the focus holder, checked by object name too, must
// have the focus.
void StartupTest::focusGoesToTheFocusHolder()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("program/textures"))));
    ScriptedEditor run(path(QStringLiteral("program")), path(QStringLiteral("user")), path(QStringLiteral("temp")));
    MainWindow &window = run.editor->window();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(run.editor->start());
    QCOMPARE(QApplication::focusWidget(), window.widgets().focusHolder);
    QCOMPARE(window.widgets().focusHolder->objectName(), QStringLiteral("按钮_焦点"));
}

// Rows exist only on Unix; elsewhere the test skips.
void StartupTest::terminationSignalsCleanUp_data()
{
    QTest::addColumn<int>("signal");
#ifdef Q_OS_UNIX
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
#endif
}

// Runs the built program with --textures and the offscreen platform, then waits for its run folder
// and sends the signal. It expects a normal exit with code 0 and no run folder left.
void StartupTest::terminationSignalsCleanUp()
{
#ifdef Q_OS_UNIX
    QFETCH(int, signal);
    const QString textures = path(QStringLiteral("program/textures"));
    QVERIFY(QDir().mkpath(textures));
    const QString systemTemp = path(QStringLiteral("system temp"));
    QVERIFY(QDir().mkpath(systemTemp));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the program's system temp folder into the test folder, where the checks below look
    // for the run folder.
    environment.insert(QStringLiteral("TMPDIR"), systemTemp);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARNEL_EXECUTABLE), {QStringLiteral("--textures"), textures});
    QVERIFY(program.waitForStarted());

    const QDir temp(systemTemp + QStringLiteral("/tarnel_temp"));
    const QStringList runFolders{QStringLiteral("tatemp_*")};
    // Polls until exactly one run folder exists, waiting at most 20000 ms, so the signal arrives
    // after startup has made it.
    QTRY_COMPARE_WITH_TIMEOUT(temp.entryList(runFolders, QDir::Dirs).size(), 1, 20000);
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(20000));
    // A normal exit with code 0 shows the signal was handled, since the default action would end
    // the process as a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(temp.entryList(runFolders, QDir::Dirs), QStringList());
#else
    QSKIP("no termination signals here");
#endif
}

// Each row writes one button file; problems are printed to standard output with file and, where
// known, line, and the exit code is 1.
void StartupTest::checkRunsWithoutADisplay_data()
{
    QTest::addColumn<QByteArray>("button"); // the set's button file
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QByteArray>("printed");

    // clean: x written as 010 is taken as a number and a.png exists.
    QTest::newRow("clean") << QByteArray("url: '[local]a.png'\nx: 010\ny: 2\nwidth: 8\nhigh: 8\n") << 0 << QByteArray();
    QTest::newRow("problems") << QByteArray("url: '[local]gone.png'\nx: 23a\ny: 2\nwidth: 8\nhigh: 8\n") << 1
                              << QByteArray("button/m/b1.yml:2: “x”应为数字，却是“23a”\n"
                                            "button/m/b1.yml: 贴图缺失或无法解码：[local]gone.png\n");
}

// The GUI file lists button m/b1, read from button/m/b1.yml beside gui/, and the built program
// checks it with no display.
void StartupTest::checkRunsWithoutADisplay()
{
    QFETCH(QByteArray, button);
    QFETCH(int, exitStatus);
    QFETCH(QByteArray, printed);

    const QString textures = path(QStringLiteral("textures"));
    QVERIFY(QDir().mkpath(textures));
    // An 8 by 8 image so the texture exists and decodes.
    QVERIFY(QImage(QSize(8, 8), QImage::Format_RGB32).save(textures + QStringLiteral("/a.png")));
    QVERIFY(QDir().mkpath(path(QStringLiteral("Quillon/gui"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("Quillon/button/m"))));
    writeFile(path(QStringLiteral("Quillon/gui/m.yml")), "gui: '[local]a.png'\nx: 1\ny: 1\nwidth: 9\nhigh: 9\nbuttons:\n- m/b1\n");
    writeFile(path(QStringLiteral("Quillon/button/m/b1.yml")), button);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No window system at all: the check must not need one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Pins a UTF-8 locale, the encoding of the expected output bytes.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARNEL_EXECUTABLE),
                  {QStringLiteral("--check"), QStringLiteral("--textures"), textures, path(QStringLiteral("Quillon/gui/m.yml"))});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Output is compared byte for byte before the exit code.
    QCOMPARE(program.readAllStandardOutput(), printed);
    QCOMPARE(program.exitCode(), exitStatus);
}

// The value passed to --scale and the pixels per unit expected; without the option each unit is 2
// pixels.
void StartupTest::renderRunsWithoutADisplay_data()
{
    QTest::addColumn<QString>("scale"); // as given; empty: the default
    QTest::addColumn<int>("pixelsPerUnit");

    QTest::newRow("default") << QString() << 2;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("4") << "4" << 4;
}

// Renders a 12 by 10 background with an 8 by 4 image at x 8. That image runs 4 units past the
// right edge (8 + 8 = 16 > 12), and the output is compared with a hand-painted reference at the
// expected scale.
void StartupTest::renderRunsWithoutADisplay()
{
    QFETCH(QString, scale);
    QFETCH(int, pixelsPerUnit);

    const QString textures = path(QStringLiteral("textures"));
    QVERIFY(QDir().mkpath(textures));
    // Solid colours, so stretching a 6x6 texture into the 12x10 box and an 8x8 one into 8x4 still
    // gives flat fills.
    QImage grey(QSize(6, 6), QImage::Format_RGB32);
    grey.fill(Qt::gray);
    QVERIFY(grey.save(textures + QStringLiteral("/bg.png")));
    QImage green(QSize(8, 8), QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(textures + QStringLiteral("/a.png")));
    QVERIFY(QDir().mkpath(path(QStringLiteral("Quillon/gui"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("Quillon/image/m"))));
    // The box sits at x 1, y 1, but the reference paints it at 0,0: the picture starts at the
    // background's own corner.
    writeFile(path(QStringLiteral("Quillon/gui/m.yml")), "gui: '[local]bg.png'\nx: 1\ny: 1\nwidth: 12\nhigh: 10\nimage:\n- m/i1\n");
    // Half of it beyond the background's right edge.
    writeFile(path(QStringLiteral("Quillon/image/m/i1.yml")), "image: '[local]a.png'\nx: 8\ny: 2\nwidth: 8\nhigh: 4\n");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    const QString picture = path(QStringLiteral("m.png"));
    QStringList arguments{QStringLiteral("--textures"), textures, QStringLiteral("--render"), picture,
                          path(QStringLiteral("Quillon/gui/m.yml"))};
    if (!scale.isEmpty())
        arguments << QStringLiteral("--scale") << scale;
    program.start(QStringLiteral(TARNEL_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // Painted by hand: the background's box in units, the image cut at its edge.
    QImage reference(QSize(12, 10) * pixelsPerUnit, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&reference);
        painter.scale(pixelsPerUnit, pixelsPerUnit);
        painter.fillRect(QRect(0, 0, 12, 10), Qt::gray);
        painter.fillRect(QRect(8, 2, 4, 4), Qt::green);
    }
    // Converted to the reference's format so the pixels compare exactly; QImage equality also
    // checks the size.
    QCOMPARE(QImage(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied), reference);
}

// exitStatus -1 means parsing yields options; printed must appear in the standard output or the
// error text.
void StartupTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus"); // -1: the editor runs
    QTest::addColumn<QString>("printed");

    QTest::newRow("no arguments") << QStringList() << -1 << QString();
    QTest::newRow("textures folder") << QStringList{"--textures", "{dir}/program/textures"} << -1 << QString();
    QTest::newRow("missing textures folder")
        << QStringList{"--textures", "{dir}/nowhere"} << 2 << "The textures folder does not exist";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "tarnel ";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--textures <folder>";
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "colour";
    QTest::newRow("help names the check") << QStringList{"--help"} << 0 << "--check";
    QTest::newRow("check without a file") << QStringList{"--check"} << 2 << "--check needs at least one GUI file";
    QTest::newRow("render with a scale it does not take")
        << QStringList{"--render", "m.png", "--scale", "3", "m.yml"} << 2 << "--scale takes 1, 2 or 4";
    QTest::newRow("render without a GUI file") << QStringList{"--render", "m.png"} << 2 << "--render needs one GUI file";
    QTest::newRow("check with a missing textures folder")
        << QStringList{"--check", "--textures", "{dir}/nowhere", "m.yml"} << 2 << "The textures folder does not exist";
}

void StartupTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, printed);

    const QString textures = path(QStringLiteral("program/textures"));
    QVERIFY(QDir().mkpath(textures));
    arguments.replaceInStrings(QStringLiteral("{dir}"), QDir::cleanPath(m_dir->path()));
    // A program name is put first, as argv[0] would be.
    const CommandLine result = readCommandLine(QStringList{QStringLiteral("tarnel")} + arguments);
    // Options are present exactly when the editor would run.
    QCOMPARE(result.options.has_value(), exitStatus < 0);
    if (exitStatus >= 0)
        QCOMPARE(result.exitStatus, exitStatus);
    // An empty printed matches anything, so those rows check only the outcome.
    QVERIFY2((result.output + result.error).contains(printed), qPrintable(result.output + result.error));
    // Only rows giving a textures folder go on to start an editor.
    if (!result.options || result.options->texturesRoot.isEmpty())
        return;

    // A folder given on the command line is used as it is and nothing is remembered.
    EditorOptions options = *result.options;
    // The program folder is moved elsewhere so a settings file saved there would show; none may
    // appear.
    options.programFolder = path(QStringLiteral("elsewhere"));
    options.systemTempFolder = path(QStringLiteral("temp"));
    auto script = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts *prompts = script.get();
    Editor editor(options, std::move(script));
    QVERIFY(editor.start());
    // The given folder gains a trailing separator and no question is asked.
    QCOMPARE(editor.texturesRoot(), textures + QDir::separator());
    QVERIFY(prompts->asked.isEmpty());
    QVERIFY(!QFile::exists(path(QStringLiteral("elsewhere/Tarnel.ini"))));
}
