/*
 * Writes hand-kept menu sets into a fixture folder, opens them through the editor's open flow and
 * saves over them with Ctrl+S, then checks the bytes on disk. savedOverAsTheyWere saves with no
 * edit and compares every file before and after, ignoring the "id:" line.
 * oneEditChangesOnlyItsLines makes one edit and uses changedLines to check that only the expected
 * lines were lost or gained. It then saves a second time and checks that the first save's output
 * stays as it was. Every snapshot comes from filesBelow, and every save comes from saveOver, which
 * queues the prompt answers before pressing the key.
 */
#include "HandEditedSetTest.h"

#include "canvas/FocusHolder.h"
#include "panels/ClickActionDialog.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "app/OpenFlow.h"
#include "app/UnsavedWorkGuard.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

using Files = QMap<QString, QByteArray>;
// Lets Files serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(Files)

namespace {

// Re-encodes UTF-8 text as GBK through a QString, so the GBK row can be built from the same text
// as the UTF-8 row.
QByteArray gbk(const QByteArray &utf8)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(QString::fromUtf8(utf8));
}

// Turns each LF into CR LF on the by-value copy. The input is expected to hold bare LFs only,
// since a CR LF already present would gain a second CR.
QByteArray crlf(QByteArray lf)
{
    return lf.replace("\n", "\r\n");
}

/// A small set as people keep one: comments, quotes of every kind, keys the editor does
/// not know, shown sizes apart from the sizes.
Files handKeptSet()
{
    // The gui file lists buttons b1 and a quoted b2, image i1 and text t1. b2 points at the
    // hover-text file h1, and b2 and h1 are CR LF while the rest are LF. Only b1 carries an "id:"
    // line. The gui's width and high (50, 40) differ from its xshow and yshow (100, 80), and i1
    // does the same (16 against 32 and 24).
    return {
        {"gui/m.yml", "# the shop, kept by hand\n"
                      "gui: \"[local]gui/bg.png\"   # the chest\n"
                      "x: -1\ny: -1\nwidth: 50\nhigh: 40\n"
                      "xshow: 100\nyshow: 80\n"
                      "title: Shop   # read by our fork\n\n"
                      "buttons:\n  - m/b1\n  - \"m/b2\"\n"
                      "image:\n  - m/i1\n"
                      "text:\n  - m/t1\n"},
        {"button/m/b1.yml", "# the door\n"
                            "id: 1234567\n"
                            "name: \"Door\"\n"
                            "url: '[local]icons/a.png'\n"
                            "x: 3      # near the edge\n"
                            "y: 4\n"
                            "width: 8\nhigh: 8\n"
                            "commands:\n  - say hi   # greets\n  - \"say bye\"\n"
                            "asop: yes\n"
                            "sound: click\n"},
        {"button/m/b2.yml", crlf("url: '[local]icons/a.png'\nx: 20\ny: 4\nwidth: 8\nhigh: 8\n"
                                 "hovertext: hovertext/m/button/h1\n")},
        {"text/hovertext/m/button/h1.yml", crlf("text:\n- '&aGreen'   # colour\n- \"two\\nlines\"\n")},
        {"image/m/i1.yml", "image: '[local]icons/a.png'\nx: 30\ny: 2\nwidth: 16\nhigh: 16\nxshow: 32\nyshow: 24\n"},
        {"text/m/t1.yml", "x: 1\ny: 30\ntext:\n- Welcome\n- ''\n"},
    };
}

// Keys are paths relative to the set root, so "gui/m.yml" is written at "srv/Quillon/gui/m.yml"
// inside the fixture folder.
void writeSet(EditorFixture &f, const Files &files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        f.file(QStringLiteral("srv/Quillon/") + file.key(), file.value());
}

// Snapshots a folder recursively as relative path to bytes. The key drops the folder and its
// separator, so ".../srv/Quillon/gui/m.yml" becomes "gui/m.yml", matching writeSet's keys. A file
// that fails to open is left out without notice.
Files filesBelow(const QString &folder)
{
    Files found;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            found.insert(path.mid(folder.size() + 1), file.readAll());
    }
    return found;
}

// Saves into the set's own root under the name "m", which overwrites gui/m.yml. It answers the
// folder, the encoding (with false as the choice's second field) and the name, then answers Ok
// twice to the overwrite messages. Every answer is queued before the key press that starts the
// save.
void saveOver(EditorFixture &f, ExportEncoding encoding)
{
    f.prompts().saveFolderAnswers << f.folder() + QStringLiteral("/srv/Quillon");
    f.prompts().encodingAnswers << EncodingChoice{encoding, false};
    f.prompts().textAnswers << QStringLiteral("m");
    // The name is taken: write over it, and over the opened files.
    f.prompts().messageAnswers << Prompts::Answer::Ok << Prompts::Answer::Ok;
    // The key goes to the component focus holder with focus put on it first, since the selection
    // may have moved focus elsewhere.
    f.widgets().focusHolder->setFocus();
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_S, Qt::ControlModifier);
}

/// The lines each file lost and gained, "file -line" and "file +line", an "id:" line
/// aside; "file +" for a file that is new.
QStringList changedLines(const Files &before, const Files &after)
{
    // Compares files in the new snapshot against the old. A new key gives "file +". Otherwise the
    // lines are compared as multisets: each new line removes one equal old line, old lines left
    // over are lost, and new lines left unmatched are gained. A line that moved therefore counts
    // as no change. For example, old "x: 3" and new "x: 4" give "-x: 3" and "+x: 4". An added
    // empty line also reads as "file +".
    QStringList changes;
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (!before.contains(file.key())) {
            changes << file.key() + QStringLiteral(" +");
            continue;
        }
        // Decodes as UTF-8, splits on LF and drops a trailing CR, so CR LF and LF files compare
        // alike. The negative lookahead then drops every line starting "id:".
        const auto linesOf = [](const QByteArray &bytes) {
            QStringList lines = QString::fromUtf8(bytes).split(u'\n');
            for (QString &line : lines) {
                if (line.endsWith(u'\r'))
                    line.chop(1);
            }
            return lines.filter(QRegularExpression(QStringLiteral("^(?!id:)")));
        };
        QStringList old = linesOf(before.value(file.key()));
        QStringList added;
        for (const QString &line : linesOf(file.value())) {
            // removeOne takes out only the first equal old line, so a line repeated in the new
            // file must appear as often in the old one to count as unchanged.
            if (!old.removeOne(line))
                added << line;
        }
        for (const QString &line : old)
            changes << file.key() + QStringLiteral(" -") + line;
        for (const QString &line : added)
            changes << file.key() + QStringLiteral(" +") + line;
    }
    // Keys present only in the old snapshot are reported as "file gone".
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (!after.contains(file.key()))
            changes << file.key() + QStringLiteral(" gone");
    }
    // Sorted so that the caller can compare against its sorted expectation position by position.
    changes.sort();
    return changes;
}

/// A file without its "id:" line, which every save draws anew.
QByteArray withoutIdLine(QByteArray bytes)
{
    // at is 0 when the file opens with "id: ", otherwise the position just past the LF before
    // "\nid: ". When neither is found, indexOf gives -1, at becomes 0 and the bytes are returned
    // unchanged. For "a\nid: 5\nb", at is 2, the next LF is at 7, and 6 bytes are removed, leaving
    // "a\nb". Only the first such line goes.
    const qsizetype at = bytes.startsWith("id: ") ? 0 : bytes.indexOf("\nid: ") + 1;
    if (at > 0 || bytes.startsWith("id: "))
        bytes.remove(at, bytes.indexOf('\n', at) + 1 - at);
    return bytes;
}

// A press on the row's event label selects the component with that 1-based index, as a user's
// press on the layer row would.
void selectComponent(EditorFixture &f, int index)
{
    QTest::mousePress(f.editor().layers().componentRow(index)->eventLabel(), Qt::LeftButton);
}

} // namespace

// Each row pairs a set with the encoding the save is answered with. Every file must come back byte
// for byte apart from its id line.
void HandEditedSetTest::savedOverAsTheyWere_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<ExportEncoding>("encoding");

    const Files kept = handKeptSet();
    QTest::newRow("comments, quotes, unknown keys, shown sizes") << kept << ExportEncoding::Utf8;

    Files variant = kept;
    variant["button/m/b1.yml"] = "name: >\n  Door to\n  the shop\nurl: '[local]icons/a.png'\nx: 010\ny: 0x1A\n"
                                 "width: 1_0\nhigh: 8\nx: 60.3\nasop: 'true'\nclose: on\n"
                                 "commands:\n- |\n  say a\n  say b\n- ''\n";
    QTest::newRow("multi-line values, a key twice, quoted types, YAML 1.1 numbers") << variant << ExportEncoding::Utf8;

    variant = kept;
    variant["image/m/i1.yml"] = "image: '[local]icons/a.png'\nx: 30\ny: 2\n";
    QTest::newRow("an image without sizes") << variant << ExportEncoding::Utf8;

    variant = kept;
    // Prefixes every file with the UTF-8 byte-order mark and converts it to CR LF.
    for (QByteArray &bytes : variant)
        bytes = "\xEF\xBB\xBF" + crlf(bytes);
    QTest::newRow("CR LF and byte-order marks") << variant << ExportEncoding::Utf8;

    variant = kept;
    variant["button/m/b1.yml"] = "name: '商店入口'\nurl: '[local]icons/a.png'\nx: 3\ny: 4\nwidth: 8\nhigh: 8\n";
    variant["text/m/t1.yml"] = "# 欢迎\nx: 1\ny: 30\ntext:\n- 欢迎光临\n";
    QTest::newRow("UTF-8 with Chinese") << variant << ExportEncoding::Utf8;
    // The UTF-8 Chinese variant is reused: every file, Chinese edits included, is re-encoded to
    // GBK. This row saves with ExportEncoding::Ansi.
    for (QByteArray &bytes : variant)
        bytes = gbk(bytes);
    // Bytes that are also valid UTF-8 ("药水") in one file of a GBK set.
    variant["image/m/i1.yml"] = gbk("image: '[local]icons/a.png'\nx: 30\ny: 2\nwidth: 16\nhigh: 16\n# 药水\n");
    QTest::newRow("GBK, one file also valid UTF-8") << variant << ExportEncoding::Ansi;

    variant = kept;
    // Adds m/bad to the gui's text list. bad has a tab after "y:" and b2 has an unquoted "Shop:
    // VIP"; both must still come back unchanged.
    variant["gui/m.yml"].replace("text:\n  - m/t1\n", "text:\n  - m/t1\n  - m/bad\n");
    variant["text/m/bad.yml"] = "x: 1\ny:\t2\ntext:\n- a\n";
    variant["button/m/b2.yml"] = "name: Shop: VIP\nurl: '[local]icons/a.png'\nx: 20\ny: 4\nwidth: 8\nhigh: 8\n";
    QTest::newRow("listed files the editor cannot read") << variant << ExportEncoding::Utf8;
}

void HandEditedSetTest::savedOverAsTheyWere()
{
    QFETCH(Files, files);
    QFETCH(ExportEncoding, encoding);

    EditorFixture f([](EditorOptions &options) { options.savePauseMilliseconds = 0; });
    // Textures are registered under the names the set's "[local]" paths refer to. bg.png is 100 by
    // 80, matching the gui's xshow and yshow.
    f.texture(QStringLiteral("gui/bg.png"), {100, 80});
    f.texture(QStringLiteral("icons/a.png"), {16, 16});
    writeSet(f, files);
    const QString quillon = f.folder() + QStringLiteral("/srv/Quillon");
    // Taken right after writing, so this snapshot is exactly the written set.
    const Files before = filesBelow(quillon);
    QVERIFY(f.editor().openFlow().load(quillon + QStringLiteral("/gui/m.yml")));
    // Only a lower bound, since a file the editor cannot read may leave fewer components loaded.
    QVERIFY(f.composition().componentCount() >= 2);

    saveOver(f, encoding);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    const Files after = filesBelow(quillon);
    // Same keys means the save neither added nor removed a file.
    QCOMPARE(after.keys(), before.keys());
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        QCOMPARE(withoutIdLine(after.value(file.key())), withoutIdLine(file.value()));
}

void HandEditedSetTest::oneEditChangesOnlyItsLines_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("changes"); // as changedLines gives them; "*" ends a prefix

    // Key Right moves b1 one unit, so only its x changes. The comment and its spacing after the
    // value must survive.
    QTest::newRow("move") << "move"
                          << QStringList{"button/m/b1.yml +x: 4      # near the edge",
                                         "button/m/b1.yml -x: 3      # near the edge"};
    // Only width changes, while i1's xshow and yshow lines stay as they were.
    QTest::newRow("resize: the shown size set apart stays")
        << "resize" << QStringList{"image/m/i1.yml +width: 20", "image/m/i1.yml -width: 16"};
    // The new name is written single-quoted, while the old line was double-quoted.
    QTest::newRow("name") << "name"
                          << QStringList{"button/m/b1.yml +name: 'Gate'", "button/m/b1.yml -name: \"Door\""};
    // The path is written as typed, backslash included.
    QTest::newRow("texture") << "texture"
                             << QStringList{"image/m/i1.yml +image: '[local]icons\\b.png'",
                                            "image/m/i1.yml -image: '[local]icons/a.png'"};
    QTest::newRow("click action")
        << "click action"
        // The items kept keep their lines; the dialog sets "close" too, which the file lacked.
        << QStringList{"button/m/b1.yml +  - 'warp shop'", "button/m/b1.yml -  - \"say bye\"",
                       "button/m/b1.yml +", "button/m/b1.yml +close: false"};
    QTest::newRow("hover text: a line kept keeps its comment")
        << "hover text"
        << QStringList{"text/hovertext/m/button/h1.yml +- 'three'", "text/hovertext/m/button/h1.yml -- \"two\\nlines\""};
    // Converting i1 to a button writes a new button file and a gui button item, both with a name
    // only known at run time, so both are matched with "*". The image item goes, and so does the
    // "image:" key, which has no items left.
    QTest::newRow("kind conversion") << "convert"
                                     << QStringList{"button/m/*.yml +", "gui/m.yml +  - m/*",
                                                    "gui/m.yml -  - m/i1", "gui/m.yml -image:"};
    // Only the gui line for b2 goes. Since no "gone" entry is expected, b2's own file and its
    // hover-text file stay on disk.
    QTest::newRow("delete") << "delete" << QStringList{"gui/m.yml -  - \"m/b2\""};
    // Dropping icons/b.png adds one image file and one gui image item.
    QTest::newRow("add") << "add" << QStringList{"gui/m.yml +  - m/*", "image/m/*.yml +"};
}

void HandEditedSetTest::oneEditChangesOnlyItsLines()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, changes);

    EditorFixture f([](EditorOptions &options) {
        options.savePauseMilliseconds = 0;
        // A fixed seed, so that the run-time names come out the same on every run.
        options.randomSeed = 3;
    });
    f.texture(QStringLiteral("gui/bg.png"), {100, 80});
    f.texture(QStringLiteral("icons/a.png"), {16, 16});
    // The path returned for b.png is kept for the drop in the "add" edit.
    const QString other = f.texture(QStringLiteral("icons/b.png"), {16, 16});
    writeSet(f, handKeptSet());
    const QString quillon = f.folder() + QStringLiteral("/srv/Quillon");
    const Files before = filesBelow(quillon);
    QVERIFY(f.editor().openFlow().load(quillon + QStringLiteral("/gui/m.yml")));
    // Images first, then buttons.
    QCOMPARE(f.composition().componentCount(), 3);
    // With images before buttons, index 1 is i1, 2 is b1 and 3 is b2; t1 is a text and not
    // counted.
    const ComponentEdits &boxes = f.widgets().component;

    if (edit == u"move") {
        selectComponent(f, 2);
        QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    } else if (edit == u"resize") {
        selectComponent(f, 1);
        f.enter(boxes.width, QStringLiteral("20"));
    } else if (edit == u"name") {
        selectComponent(f, 2);
        f.enter(boxes.name, QStringLiteral("Gate"));
    } else if (edit == u"texture") {
        selectComponent(f, 1);
        f.enter(boxes.path, QStringLiteral("[local]icons\\b.png"));
    } else if (edit == u"click action") {
        selectComponent(f, 2);
        // The dialog is modal, so the click on clickAction below does not return while it is open.
        // This zero timer fires inside the dialog's event loop, checks that the dialog is a
        // ClickActionDialog, replaces the commands with "say hi" and "warp shop", and confirms.
        // "say hi" is kept, and "say bye" is replaced.
        QTimer::singleShot(0, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<ClickActionDialog *>(dialog));
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("编辑框_指令"))->setPlainText(QStringLiteral("say hi\nwarp shop"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("按钮_确认")), Qt::LeftButton);
        });
        QTest::mouseClick(f.widgets().clickAction, Qt::LeftButton);
        // Gives the main window back its activation after the dialog closes, so that the keys of
        // the later save reach it.
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    } else if (edit == u"hover text") {
        selectComponent(f, 3);
        // The first line's colour code comes back as the file's own "&aGreen" line with its
        // comment, so it counts as unchanged; only the second line is replaced by "three". The
        // lines are separated by CR LF.
        f.prompts().editAnswers << QStringLiteral("§aGreen\r\nthree");
        QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    } else if (edit == u"convert") {
        selectComponent(f, 1);
        QTest::mouseClick(f.widgets().buttonKind, Qt::LeftButton);
    } else if (edit == u"delete") {
        selectComponent(f, 3);
        QTest::keyClick(f.widgets().focusHolder, Qt::Key_Delete);
    } else if (edit == u"add") {
        f.drop({other});
    }
    // Checks that the edit took effect before anything is saved.
    QVERIFY(f.editor().unsavedWorkGuard().hasUnsavedWork());

    saveOver(f, ExportEncoding::Utf8);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    const QStringList found = changedLines(before, filesBelow(quillon));
    // Counts are compared first. The expectation is then sorted, and an entry holding "*" is
    // turned into an unanchored wildcard match. Such an entry must sort to the same place as the
    // line it stands for, or the positions no longer line up.
    QCOMPARE(found.size(), changes.size());
    QStringList expected = changes;
    expected.sort();
    for (int i = 0; i < found.size(); ++i) {
        const QString &want = expected.at(i);
        const bool matches = want.contains(u'*')
                                 ? QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                                          want, QRegularExpression::UnanchoredWildcardConversion))
                                       .match(found.at(i))
                                       .hasMatch()
                                 : found.at(i) == want;
        // The failure message lists every line found.
        QVERIFY2(matches, qPrintable(found.join(u'\n')));
    }

    // Saved over again, what the first save wrote is kept as it is.
    const Files saved = filesBelow(quillon);
    saveOver(f, ExportEncoding::Utf8);
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    const Files again = filesBelow(quillon);
    QCOMPARE(again.keys(), saved.keys());
    for (auto file = saved.cbegin(); file != saved.cend(); ++file)
        QCOMPARE(withoutIdLine(again.value(file.key())), withoutIdLine(file.value()));
}
