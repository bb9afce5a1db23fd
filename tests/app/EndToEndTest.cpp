#include "EndToEndTest.h"

#include "document/EditHistory.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "canvas/TooltipLayout.h"
#include "panels/ClickActionDialog.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/SavingWindow.h"
#include "panels/TextRow.h"
#include "app/OpenFlow.h"
#include "app/SaveFlow.h"
#include "app/UnsavedWorkGuard.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

/// Fills in and confirms the click-action dialog of the selected button.
void setClickActions(EditorFixture &f, const QString &commands, bool asOperator, bool closeMenu, const QString &target)
{
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<ClickActionDialog *>(dialog));
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("编辑框_指令"))->setPlainText(commands);
        dialog->findChild<QLineEdit *>(QStringLiteral("编辑框_跳转到GUI"))->setText(target);
        dialog->findChild<QCheckBox *>(QStringLiteral("选择框_越权执行"))->setChecked(asOperator);
        dialog->findChild<QCheckBox *>(QStringLiteral("选择框_关闭菜单"))->setChecked(closeMenu);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("按钮_确认")), Qt::LeftButton);
    });
    QTest::mouseClick(f.widgets().clickAction, Qt::LeftButton);
    // The window system gives the activation back after a modal dialog; here it is asked for.
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
}

void setHoverText(EditorFixture &f, const QString &text)
{
    f.prompts().editAnswers << text;
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
}

void selectRow(EditorFixture &f, int index)
{
    QTest::mousePress(f.editor().layers().componentRow(index)->eventLabel(), Qt::LeftButton);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The composition every end-to-end test saves: a background, two images (one a copy)
/// and two buttons, two texts, with moves, centring, names, click actions and hover texts.
void buildMenu(EditorFixture &f)
{
    // Background 176 × 166 at (254, 272) on the 684 × 711 Canvas.
    f.drop({f.texture(QStringLiteral("gui/chest.png"), {176, 166})});

    // 1: an image, moved by the keyboard, with a two-line coloured hover text.
    f.drop({f.texture(QStringLiteral("parts/logo.png"), {40, 20})});
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Up);
    setHoverText(f, QStringLiteral("&a绿色\r\n第二行"));

    // 2: a button with a name, a second texture, click actions and a hover text.
    f.drop({f.texture(QStringLiteral("parts/start.png"), {31, 14})});
    f.texture(QStringLiteral("parts/start_on.png"), {31, 14});
    QTest::mouseClick(f.widgets().buttonKind, Qt::LeftButton);
    f.enter(f.widgets().component.name, QStringLiteral("开始"));
    f.enter(f.widgets().component.path2, QStringLiteral("[local]parts\\start_on.png"));
    f.enter(f.widgets().component.x, QStringLiteral("10"));
    f.enter(f.widgets().component.y, QStringLiteral("20"));
    setClickActions(f, QStringLiteral("say hi\n\ngive @p 1"), true, false, QStringLiteral("shop"));
    setHoverText(f, QStringLiteral("点击开始"));

    // 3: a plain button, centred horizontally, with no second texture and no actions.
    f.drop({f.texture(QStringLiteral("parts/exit.png"), {20, 20})});
    QTest::mouseClick(f.widgets().buttonKind, Qt::LeftButton);
    f.window().contextMenus().centreHorizontally->trigger();

    // 4: an image made by copying the first one.
    selectRow(f, 1);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_D, Qt::ControlModifier);

    // Texts: a two-line title moved by the keyboard with a hover text, and a centred one.
    f.prompts().editAnswers << QStringLiteral("标题\r\nline 2");
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_T, Qt::ControlModifier);
    QTest::mouseClick(f.editor().layers().textRow(1)->nameLabel(), Qt::LeftButton);
    QTest::keyClick(f.widgets().textFocusHolder, Qt::Key_Left);
    setHoverText(f, QStringLiteral("文本提示"));
    f.prompts().editAnswers << QStringLiteral("it's");
    QTest::mouseClick(f.widgets().addText, Qt::LeftButton);
    f.window().contextMenus().centreTextVertically->trigger();
}

/// Saves as "menu" below `out` in `encoding`; questions about an existing set are answered
/// with "write over it".
void saveMenu(EditorFixture &f, const QString &out, ExportEncoding encoding, bool existing = false)
{
    f.prompts().saveFolderAnswers << out;
    f.prompts().encodingAnswers << EncodingChoice{encoding, false};
    f.prompts().textAnswers << QStringLiteral("menu");
    if (existing)
        f.prompts().messageAnswers << Prompts::Answer::Ok << Prompts::Answer::Ok;
    f.widgets().focusHolder->setFocus();
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_S, Qt::ControlModifier);
}

/// Every file below a folder by its path there.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> found;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        found.insert(path.mid(folder.size()), readFile(path));
    }
    return found;
}

} // namespace

void EndToEndTest::wholeCompositionIsSavedByteForByte()
{
    EditorFixture f([](EditorOptions &options) {
        options.randomSeed = 20261215;
        options.savePauseMilliseconds = 0;
    });
    buildMenu(f);
    const QString out = f.folder() + QStringLiteral("/out");
    f.prompts().saveFolderAnswers << out;
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    f.prompts().textAnswers << QStringLiteral("menu");
    QTest::keyClick(f.widgets().textFocusHolder, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));

    // The button ids and the stems' second numbers come from the seeded generator.
    const struct
    {
        const char *path;
        const char *bytes;
    } expected[] = {
        {"button/menu/1_9764.yml",
         "#此组件由Tarnel生成\r\n"
         "id: 79181026\r\n"
         "\r\n"
         "name: '开始'\r\n"
         "\r\n"
         "url: '[local]parts\\start.png'\r\n"
         "url2: '[local]parts\\start_on.png'\r\n"
         "\r\n"
         "x: 10\r\n"
         "y: 20\r\n"
         "\r\n"
         "width: 16\r\n"
         "high: 7\r\n"
         "\r\n"
         "commands:\r\n"
         "- 'say hi'\r\n"
         "- ''\r\n"
         "- 'give @p 1'\r\n"
         "\r\n"
         "asop: true\r\n"
         "\r\n"
         "close: false\r\n"
         "\r\n"
         "to: 'shop'\r\n"
         "\r\n"
         "hovertext: 'hovertext/menu/button/1_9764'"},
        {"button/menu/2_7744.yml",
         "#此组件由Tarnel生成\r\n"
         "id: 191888118\r\n"
         "\r\n"
         "name: ''\r\n"
         "\r\n"
         "url: '[local]parts\\exit.png'\r\n"
         "url2: '[local]parts\\exit.png'\r\n"
         "\r\n"
         "x: -1\r\n"
         "y: 37\r\n"
         "\r\n"
         "width: 10\r\n"
         "high: 10\r\n"},
        {"gui/menu.yml",
         "#此GUI由Tarnel生成\r\n"
         "gui: '[local]gui/chest.png'\r\n"
         "\r\n"
         "x: -1\r\n"
         "y: -1\r\n"
         "\r\n"
         "width: 88\r\n"
         "high: 83\r\n"
         "\r\n"
         "xshow: 88\r\n"
         "yshow: 83\r\n"
         "\r\n"
         "\r\n"
         "buttons:\r\n"
         "- menu/1_9764\r\n"
         "- menu/2_7744\r\n"
         "\r\n"
         "image:\r\n"
         "- menu/1_7456\r\n"
         "- menu/2_6750\r\n"
         "\r\n"
         "text:\r\n"
         "- menu/1_544\r\n"
         "- menu/2_2531\r\n"},
        {"image/menu/1_7456.yml",
         "#此组件由Tarnel生成\r\n"
         "image: '[local]parts\\logo.png'\r\n"
         "\r\n"
         "x: 35\r\n"
         "y: 36\r\n"
         "\r\n"
         "width: 20\r\n"
         "high: 10\r\n"
         "\r\n"
         "xshow: 20\r\n"
         "yshow: 10\r\n"
         "\r\n"
         "hovertext: 'hovertext/menu/image/1_7456'"},
        {"image/menu/2_6750.yml",
         "#此组件由Tarnel生成\r\n"
         "image: '[local]parts\\logo.png'\r\n"
         "\r\n"
         "x: 34\r\n"
         "y: 37\r\n"
         "\r\n"
         "width: 20\r\n"
         "high: 10\r\n"
         "\r\n"
         "xshow: 20\r\n"
         "yshow: 10\r\n"
         "\r\n"
         "hovertext: 'hovertext/menu/image/2_6750'"},
        {"text/hovertext/menu/button/1_9764.yml",
         "#此hovertext由Tarnel生成\r\n"
         "text:\r\n"
         "- '点击开始'\r\n"},
        {"text/hovertext/menu/image/1_7456.yml",
         "#此hovertext由Tarnel生成\r\n"
         "text:\r\n"
         "- '§a绿色'\r\n"
         "- '第二行'\r\n"},
        {"text/hovertext/menu/image/2_6750.yml",
         "#此hovertext由Tarnel生成\r\n"
         "text:\r\n"
         "- '§a绿色'\r\n"
         "- '第二行'\r\n"},
        {"text/hovertext/menu/text/1_544.yml",
         "#此hovertext由Tarnel生成\r\n"
         "text:\r\n"
         "- '文本提示'\r\n"},
        {"text/menu/1_544.yml",
         "#此文本组件由Tarnel生成\r\n"
         "x: 31\r\n"
         "y: 34\r\n"
         "text:\r\n"
         "- '标题'\r\n"
         "- 'line 2'\r\n"
         "\r\n"
         "hovertext: 'hovertext/menu/text/1_544'"},
        {"text/menu/2_2531.yml",
         "#此文本组件由Tarnel生成\r\n"
         "x: 36\r\n"
         "y: -1\r\n"
         "text:\r\n"
         "- 'it''s'\r\n"},
    };
    const QString quillon = out + QStringLiteral("/Quillon/");
    QStringList written;
    QDirIterator files(quillon, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << files.next().mid(quillon.size());
    written.sort();
    QStringList names;
    for (const auto &file : expected)
        names << QString::fromUtf8(file.path);
    QCOMPARE(written, names);
    for (const auto &file : expected)
        QCOMPARE(readFile(quillon + QString::fromUtf8(file.path)), QByteArray(file.bytes));
}

void EndToEndTest::openedMenuSavesTheSameBytes_data()
{
    QTest::addColumn<ExportEncoding>("encoding");
    QTest::newRow("UTF-8") << ExportEncoding::Utf8;
    QTest::newRow("ANSI") << ExportEncoding::Ansi;
}

void EndToEndTest::openedMenuSavesTheSameBytes()
{
    QFETCH(ExportEncoding, encoding);
    EditorFixture f([](EditorOptions &options) {
        options.randomSeed = 7;
        options.savePauseMilliseconds = 0;
    });
    buildMenu(f);
    const QString out = f.folder() + QStringLiteral("/out");
    saveMenu(f, out, encoding);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    const QString quillon = out + QStringLiteral("/Quillon/");
    const QMap<QString, QByteArray> first = filesBelow(quillon);
    // What a save wrote is the newest of the recent sets.
    QMenu *recent = f.window().mainMenus().recent;
    QVERIFY(recent->isEnabled());
    QCOMPARE(recent->actions().first()->text(), QDir::toNativeSeparators(quillon + QStringLiteral("gui/menu.yml")));

    // A new document, then the set opened from the file menu.
    f.window().mainMenus().newDocument->trigger();
    QCOMPARE(f.composition().componentCount(), 0);
    f.prompts().openFileAnswers << quillon + QStringLiteral("gui/menu.yml");
    f.window().mainMenus().open->trigger();
    QCOMPARE(f.composition().componentCount(), 4);
    QCOMPARE(f.composition().textCount(), 2);
    QVERIFY(f.prompts().askedOf(QStringLiteral("message")).isEmpty());
    QVERIFY(!f.editor().unsavedWorkGuard().hasUnsavedWork());
    QCOMPARE(f.editor().history().stack().count(), 0);
    QCOMPARE(filesBelow(quillon), first); // opening writes nothing

    saveMenu(f, quillon, encoding, true);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    const QMap<QString, QByteArray> second = filesBelow(quillon);
    QCOMPARE(second.keys(), first.keys());
    // Every save gives each button a new id; nothing else may change.
    const QRegularExpression idLine(QStringLiteral("^id: \\d+\r\n"), QRegularExpression::MultilineOption);
    for (auto file = first.begin(); file != first.end(); ++file) {
        QString before = QString::fromLatin1(file.value());
        QString after = QString::fromLatin1(second.value(file.key()));
        if (file.key().startsWith(QStringLiteral("button/"))) {
            before.remove(idLine);
            after.remove(idLine);
        }
        QCOMPARE(after, before);
    }
}

void EndToEndTest::hoverTextKeepsItsSignsWhenSavedOver_data()
{
    QTest::addColumn<QByteArray>("lines"); // the hover text's lines in its file

    // "&D" is a colour code as much as "&c"; the file wrote both so, and gets both back.
    QTest::newRow("codes written with &") << QByteArray("- 'AT&T'\r\n- '&cRed'\r\n- 'R&D'\r\n");
    QTest::newRow("codes written with §") << QByteArray("- 'AT&T'\r\n- '§cRed'\r\n- '§k'\r\n");
}

void EndToEndTest::hoverTextKeepsItsSignsWhenSavedOver()
{
    QFETCH(QByteArray, lines);
    EditorFixture f([](EditorOptions &options) { options.savePauseMilliseconds = 0; });
    f.texture(QStringLiteral("gui/bg.png"), {100, 80});
    f.texture(QStringLiteral("icons/a.png"), {16, 16});
    const QString quillon = f.folder() + QStringLiteral("/srv/Quillon");
    f.file(QStringLiteral("srv/Quillon/gui/m.yml"),
           "gui: '[local]gui\\bg.png'\nx: -1\ny: -1\nwidth: 50\nhigh: 40\nbuttons:\n- m/b1\n");
    f.file(QStringLiteral("srv/Quillon/button/m/b1.yml"),
           "name: 'go'\nurl: '[local]icons\\a.png'\nx: 3\ny: 4\nwidth: 8\nhigh: 8\n"
           "hovertext: 'hovertext/m/button/1_1'\n");
    const QByteArray hoverFile = "#此hovertext由Tarnel生成\r\ntext:\r\n" + lines;
    const QString hoverPath = quillon + QStringLiteral("/text/hovertext/m/button/1_1.yml");
    f.file(QStringLiteral("srv/Quillon/text/hovertext/m/button/1_1.yml"), hoverFile);

    QVERIFY(f.editor().openFlow().load(quillon + QStringLiteral("/gui/m.yml")));
    // The preview shows the "&" of a word as text, and takes the code as a colour.
    const QList<TooltipLine> shown = tooltipLines(bagGet(f.composition().component(1).bag, u"hovertext"));
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(0).size(), 1);
    QCOMPARE(shown.at(0).first().text, QStringLiteral("AT&T"));
    QCOMPARE(shown.at(1).size(), 1);
    QCOMPARE(shown.at(1).first().text, QStringLiteral("Red"));
    QCOMPARE(shown.at(1).first().colour, *gameColour(u'c'));

    f.prompts().saveFolderAnswers << quillon;
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    f.prompts().textAnswers << QStringLiteral("m");
    f.prompts().messageAnswers << Prompts::Answer::Ok << Prompts::Answer::Ok; // the name is taken; write over
    QTest::mouseClick(f.widgets().save, Qt::LeftButton);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    QCOMPARE(readFile(hoverPath), hoverFile);
}

namespace {

/// Each list of a GUI file by its heading, as its "- " lines name them.
QMap<QString, QStringList> guiLists(const QByteArray &bytes)
{
    QMap<QString, QStringList> lists;
    QString heading;
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        line = line.trimmed();
        if (line.endsWith(u':'))
            heading = line.chopped(1);
        else if (line.startsWith(QLatin1String("- ")))
            lists[heading] << line.mid(2);
    }
    return lists;
}

} // namespace

void EndToEndTest::unreadFilesKeepTheirListLines_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("folder"); // below the test folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("hoverKept");
    QTest::addColumn<QString>("logged"); // before each unread file in the save log

    const QString kept = QStringLiteral("保留原样（打开时未读入）：");
    const QString leftOut = QStringLiteral("未列入新配置（打开时未读入，未复制）：");
    QTest::newRow("saved over, no edit")
        << "" << "srv/Quillon" << "m" << QStringList{"m/b1", "m/1_1772", "m/b3"} << QStringList{"m/gone", "m/i2"}
        << QStringList{"m/big", "m/t2"} << true << kept;
    QTest::newRow("the button above an unread one deleted")
        << "delete b1" << "srv/Quillon" << "m" << QStringList{"m/1_1772", "m/b3"} << QStringList{"m/gone", "m/i2"}
        << QStringList{"m/big", "m/t2"} << true << kept;
    QTest::newRow("the image below an unread one deleted")
        << "delete i2" << "srv/Quillon" << "m" << QStringList{"m/b1", "m/1_1772", "m/b3"} << QStringList{"m/gone"}
        << QStringList{"m/big", "m/t2"} << true << kept;
    // The same GUI file as a new set: new files for every element, the unread ones still
    // listed; the first button's new file would have taken the unread one's name.
    QTest::newRow("saved over as a new set")
        << "new set" << "srv/Quillon" << "m" << QStringList{"m/1_1772_2", "m/1_1772", "m/b3_"}
        << QStringList{"m/gone", "m/i2_"} << QStringList{"m/big", "m/t2_"} << false << kept;
    // The files written over are the opened ones, b3's with its hover text reference.
    QTest::newRow("saved as another name")
        << "" << "srv/Quillon" << "n" << QStringList{"m/b1", "m/b3"} << QStringList{"m/i2"} << QStringList{"m/t2"}
        << true << leftOut;
    QTest::newRow("saved into another folder")
        << "" << "srv2/Quillon" << "m" << QStringList{"m/b1_", "m/b3_"} << QStringList{"m/i2_"} << QStringList{"m/t2_"}
        << false << leftOut;
}

void EndToEndTest::unreadFilesKeepTheirListLines()
{
    QFETCH(QString, edit);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, images);
    QFETCH(QStringList, texts);
    QFETCH(bool, hoverKept);
    QFETCH(QString, logged);

    EditorFixture f([](EditorOptions &options) {
        options.randomSeed = 7;
        options.savePauseMilliseconds = 0;
    });
    f.texture(QStringLiteral("gui/bg.png"), {100, 80});
    f.texture(QStringLiteral("b.png"), {16, 16});
    const QString quillon = f.folder() + QStringLiteral("/srv/Quillon/");
    f.file(QStringLiteral("srv/Quillon/gui/m.yml"),
           "gui: '[local]gui\\bg.png'\nx: -1\ny: -1\nwidth: 50\nhigh: 40\n"
           "buttons:\n- m/b1\n- m/1_1772\n- m/b3\nimage:\n- m/gone\n- m/i2\ntext:\n- m/big\n- m/t2\n");
    f.file(QStringLiteral("srv/Quillon/button/m/b1.yml"), "url: '[local]b.png'\nx: 1\ny: 2\nwidth: 8\nhigh: 8\n");
    // The plug-in may read what the editor cannot; an unquoted "[" is a YAML error here. Its
    // name is the one a new set drawn with this seed gives the first button.
    f.file(QStringLiteral("srv/Quillon/button/m/1_1772.yml"), "url: [local]b.png\nx: 1\ny: 2\nwidth: 8\nhigh: 8\n");
    f.file(QStringLiteral("srv/Quillon/button/m/b3.yml"),
           "url: '[local]b.png'\nx: 3\ny: 4\nwidth: 8\nhigh: 8\nhovertext: 'hovertext/m/button/gone'\n");
    f.file(QStringLiteral("srv/Quillon/image/m/i2.yml"), "image: '[local]b.png'\nx: 5\ny: 6\nwidth: 8\nhigh: 8\n");
    f.file(QStringLiteral("srv/Quillon/text/m/t2.yml"), "x: 7\ny: 8\ntext:\n- 'hi'\n");
    const QString big = f.file(QStringLiteral("srv/Quillon/text/m/big.yml"),
                               "x: 1\ny: 1\ntext:\n- '" + QByteArray(4 * 1024 * 1024, 'a') + "'\n");
    const QMap<QString, QByteArray> before = filesBelow(quillon);

    QVERIFY(f.editor().openFlow().load(quillon + QStringLiteral("gui/m.yml")));
    QCOMPARE(f.composition().componentCount(), 3);
    QCOMPARE(f.composition().textCount(), 1);
    // The box names each unread listed file, and the hover text, as kept as it is.
    const QString box = f.prompts().askedOf(QStringLiteral("message")).first().text;
    for (const QString &unread : {QStringLiteral("button\\m\\1_1772.yml 第1行"),
                                  QStringLiteral("无法读取文件：image\\m\\gone.yml（保留原样）"),
                                  QStringLiteral("text\\m\\big.yml 过大（超过4 MiB），未读取（保留原样）"),
                                  QStringLiteral("无法读取文件：text\\hovertext\\m\\button\\gone.yml（保留原样）")})
        QVERIFY2(box.contains(unread), qPrintable(box));
    QCOMPARE(box.count(QStringLiteral("（保留原样）")), 4);

    if (edit == u"delete b1" || edit == u"delete i2") {
        // Images first, then buttons.
        selectRow(f, edit == u"delete b1" ? 2 : 1);
        QTest::keyClick(f.widgets().focusHolder, Qt::Key_Delete);
        QCOMPARE(f.composition().componentCount(), 2);
    }
    const QString out = f.folder() + u'/' + folder;
    QDir().mkpath(out);
    f.prompts().saveFolderAnswers << out;
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    f.prompts().textAnswers << name;
    // Whether to write over the existing GUI file, then over the opened files.
    if (folder == u"srv/Quillon" && name == u"m")
        f.prompts().messageAnswers << Prompts::Answer::Ok;
    f.prompts().messageAnswers << (edit == u"new set" ? Prompts::Answer::Cancel : Prompts::Answer::Ok);
    f.widgets().focusHolder->setFocus();
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));

    const QString target = out + QStringLiteral("/gui/") + name + QStringLiteral(".yml");
    const QMap<QString, QStringList> lists = guiLists(readFile(target));
    const auto matches = [](const QStringList &written, const QStringList &expected) {
        // "m/b1_": a new file whose stem the seed draws.
        if (written.size() != expected.size())
            return false;
        for (int i = 0; i < written.size(); ++i) {
            if (expected.at(i).endsWith(u'_') ? !written.at(i).startsWith(expected.at(i).chopped(3))
                                              : written.at(i) != expected.at(i))
                return false;
        }
        return true;
    };
    const QStringList expected[] = {buttons, images, texts};
    const char *const headings[] = {"buttons", "image", "text"};
    for (int i = 0; i < 3; ++i) {
        const QStringList written = lists.value(QString::fromLatin1(headings[i]));
        QVERIFY2(matches(written, expected[i]), qPrintable(written.join(u' ')));
    }

    // The unread files are as they were, and nothing stands where a missing one was.
    const QMap<QString, QByteArray> after = filesBelow(quillon);
    for (const char *unread : {"button/m/1_1772.yml", "text/m/big.yml"})
        QCOMPARE(after.value(QString::fromLatin1(unread)), before.value(QString::fromLatin1(unread)));
    QVERIFY(!after.contains(QStringLiteral("image/m/gone.yml")));
    QVERIFY(!after.contains(QStringLiteral("text/hovertext/m/button/gone.yml")));
    QVERIFY(QFileInfo(big).size() > 4 * 1024 * 1024);
    if (folder == u"srv/Quillon" && name == u"m" && edit.isEmpty())
        QCOMPARE(after.keys(), before.keys());

    // The hover text reference stays in the file that had it.
    const QString b3 =
        out + QStringLiteral("/button/") + lists.value(QStringLiteral("buttons")).last() + QStringLiteral(".yml");
    QCOMPARE(b3 == quillon + QStringLiteral("button/m/b3.yml"), hoverKept);
    QCOMPARE(readFile(b3).contains("\nhovertext: 'hovertext/m/button/gone'"), hoverKept);
    // Saved over with no edit, every file is as it was.
    if (folder == u"srv/Quillon" && name == u"m" && edit.isEmpty())
        QCOMPARE(after, before);

    const QString saveLog = f.editor().saveFlow().savingWindow()->logText();
    for (const char *unread : {"button\\m\\1_1772.yml", "image\\m\\gone.yml", "text\\m\\big.yml"})
        QVERIFY2(saveLog.contains(logged + QString::fromLatin1(unread)), qPrintable(saveLog));
    QVERIFY2(saveLog.contains((hoverKept ? QStringLiteral("保留原样（打开时未读入）：")
                                         : QStringLiteral("未列入新配置（打开时未读入，未复制）："))
                              + QStringLiteral("text\\hovertext\\m\\button\\gone.yml")),
             qPrintable(saveLog));

    // A new document forgets them.
    f.window().mainMenus().newDocument->trigger();
    QVERIFY(f.composition().unreadReferences().isEmpty());
}
