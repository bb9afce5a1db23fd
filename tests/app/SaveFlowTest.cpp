/*
 * Tests the save flow started by the save button. It covers the scripted folder, encoding and name
 * questions, where the GUI and its element files land, which names are refused, how the encoding
 * choice is kept, and the saving window's captions and end buttons. It also covers saves that meet
 * a failed write, an edit, or a second click partway through. SavingEditor supplies an editor with
 * a background, an out folder and a fake instance control that counts starts and ends. script
 * queues one save's answers in the order the flow asks: folder, encoding, name. prompts() records
 * every question asked, so tests compare the kinds asked, in order.
 */
#include "SaveFlowTest.h"

#include "io/TexturesRootFinder.h"
#include "panels/SavingWindow.h"
#include "app/CommandLine.h"
#include "app/SaveFlow.h"
#include "support/EditorFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>

namespace {

// The newest activity-log line after a save that wrote everything.
const QString activityLogTop = QStringLiteral("已全部保存完毕");
const QString savingCaption = QStringLiteral("保存中请稍等...");
const QString doneCaption = QStringLiteral("保存完毕,请选择");
// UTF-8 without ticking "remember", so each save asks for the encoding again.
const EncodingChoice utf8Once{ExportEncoding::Utf8, false};

// A file that cannot be opened reads as empty, so checks on it fail as mismatches.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// An editor with a GUI background, ready to save into `out` below the test folder.
struct SavingEditor : EditorFixture
{
    SavingEditor()
    {
        // A background is needed before anything can be saved (see
        // nothingToSaveWithoutBackground).
        drop({texture(QStringLiteral("gui/bg.png"), {176, 166})});
        // The start and end callbacks only count calls and keep the arguments, so no real instance
        // starts or ends; newGui reads these counts.
        flow().setInstanceControl({[this](const QStringList &arguments) {
                                       ++started;
                                       startArguments = arguments;
                                   },
                                   [this] { ++ended; }});
        // The out folder exists up front, so the folder answer names a real folder.
        QDir().mkpath(out());
    }

    SaveFlow &flow() { return editor().saveFlow(); }
    SavingWindow &savingWindow() { return *flow().savingWindow(); }
    QPushButton *endButton(const QString &name) { return savingWindow().findChild<QPushButton *>(name); }
    QString out() const { return folder() + QStringLiteral("/out"); }
    // The trailing slash matters for addedOutside's prefix test.
    QString quillon() const { return out() + QStringLiteral("/Quillon/"); }

    /// Answers one save's folder, encoding and name questions.
    void script(const QString &name = QStringLiteral("menu"), EncodingChoice encoding = utf8Once)
    {
        prompts().saveFolderAnswers << out();
        prompts().encodingAnswers << encoding;
        prompts().textAnswers << name;
    }
    void save() { QTest::mouseClick(widgets().save, Qt::LeftButton); }

    QStringList askedKinds()
    {
        QStringList kinds;
        for (const ScriptedPrompts::Question &question : prompts().asked)
            kinds << question.kind;
        return kinds;
    }

    int started = 0;
    QStringList startArguments;
    int ended = 0;
};

} // namespace

void SaveFlowTest::nothingToSaveWithoutBackground()
{
    EditorFixture f;
    QTest::mouseClick(f.widgets().save, Qt::LeftButton);
    // A plain EditorFixture has no background, so the save stops at once: it logs, asks nothing
    // and keeps the saving window hidden.
    QCOMPARE(f.log().first(), QStringLiteral("还未设置GUI及组件"));
    QVERIFY(f.prompts().asked.isEmpty());
    QVERIFY(f.editor().saveFlow().savingWindow()->isHidden());
}

void SaveFlowTest::abandonedSave_data()
{
    QTest::addColumn<bool>("chooseFolder");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("log"); // newest first

    QTest::newRow("folder chooser cancelled")
        << false << QStringList{"saveFolder"} << QStringList{"保存失败:已取消", "选择保存目录"};
    QTest::newRow("name prompt cancelled") << true << QStringList{"saveFolder", "encoding", "text"}
                                           << QStringList{"保存失败:未输入GUI名称", "选择保存目录"};
}

void SaveFlowTest::abandonedSave()
{
    QFETCH(bool, chooseFolder);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, log);

    SavingEditor f;
    // With no folder answer queued, the folder question cancels the save. With one, the flow goes
    // on to encoding and name, and the name question cancels it.
    if (chooseFolder)
        f.prompts().saveFolderAnswers << f.out();
    f.save();
    QCOMPARE(f.askedKinds(), asked);
    QCOMPARE(f.log().mid(0, log.size()), log);
    const ScriptedPrompts::Question folderQuestion = f.prompts().asked.first();
    QCOMPARE(folderQuestion.title, QStringLiteral("选择保存quillon配置的目录："));
    QCOMPARE(folderQuestion.text, f.folder() + QStringLiteral("/program")); // opens in the program's folder
    QVERIFY(f.savingWindow().isHidden());
    // A cancelled save leaves nothing in the quillon() folder.
    QVERIFY(!QFile::exists(f.quillon() + QStringLiteral("gui")));
}

void SaveFlowTest::quillonFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("guiFile");

    QTest::newRow("a folder named Quillon is used as it is") << "out/Quillon" << "out/Quillon/gui/menu.yml";
    QTest::newRow("any other folder gets a Quillon folder") << "out" << "out/Quillon/gui/menu.yml";
    QTest::newRow("with a final separator") << "out/" << "out/Quillon/gui/menu.yml";
    QTest::newRow("the name is case-sensitive") << "out/quillon" << "out/quillon/Quillon/gui/menu.yml";
}

void SaveFlowTest::folderChooserStartsWhereTheLastSaveWent()
{
    SavingEditor f;
    // An empty folder answer acts as a cancel.
    f.prompts().saveFolderAnswers << QString(); // a cancelled save teaches nothing
    f.save();
    f.script();
    f.save();
    f.prompts().saveFolderAnswers << f.out(); // then the name prompt is cancelled
    f.save();
    const QList<ScriptedPrompts::Question> asked = f.prompts().askedOf(QStringLiteral("saveFolder"));
    // Only the completed second save moves the starting folder. The first two questions open in
    // the program folder; the third opens in out.
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[0].text, f.folder() + QStringLiteral("/program"));
    QCOMPARE(asked[1].text, f.folder() + QStringLiteral("/program"));
    QCOMPARE(asked[2].text, f.out());
}

void SaveFlowTest::quillonFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, guiFile);

    SavingEditor f;
    const QString chosenPath = f.folder() + u'/' + chosen;
    QDir().mkpath(chosenPath);
    // Native separators show that the flow accepts them.
    f.prompts().saveFolderAnswers << QDir::toNativeSeparators(chosenPath);
    f.prompts().textAnswers << QStringLiteral("menu");
    f.save();
    // Only a folder named exactly Quillon is used as it is; out/quillon gets a Quillon folder
    // inside it.
    QVERIFY2(QFile::exists(f.folder() + u'/' + guiFile), qPrintable(guiFile));
    QCOMPARE(f.log().first(), activityLogTop);
}

void SaveFlowTest::nameIsAskedUntilAccepted()
{
    SavingEditor f;
    QDir().mkpath(f.quillon() + QStringLiteral("gui"));
    QFile old(f.quillon() + QStringLiteral("gui/menu.yml"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    f.prompts().saveFolderAnswers << f.out();
    // The empty first name is refused. The second "menu" meets the old file and gets Cancel, so
    // the name is asked again. The third "menu" gets OK and overwrites.
    f.prompts().textAnswers << QString() << QStringLiteral("menu") << QStringLiteral("menu");
    f.prompts().messageAnswers << Prompts::Answer::Cancel << Prompts::Answer::Ok;
    f.save();

    QCOMPARE(f.askedKinds(), QStringList({"saveFolder", "encoding", "text", "text", "message", "text", "message"}));
    const QList<ScriptedPrompts::Question> names = f.prompts().askedOf(QStringLiteral("text"));
    QCOMPARE(names.first().title, QStringLiteral("最后一步啦o(>ω<)o"));
    QCOMPARE(names.first().text, QStringLiteral("请输入GUI名称，不需要输入后缀"));
    const ScriptedPrompts::Question overwrite = f.prompts().askedOf(QStringLiteral("message")).first();
    QCOMPARE(overwrite.title, QStringLiteral("重名了呢o(>ω<)o"));
    QCOMPARE(overwrite.text, QStringLiteral("已存在menu.yml文件，点击确定将覆盖配置 ，点击取消重新输入"));
    QCOMPARE(overwrite.buttons, Prompts::Buttons::OkCancel);
    QVERIFY(f.log().contains(QStringLiteral("GUI名称不能为空")));
    // The old file began with "old"; the new one begins with a "#" line.
    QVERIFY(readFile(f.quillon() + QStringLiteral("gui/menu.yml")).startsWith("#"));
    QCOMPARE(f.log().first(), activityLogTop);
}

namespace {

/// Every file, folder and link below `folder`.
QSet<QString> entriesBelow(const QString &folder)
{
    QSet<QString> entries;
    // Hidden and system entries count too, so nothing a save writes is missed; entries are full
    // paths.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.insert(it.next());
    return entries;
}

/// What a save added outside the Quillon folder.
QStringList addedOutside(const SavingEditor &f, const QSet<QString> &before)
{
    QStringList outside;
    // Adding a slash keeps the quillon() folder itself inside. For example, ".../out/Quillon" +
    // "/" starts with ".../out/Quillon/".
    for (const QString &entry : entriesBelow(f.folder()) - before) {
        if (!(entry + u'/').startsWith(f.quillon()))
            outside << entry;
    }
    return outside;
}

} // namespace

void SaveFlowTest::refusedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("logLine");

    const int utf8 = int(ExportEncoding::Utf8);
    QStringList deep;
    // 21 parts of 200 characters plus 20 slashes make 4220 bytes, over the 4095-byte limit, while
    // each part stays under 255.
    for (int i = 0; i < 21; ++i)
        deep << QString(200, u'x');
    QTest::newRow("up with /") << "../../up" << utf8 << "GUI名称不可用:各级名称不能是.或..";
    QTest::newRow("up with \\") << "..\\..\\..\\up" << utf8 << "GUI名称不可用:各级名称不能是.或..";
    QTest::newRow("absolute") << "/tmp/menu" << utf8 << "GUI名称不可用:不能以\\或/开头或结尾，也不能连用\\或/";
    QTest::newRow("drive") << "C:\\menu" << utf8 << "GUI名称不可用:不能含有字符“:”";
    QTest::newRow("bar") << "a|b" << utf8 << "GUI名称不可用:不能含有字符“|”";
    QTest::newRow("tab") << "a\tb" << utf8 << "GUI名称不可用:不能含有控制字符U+0009";
    QTest::newRow("folder of spaces") << "a/ /b" << utf8 << "GUI名称不可用:各级名称不能只有空格";
    QTest::newRow("final dot") << "menu." << utf8 << "GUI名称不可用:各级名称不能以.或空格结尾";
    QTest::newRow("device") << "aux" << utf8 << "GUI名称不可用:各级名称不能是系统保留的“aux”";
    QTest::newRow("emoji in ANSI") << "菜单😀" << int(ExportEncoding::Ansi)
                                   << "GUI名称不可用:含ANSI无法保存的字符“😀”，可改用UTF8保存";
    // 252 characters plus ".yml" make 256 bytes, one over the 255-byte limit; the accepted row
    // with 251 makes exactly 255.
    QTest::newRow("file name too long") << QString(252, u'x') << utf8 << "GUI名称不可用:各级名称过长，文件名最多255字节";
    QTest::newRow("path too long") << deep.join(u'/') << utf8 << "GUI名称不可用:保存路径过长，最多4095字节";
    QTest::newRow("leading hash") << "#menu" << utf8 << "GUI名称不可用:不能以“#”开头";
    QTest::newRow("leading space") << " menu" << utf8 << "GUI名称不可用:不能以空格开头";
    QTest::newRow("comment") << "a #b" << utf8 << "GUI名称不可用:空格后不能紧跟#";
}

void SaveFlowTest::refusedName()
{
    QFETCH(QString, name);
    QFETCH(int, encoding);
    QFETCH(QString, logLine);

    SavingEditor f;
    f.drop({f.texture(QStringLiteral("i.png"), {20, 10})}); // an image: its own file in a folder of the name
    const QSet<QString> before = entriesBelow(f.folder());
    f.script(name, {ExportEncoding(encoding), false});
    // The refused name is asked again, and this second answer lets the save finish.
    f.prompts().textAnswers << QStringLiteral("menu");
    f.save();

    QCOMPARE(f.askedKinds(), QStringList({"saveFolder", "encoding", "text", "text"}));
    // Newest first: the finished save, then the refusal, then the folder step.
    QCOMPARE(f.log().mid(0, 3), QStringList({activityLogTop, logLine, "选择保存目录"}));
    // A refused name like "../../up" leaves nothing outside the quillon() folder, not even an
    // empty folder.
    QCOMPARE(addedOutside(f, before), QStringList());
    QVERIFY(QFile::exists(f.quillon() + QStringLiteral("gui/menu.yml")));
}

void SaveFlowTest::acceptedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("listed"); // the name as the GUI file lists it

    const int utf8 = int(ExportEncoding::Utf8);
    const int ansi = int(ExportEncoding::Ansi);
    QTest::newRow("sub-folder with \\") << "a\\b" << ansi << "a/b";
    QTest::newRow("sub-folder with /") << "a/b" << utf8 << "a/b";
    QTest::newRow("Chinese in ANSI") << "主菜单\\商店" << ansi << "主菜单/商店";
    QTest::newRow("Chinese in UTF8") << "主菜单" << utf8 << "主菜单";
    QTest::newRow("inner spaces") << "主 菜单/my menu" << ansi << "主 菜单/my menu";
    QTest::newRow("inner dots and hash") << "v1.2/a#b" << utf8 << "v1.2/a#b";
    QTest::newRow("GUI file of 255 bytes") << QString(251, u'x') << utf8 << QString(251, u'x');
    // 83 characters of three UTF-8 bytes each make 249 bytes, plus 4 for ".yml" gives 253.
    QTest::newRow("GUI file of 253 bytes in Chinese") << QString(83, u'长') << utf8 << QString(83, u'长');
    // A folder part may use all 255 bytes because no ".yml" is added to it.
    QTest::newRow("folder of 255 bytes") << QString(255, u'x') + QStringLiteral("\\a") << utf8
                                         << QString(255, u'x') + QStringLiteral("/a");
}

void SaveFlowTest::acceptedName()
{
    QFETCH(QString, name);
    QFETCH(int, encoding);
    QFETCH(QString, listed);

    SavingEditor f;
    f.drop({f.texture(QStringLiteral("i.png"), {20, 10})});
    const QSet<QString> before = entriesBelow(f.folder());
    f.script(name, {ExportEncoding(encoding), false});
    f.save();

    QCOMPARE(f.askedKinds(), QStringList({"saveFolder", "encoding", "text"}));
    QCOMPARE(f.log().mid(0, 2), QStringList({activityLogTop, "选择保存目录"}));
    QCOMPARE(addedOutside(f, before), QStringList());
    const QString src = bagGet(f.composition().component(1).bag, u"src");
    // The image record's src names its file below image/, with backslashes turned into slashes for
    // the path.
    QVERIFY(QFile::exists(f.quillon() + QStringLiteral("image/") + QString(src).replace(u'\\', u'/')
                          + QStringLiteral(".yml")));
    const QByteArray gui = readFile(f.quillon() + QStringLiteral("gui/") + listed + QStringLiteral(".yml"));
    // The check decodes the file with GBK for the ANSI choice and UTF-8 otherwise.
    QStringDecoder decode(encoding == int(ExportEncoding::Ansi) ? "GBK" : "UTF-8");
    const QString stem = src.section(u'/', -1);
    // The GUI file ends with its image list, where the entry is the listed name, a slash and the
    // src's last part. For a\b it reads "- a/b/" followed by the stem, with CRLF line ends.
    QVERIFY(QString(decode(gui)).endsWith(QStringLiteral("\r\nimage:\r\n- ") + listed + u'/' + stem
                                          + QStringLiteral("\r\n")));
}

void SaveFlowTest::encodingChoice_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<int>("encodingQuestions");
    // The bytes the second GUI file must begin with, in the encoding that save should have used.
    QTest::addColumn<QByteArray>("secondFileStart");

    const QByteArray gbk = QByteArray::fromHex("23b4cb475549d3c95461726e656cc9fab3c90d0a"); // "#此GUI由Tarnel生成"
    const QByteArray utf8 = QByteArray::fromHex("23e6ada4475549e794b15461726e656ce7949fe688900d0a");
    // The second save answers ANSI whenever it is asked.
    QTest::newRow("ticked: kept for the run") << int(ExportEncoding::Utf8) << true << 1 << utf8;
    QTest::newRow("not ticked: asked again") << int(ExportEncoding::Utf8) << false << 2 << gbk;
    QTest::newRow("closed without a choice: asked again")
        << int(ExportEncoding::NotChosen) << false << 2 << gbk;
}

void SaveFlowTest::encodingChoice()
{
    QFETCH(int, first);
    QFETCH(bool, remember);
    QFETCH(int, encodingQuestions);
    QFETCH(QByteArray, secondFileStart);

    SavingEditor f;
    f.script(QStringLiteral("one"), {ExportEncoding(first), remember});
    f.save();
    f.prompts().saveFolderAnswers << f.out();
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Ansi, false};
    f.prompts().textAnswers << QStringLiteral("two");
    f.save();

    QCOMPARE(f.prompts().askedOf(QStringLiteral("encoding")).size(), encodingQuestions);
    QVERIFY(readFile(f.quillon() + QStringLiteral("gui/two.yml")).startsWith(secondFileStart));
    // Closing without a choice leaves nothing remembered.
    QCOMPARE(f.flow().remembersEncoding(), remember);
}

namespace {

/// The SavingWindow's state whenever its SaveLog changes.
struct WindowState
{
    QString caption;
    bool visible = false;
    bool newGuiEnabled = false;
    bool continueEnabled = false;
};

} // namespace

void SaveFlowTest::savingWindowCaptionsAndButtons()
{
    SavingEditor f;
    SavingWindow &window = f.savingWindow();
    QVERIFY(window.isHidden());
    QVERIFY(window.isWindow());
    // The saving window is its own top-level window, owned by the main window and hidden until a
    // save.
    QCOMPARE(window.parentWidget(), &f.window());
    QCOMPARE(window.size(), QSize(400, 500));

    QList<WindowState> states;
    auto *log = window.findChild<QPlainTextEdit *>(QStringLiteral("编辑框_日志"));
    // Takes a snapshot each time the save log changes, so the loop below checks the window's state
    // during the save itself.
    QObject::connect(log, &QPlainTextEdit::textChanged, [&] {
        states.append({window.windowTitle(), window.isVisible(),
                       f.endButton(QStringLiteral("按钮_重新开始"))->isEnabled(),
                       f.endButton(QStringLiteral("按钮_继续编辑"))->isEnabled()});
    });

    // Two saves in a row without dismissing the window.
    for (int save = 1; save <= 2; ++save) {
        states.clear();
        f.script(QStringLiteral("menu%1").arg(save));
        f.save();
        QVERIFY(!states.isEmpty());
        for (const WindowState &during : states) {
            QCOMPARE(during.caption, savingCaption);
            QVERIFY(during.visible);
            QVERIFY(!during.newGuiEnabled && !during.continueEnabled);
        }
        QCOMPARE(window.windowTitle(), doneCaption);
        QVERIFY(window.isVisible());
        QVERIFY(f.endButton(QStringLiteral("按钮_重新开始"))->isEnabled());
        QVERIFY(f.endButton(QStringLiteral("按钮_继续编辑"))->isEnabled());
    }
    // The second save's lines go on top of the first's: the window was not dismissed.
    QVERIFY(window.logText().startsWith(QStringLiteral(" >> 共生成0个组件，成功0个，失败0个\r\n")));
    QCOMPARE(window.logText().count(QStringLiteral(" >> 开始保存...\r\n")), 2);
    QCOMPARE(f.log().first(), activityLogTop);
}

void SaveFlowTest::endButtonsAndClose()
{
    SavingEditor f;
    SavingWindow &window = f.savingWindow();
    // The QPointer becomes null if the window is deleted, which the refused close must not cause.
    QPointer<SavingWindow> alive(&window);

    f.script();
    f.save();
    // Continue editing hides the window and empties its log.
    QTest::mouseClick(f.endButton(QStringLiteral("按钮_继续编辑")), Qt::LeftButton);
    QVERIFY(window.isHidden());
    QVERIFY(window.logText().isEmpty());

    f.script(QStringLiteral("other"));
    f.save();
    QVERIFY(window.isVisible() && !window.logText().isEmpty());
    // Close returns false, yet the window is hidden and its log, and the text box under it, are
    // emptied.
    QVERIFY(!window.close()); // refused: the window lives on, hidden and empty
    QVERIFY(alive);
    QVERIFY(window.isHidden());
    QVERIFY(window.logText().isEmpty());
    QVERIFY(window.findChild<QPlainTextEdit *>(QStringLiteral("编辑框_日志"))->toPlainText().isEmpty());
}

void SaveFlowTest::newGui_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("ended");
    QTest::addColumn<bool>("windowHidden");

    QTest::newRow("OK: a new instance, this one ends") << int(Prompts::Answer::Ok) << 1 << false;
    QTest::newRow("Cancel: both instances stay") << int(Prompts::Answer::Cancel) << 0 << true;
}

void SaveFlowTest::newGui()
{
    QFETCH(int, answer);
    QFETCH(int, ended);
    QFETCH(bool, windowHidden);

    SavingEditor f;
    f.script();
    f.save();
    // Clearing the record leaves only the restart question to count.
    f.prompts().asked.clear();
    f.prompts().messageAnswers << Prompts::Answer(answer);
    QTest::mouseClick(f.endButton(QStringLiteral("按钮_重新开始")), Qt::LeftButton);

    QCOMPARE(f.prompts().asked.size(), 1);
    QCOMPARE(f.prompts().asked[0].title, QStringLiteral("请选择o(>ω<)o"));
    QCOMPARE(f.prompts().asked[0].text, QStringLiteral("是否销毁当前配置"));
    QCOMPARE(f.prompts().asked[0].buttons, Prompts::Buttons::OkCancel);
    // A new instance starts in both rows; the answer decides only whether this one ends and
    // whether the window is dismissed.
    QCOMPARE(f.started, 1);
    // The new instance reads its arguments as any start does, and works on the same textures.
    const CommandLine commandLine = readCommandLine(QStringList{QStringLiteral("tarnel")} + f.startArguments);
    QVERIFY2(commandLine.options, qPrintable(commandLine.error));
    QCOMPARE(asFolderPath(commandLine.options->texturesRoot), f.texturesRoot());
    QCOMPARE(f.ended, ended);
    // On Cancel the window is hidden and its log emptied; on OK it stays as it was, since ending
    // is only counted here.
    QCOMPARE(f.savingWindow().isHidden(), windowHidden);
    QCOMPARE(f.savingWindow().logText().isEmpty(), windowHidden);
}

void SaveFlowTest::unwritableFileIsCountedAsFailed()
{
    SavingEditor f;
    f.drop({f.texture(QStringLiteral("b.png"), {20, 10})});
    f.drop({f.texture(QStringLiteral("i.png"), {20, 10})});
    Composition &composition = f.composition();
    // The first drop becomes component 1 and is turned into a button with a hover text; the second
    // stays an image.
    AttributeBag button = bagSet(composition.component(1).bag, u"type", u"bt");
    composition.setComponentBag(1, bagSet(button, u"hovertext", u"提示"));
    // A file where the button's folder must go: that folder cannot be made.
    QDir().mkpath(f.quillon() + QStringLiteral("button"));
    // A file named menu stands where the button's folder must be made.
    QFile blocker(f.quillon() + QStringLiteral("button/menu"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    f.script();
    f.save();

    // The failure line names the file relative to the set folder, with backslashes.
    const QString buttonFile =
        QStringLiteral("button\\") + bagGet(composition.component(1).bag, u"src").replace(u'/', u'\\') + ".yml";
    const QStringList saveLog = f.savingWindow().logText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Newest first: the count line, then the incomplete-save summary, then the GUI line.
    QCOMPARE(saveLog.mid(0, 3), QStringList({" >> 共生成2个组件，成功1个，失败1个", " >> 保存未完成:1个文件写出失败",
                                             " >> GUI保存正常"}));
    QVERIFY(saveLog.contains(QStringLiteral(" >> 写出失败：") + buttonFile));
    QVERIFY(!saveLog.contains(QStringLiteral(" >> 第1个按钮保存正常")));
    QVERIFY(saveLog.contains(QStringLiteral(" >> 第1个图片保存正常")));
    QCOMPARE(f.log().first(), QStringLiteral("保存未完成:1个文件写出失败"));

    // Everything else is on disk: the button's hover text, the image, the GUI.
    const QString hoverReference = bagGet(composition.component(1).bag, u"src_hovertext");
    // The button's hover text is still written, under the text folder.
    QVERIFY(QFile::exists(f.quillon() + QStringLiteral("text/") + hoverReference + QStringLiteral(".yml")));
    QVERIFY(QFile::exists(f.quillon() + QStringLiteral("image/") + bagGet(composition.component(2).bag, u"src")
                          + QStringLiteral(".yml")));
    QVERIFY(readFile(f.quillon() + QStringLiteral("gui/menu.yml")).contains("image:"));
}

void SaveFlowTest::editsDuringASaveWaitForTheNextSave()
{
    SavingEditor f;
    f.drop({f.texture(QStringLiteral("parts/a.png"), {8, 8})});
    f.drop({f.texture(QStringLiteral("parts/b.png"), {10, 10})});
    f.drop({f.texture(QStringLiteral("parts/c.png"), {12, 12})});
    f.script();
    // While the writer lets the window work: the first component goes, a new one comes.
    int writtenBeforeTheEdit = -1;
    // Fires at the first chance the event loop gets. If that is during the save, fewer than three
    // image files exist when it runs, which the check after the save confirms.
    QTimer::singleShot(0, [&] {
        writtenBeforeTheEdit = int(QDir(f.quillon() + QStringLiteral("image/menu")).entryList(QDir::Files).size());
        f.composition().removeComponent(1);
        f.drop({f.texture(QStringLiteral("parts/late.png"), {6, 6})});
    });
    f.save();
    QVERIFY2(writtenBeforeTheEdit >= 0 && writtenBeforeTheEdit < 3, "the edit came during the save");

    // The set written is the one of the click, and the log says so truly.
    QCOMPARE(f.log().first(), activityLogTop);
    const QStringList images = QDir(f.quillon() + QStringLiteral("image/menu")).entryList(QDir::Files);
    // The three images from the moment of the click were written, and the late one was not.
    QCOMPARE(images.size(), 3);
    QByteArray urls;
    for (const QString &image : images)
        urls += readFile(f.quillon() + QStringLiteral("image/menu/") + image);
    for (const char *texture : {"parts\\a.png", "parts\\b.png", "parts\\c.png"})
        QVERIFY2(urls.contains(texture), texture);
    QVERIFY(!urls.contains("late.png"));

    // The records still there keep where they were written; the late one has no file yet.
    QCOMPARE(f.composition().componentCount(), 3);
    for (int index = 1; index <= 2; ++index) {
        const QString src = bagGet(f.composition().component(index).bag, u"src"); // "menu/1_<stem>"
        const QByteArray written = readFile(f.quillon() + QStringLiteral("image/") + src + QStringLiteral(".yml"));
        // Each remaining record's file holds its own url, so the src it got is still right after
        // the removal shifted the indexes.
        QVERIFY2(written.contains(bagGet(f.composition().component(index).bag, u"url").toUtf8()), qPrintable(src));
    }
    // The late image was never written, so it has no src yet.
    QCOMPARE(bagGet(f.composition().component(3).bag, u"src"), QString());
    QVERIFY(bagGet(f.composition().component(3).bag, u"url").endsWith(QStringLiteral("late.png")));
}

void SaveFlowTest::clickDuringASaveIsIgnored()
{
    SavingEditor f;
    f.script();
    bool clickedAgain = false;
    auto *log = f.savingWindow().findChild<QPlainTextEdit *>(QStringLiteral("编辑框_日志"));
    // The first log change comes while the save runs; a second click at that moment must start
    // nothing.
    QObject::connect(log, &QPlainTextEdit::textChanged, [&] {
        if (!clickedAgain) {
            clickedAgain = true;
            f.save();
        }
    });
    f.save();
    QVERIFY(clickedAgain);
    // A single folder question shows the second click was ignored rather than queued.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("saveFolder")).size(), 1);
    QCOMPARE(f.log().first(), activityLogTop);
}
