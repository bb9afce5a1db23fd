/*
 * Tests how pictures reach the editor, by a drop on the main window, a drop on a path box, or the
 * import menu item with its chooser. Files below the textures root are referenced in place as
 * "[local]" plus the relative path with backslashes. Outside pictures raise one scripted text
 * question for a sub-folder, then are copied there, with a further question when a file of that
 * name already holds other bytes. Each test builds an EditorFixture and queues its prompt answers
 * before acting, because they are used up in order. It then checks the composition, the files on
 * disk, the log with the newest entry first, and the undo stack.
 */
#include "PictureImportTest.h"

#include "document/EditHistory.h"
#include "edits/PictureCopy.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "app/MainMenus.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

namespace {

// Titles the scripted prompts must report, exactly, for the sub-folder question and for each
// name-clash question.
const QString copyTitle = QStringLiteral("复制到贴图目录?");
const QString clashTitle = QStringLiteral("文件已存在");

// Encodes a solid-colour picture as PNG bytes in memory, so a test can write those bytes to disk
// and later compare a copy byte for byte.
QByteArray pngBytes(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Whole content of the file, or an empty array when it can't be opened, so a missing copy fails
// the byte comparison instead of stopping the test.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Every file below a folder, relative to it, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList found;
    // QDir::Hidden makes dot files count as well; subdirectories are walked, and folders
    // themselves are not listed because of QDir::Files.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // Sorted so a comparison against a literal list doesn't depend on the iterator's order.
    found.sort();
    return found;
}

/// Brings files in as a drop on the main window does, or through 文件 › 导入图片….
void bringIn(EditorFixture &f, const QString &how, const QStringList &paths)
{
    if (how == QStringLiteral("drop")) {
        f.drop(paths);
        return;
    }
    // The answer is queued before the trigger so the chooser finds it when it asks.
    f.prompts().pictureAnswers << paths;
    f.window().mainMenus().importPictures->trigger();
}

// Reference stored for a copy below the textures root: "imported/far.png" becomes
// "[local]imported\far.png".
QString copyReference(const QString &relative)
{
    return QStringLiteral("[local]") + QString(relative).replace(u'/', u'\\');
}

} // namespace

void PictureImportTest::chooserAddsPicturesAsADropDoes()
{
    EditorFixture dropped;
    EditorFixture chosen;
    QStringList droppedPaths;
    QStringList chosenPaths;
    for (EditorFixture *f : {&dropped, &chosen}) {
        // Paths are kept per fixture, since each fixture writes into its own folder.
        QStringList &paths = f == &dropped ? droppedPaths : chosenPaths;
        // The mixed-case extensions .PNG and .Jpeg are still added, while notes.txt in the
        // textures folder adds no component, as the count of 2 below shows.
        paths << f->texture(QStringLiteral("gui/bg.png"), {40, 30}) << f->texture(QStringLiteral("icons/a.PNG"), {8, 8})
              << f->file(QStringLiteral("program/textures/notes.txt"), "words")
              << f->texture(QStringLiteral("icons/b.Jpeg"), {6, 4});
    }
    // The drop fixture gets all four paths at once, the same list the chooser returns below.
    dropped.drop(droppedPaths);

    // The menu item and its key, then the chooser's answer: several files at once.
    QAction *item = chosen.window().mainMenus().importPictures;
    QCOMPARE(item->text(), QStringLiteral("导入图片…"));
    QVERIFY(!item->toolTip().isEmpty());
    // Two answers queued: an empty list, which the checks below show is taken as a cancelled
    // chooser, then the real choice of several files.
    chosen.prompts().pictureAnswers << QStringList() << chosenPaths;
    // Undo steps before the cancelled choice; a cancel must push none.
    const int steps = chosen.editor().history().stack().count();
    QTest::keyClick(chosen.widgets().focusHolder, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(chosen.prompts().askedOf(QStringLiteral("pictures")).size(), 1);
    QCOMPARE(chosen.composition().componentCount(), 0); // cancelled: nothing
    QVERIFY(!chosen.composition().background().set);
    QCOMPARE(chosen.editor().history().stack().count(), steps);
    // Second press consumes the real choice.
    QTest::keyClick(chosen.widgets().focusHolder, Qt::Key_I, Qt::ControlModifier);

    const QList<ScriptedPrompts::Question> asked = chosen.prompts().askedOf(QStringLiteral("pictures"));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.first().text, chosen.texturesRoot()); // the chooser starts in the textures folder
    QCOMPARE(asked.last().text, chosen.texturesRoot());
    for (EditorFixture *f : {&dropped, &chosen}) {
        QVERIFY(f->composition().background().set);
        QCOMPARE(f->widgets().gui.path->text(), QStringLiteral("[local]gui\\bg.png"));
        QCOMPARE(f->composition().componentCount(), 2);
        QCOMPARE(bagGet(f->composition().component(1).bag, u"url"), QStringLiteral("[local]icons\\a.PNG"));
        QCOMPARE(bagGet(f->composition().component(2).bag, u"url"), QStringLiteral("[local]icons\\b.Jpeg"));
    }
    // The newest four log lines, the step count and the top undo text must match the drop's, so
    // one undo removes either result the same way.
    QCOMPARE(chosen.log().mid(0, 4), dropped.log().mid(0, 4));
    QCOMPARE(chosen.editor().history().stack().count(), dropped.editor().history().stack().count());
    QCOMPARE(chosen.editor().history().stack().undoText(), dropped.editor().history().stack().undoText());

    // The next choice opens where the last one was made.
    chosen.window().mainMenus().importPictures->trigger();
    // The third ask starts in the folder of the first picture of the last choice, gui, in native
    // separators, not icons where the later files lie.
    QCOMPARE(chosen.prompts().askedOf(QStringLiteral("pictures")).last().text,
             QDir::toNativeSeparators(chosen.texturesRoot() + QStringLiteral("gui")));

    // One undo takes the whole choice back, as it does a drop.
    chosen.editor().history().stack().undo();
    QCOMPARE(chosen.composition().componentCount(), 0);
    QVERIFY(!chosen.composition().background().set);
}

// Each row: how the file comes in, the text typed into the sub-folder question, and the expected
// copy path below the textures root with forward slashes.
void PictureImportTest::copyQuestionAccepted_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("subFolder"); // the answer to the copy question
    QTest::addColumn<QString>("copy");      // below TexturesRoot

    QTest::newRow("dropped, into a new sub-folder") << "drop" << "imported" << "imported/far.png";
    QTest::newRow("chosen, into a new sub-folder") << "choose" << "imported" << "imported/far.png";
    // An empty answer copies straight into the textures root.
    QTest::newRow("dropped, into the textures folder itself") << "drop" << "" << "far.png";
    // Surrounding spaces are trimmed and backslashes read as separators, so the answer gives
    // 界面/按钮/far.png.
    QTest::newRow("chosen, nested with backslashes and Chinese") << "choose" << " 界面\\按钮\\ " << "界面/按钮/far.png";
}

void PictureImportTest::copyQuestionAccepted()
{
    QFETCH(QString, how);
    QFETCH(QString, subFolder);
    QFETCH(QString, copy);

    EditorFixture f;
    // A background is dropped first so the outside picture becomes component 1 instead of the
    // background.
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100})});
    const QByteArray bytes = pngBytes({20, 10}, Qt::magenta);
    // The source lies under elsewhere/, outside the textures root, which is what raises the copy
    // question.
    const QString source = f.file(QStringLiteral("elsewhere/far.png"), bytes);
    // The sub-folder answer must be queued before the file comes in.
    f.prompts().textAnswers << subFolder;
    bringIn(f, how, {source});

    const QList<ScriptedPrompts::Question> asked = f.prompts().askedOf(QStringLiteral("text"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, copyTitle);
    // The question names the file it offers to copy.
    QVERIFY(asked.first().text.contains(QStringLiteral("far.png")));
    QCOMPARE(asked.first().details, QString()); // nothing answered before in this run

    // copy uses forward slashes; toNativeSeparators makes it match the native path the log line
    // reports.
    const QString copyPath = f.texturesRoot() + QDir::toNativeSeparators(copy);
    QCOMPARE(fileBytes(copyPath), bytes);
    // The source is left as it was: the file is copied, not moved.
    QCOMPARE(fileBytes(source), bytes);
    QCOMPARE(f.composition().componentCount(), 1);
    QCOMPARE(bagGet(f.composition().component(1).bag, u"url"), copyReference(copy));
    // The component takes the picture's own 20 × 10 size.
    QCOMPARE(f.composition().component(1).rect.size(), QSize(20, 10));
    QCOMPARE(f.editor().canvasView().shownPicture(1).pixelColor(0, 0), QColor(Qt::magenta));
    QVERIFY(f.editor().layers().componentRow(1)->nameLabel()->text().endsWith(QStringLiteral("far.png")));
    QCOMPARE(f.widgets().component.path->text(), copyReference(copy));
    // Newest first: the load message heads the log and the copy message comes just before it, so
    // the copy is made before the component is loaded.
    QCOMPARE(f.log().first(), QStringLiteral("已载入组件"));
    QCOMPARE(f.log().at(1), QStringLiteral("已复制到贴图目录:") + copyPath);

    // Undone, the component goes; the copy stays, as a file the user now has.
    f.editor().history().stack().undo();
    QCOMPARE(f.composition().componentCount(), 0);
    QVERIFY(QFile::exists(copyPath));
}

// One drop of four files: one inside the textures root, two outside pictures and one outside file
// that is no picture; a single question covers both outside pictures.
void PictureImportTest::oneQuestionForAllOutsideFiles()
{
    EditorFixture f;
    const QString inside = f.texture(QStringLiteral("gui/bg.png"), {40, 30});
    const QString first = f.file(QStringLiteral("elsewhere/one.png"), pngBytes({4, 4}, Qt::red));
    // two.GIF holds PNG bytes and is still added, so its extension alone doesn't decide whether it
    // loads.
    const QString second = f.file(QStringLiteral("other/two.GIF"), pngBytes({6, 6}, Qt::blue));
    const QString broken = f.file(QStringLiteral("other/broken.png"), "no picture");
    f.prompts().textAnswers << QStringLiteral("new");
    // inside becomes the background, since no background exists yet; the two outside pictures
    // become components.
    f.drop({inside, first, broken, second});

    // asked counts prompts of every kind, so exactly one question was raised.
    QCOMPARE(f.prompts().asked.size(), 1);
    const ScriptedPrompts::Question question = f.prompts().asked.first();
    QVERIFY(question.text.contains(QStringLiteral("one.png")) && question.text.contains(QStringLiteral("two.GIF")));
    // The unreadable file is not offered for copying.
    QVERIFY(!question.text.contains(QStringLiteral("broken.png")));
    // Components keep the drop order, one before two, with broken.png skipped between them.
    QCOMPARE(f.composition().componentCount(), 2);
    QCOMPARE(bagGet(f.composition().component(1).bag, u"url"), QStringLiteral("[local]new\\one.png"));
    QCOMPARE(bagGet(f.composition().component(2).bag, u"url"), QStringLiteral("[local]new\\two.GIF"));
    // Only the background and the two copies lie below the root; broken.png was not copied.
    QCOMPARE(filesBelow(f.texturesRoot()),
             QStringList({QStringLiteral("gui/bg.png"), QStringLiteral("new/one.png"), QStringLiteral("new/two.GIF")}));
    // What cannot be read is refused as before, by name.
    QVERIFY(f.log().contains(QStringLiteral("添加失败:图片不在您选择的贴图目录下,或不在客户端下(贴图目录:")
                             + f.texturesRoot() + QStringLiteral(") broken.png")));

    // The next question offers the sub-folder answered last.
    f.prompts().textAnswers << std::nullopt;
    // The cancelled answer queued above makes this drop only show what the question offers: its
    // details carry the previous answer, new.
    f.drop({f.file(QStringLiteral("elsewhere/three.png"), pngBytes({4, 4}, Qt::green))});
    QCOMPARE(f.prompts().asked.size(), 2);
    QCOMPARE(f.prompts().asked.last().details, QStringLiteral("new"));
}

// Dropping an outside file onto the GUI path box asks and copies as a main-window drop does, but
// replaces the background's picture instead of adding a component.
void PictureImportTest::dropOntoAPathBoxCopiesToo()
{
    EditorFixture f;
    // A red background first, so the magenta pixel check below proves the picture was swapped.
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100}, Qt::red)});
    const QByteArray bytes = pngBytes({30, 30}, Qt::magenta);
    f.prompts().textAnswers << QStringLiteral("gui");
    // drop's second argument is the widget the files are dropped on.
    f.drop({f.file(QStringLiteral("elsewhere/far.png"), bytes)}, f.widgets().gui.path);

    QCOMPARE(fileBytes(f.texturesRoot() + QDir::toNativeSeparators(QStringLiteral("gui/far.png"))), bytes);
    QCOMPARE(f.widgets().gui.path->text(), QStringLiteral("[local]gui\\far.png"));
    QCOMPARE(f.composition().background().picture.pixelColor(0, 0), QColor(Qt::magenta));
    QCOMPARE(f.log().first(), QStringLiteral("已更换GUI底图"));
    QCOMPARE(f.composition().componentCount(), 0);
}

// Each row: how the files come in and the names of the pictures written under elsewhere/.
void PictureImportTest::copyQuestionDeclined_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("one dropped") << "drop" << QStringList{"far.png"};
    QTest::newRow("one chosen") << "choose" << QStringList{"far.png"};
    QTest::newRow("two dropped") << "drop" << QStringList{"far.png", "Other.JPG"};
}

void PictureImportTest::copyQuestionDeclined()
{
    QFETCH(QString, how);
    QFETCH(QStringList, names);

    EditorFixture f;
    QStringList paths;
    for (const QString &name : names) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        // Outside the textures root, so the copy question is raised.
        paths << QDir::toNativeSeparators(f.folder() + QStringLiteral("/elsewhere/") + name);
        // mkpath also succeeds when the folder already exists, so repeating it for each name is
        // fine.
        QDir().mkpath(f.folder() + QStringLiteral("/elsewhere"));
        // save picks the format from the suffix, so Other.JPG is written as JPEG.
        QVERIFY(image.save(paths.last()));
    }
    // nullopt declines the copy question.
    f.prompts().textAnswers << std::nullopt;
    bringIn(f, how, paths);

    // One question even when two files are brought in.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("text")).size(), 1);
    QCOMPARE(filesBelow(f.texturesRoot()), QStringList());
    QVERIFY(!f.composition().background().set);
    QCOMPARE(f.composition().componentCount(), 0);
    // Not even an empty undo step is left.
    QVERIFY(!f.editor().history().stack().canUndo());
    const QString refusal =
        QStringLiteral("添加失败:图片不在您选择的贴图目录下,或不在客户端下(贴图目录:") + f.texturesRoot() + u')';
    // The log is newest first, so refusals come in reverse order: for far.png then Other.JPG, the
    // first entry names Other.JPG.
    QStringList expected;
    for (const QString &name : names)
        expected.prepend(refusal + u' ' + name);
    QCOMPARE(f.log().mid(0, names.size()), expected);
}

// Each row: the bytes already at gui/far.png, the answers to the clash questions that follow the
// sub-folder answer, the expected copy path, and how many clash questions must be asked.
void PictureImportTest::nameClash_data()
{
    QTest::addColumn<QByteArray>("present"); // the bytes of the file of the same name already there
    QTest::addColumn<QStringList>("answers"); // after the sub-folder's; "-" cancels
    QTest::addColumn<QString>("copy");                          // empty: not copied
    QTest::addColumn<int>("nameQuestions");

    // Same bytes as nameClash drops, so the present file is reused with no clash question.
    const QByteArray same = pngBytes({10, 10}, Qt::cyan);
    const QByteArray other = pngBytes({10, 10}, Qt::darkRed);
    using Answers = QStringList;
    QTest::newRow("identical bytes: used as it is") << same << Answers{} << "gui/far.png" << 0;
    QTest::newRow("different bytes: the given name") << other << Answers{QStringLiteral("far2.png")}
                                                     << "gui/far2.png" << 1;
    // The first two answers are asked again; the third is trimmed to 远.png and used, making three
    // questions.
    QTest::newRow("names that are no file names asked again")
        << other << Answers{QStringLiteral("x/far2.png"), QStringLiteral("far2.txt"), QStringLiteral(" 远.png ")}
        << "gui/远.png" << 3;
    // twin.png already holds the dropped bytes, so naming it reuses that file with no further
    // question.
    QTest::newRow("a second clash with the same picture") << other << Answers{QStringLiteral("twin.png")}
                                                          << "gui/twin.png" << 1;
    // "-" becomes a nullopt answer in nameClash: nothing is copied and the file is refused.
    QTest::newRow("cancelled") << other << Answers{QStringLiteral("-")} << "" << 1;
}

void PictureImportTest::nameClash()
{
    QFETCH(QByteArray, present);
    QFETCH(QStringList, answers);
    QFETCH(QString, copy);
    QFETCH(int, nameQuestions);

    EditorFixture f;
    // A background first, so the dropped picture would become component 1.
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100})});
    const QByteArray bytes = pngBytes({10, 10}, Qt::cyan);
    // The program/textures/ prefix puts the file below the textures root, as the texturesRoot()
    // checks rely on.
    const QString there = f.file(QStringLiteral("program/textures/gui/far.png"), present);
    // twin.png is written with the dropped bytes, for the row that reuses it.
    f.file(QStringLiteral("program/textures/gui/twin.png"), bytes);
    // Listing before the drop, compared in the cancelled case.
    const QStringList before = filesBelow(f.texturesRoot());
    // Sub-folder answer gui first, then the clash answers in order, with "-" queued as nullopt.
    f.prompts().textAnswers << QStringLiteral("gui");
    for (const QString &answer : answers)
        f.prompts().textAnswers << (answer == QStringLiteral("-") ? std::nullopt : std::optional<QString>(answer));
    f.drop({f.file(QStringLiteral("elsewhere/far.png"), bytes)});

    const QList<ScriptedPrompts::Question> asked = f.prompts().askedOf(QStringLiteral("text"));
    // One sub-folder question plus the expected clash questions.
    QCOMPARE(asked.size(), 1 + nameQuestions);
    // Every clash question has clashTitle and offers the dropped name far.png in its details.
    for (const ScriptedPrompts::Question &question : asked.mid(1)) {
        QCOMPARE(question.title, clashTitle);
        QCOMPARE(question.details, QStringLiteral("far.png")); // offered to be edited
    }
    QCOMPARE(fileBytes(there), present); // never written over
    if (copy.isEmpty()) {
        QCOMPARE(filesBelow(f.texturesRoot()), before);
        QCOMPARE(f.composition().componentCount(), 0);
        // The newest log line ends with the refusal's tail naming far.png.
        QVERIFY(f.log().first().endsWith(QStringLiteral(") far.png")));
        return;
    }
    QCOMPARE(fileBytes(f.texturesRoot() + QDir::toNativeSeparators(copy)), bytes);
    QCOMPARE(f.composition().componentCount(), 1);
    QCOMPARE(bagGet(f.composition().component(1).bag, u"url"), copyReference(copy));
}

// Rows for texturesSubFolder: the typed answer and the expected folder with forward slashes, or
// "-" when it must be refused.
void PictureImportTest::subFolders_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("subFolder"); // "-": refused

    QTest::newRow("empty") << "" << "";
    // "." and the empty answer both give the textures root itself.
    QTest::newRow("dot") << "." << "";
    QTest::newRow("plain") << "gui" << "gui";
    // Spaces trimmed, backslashes read as separators, the trailing one dropped.
    QTest::newRow("backslashes, spaces around") << "  a\\b\\ " << "a/b";
    QTest::newRow("doubled separators") << "a//b/" << "a/b";
    // Any ".." step is refused, even a\..\b, which would end inside the root.
    QTest::newRow("up") << ".." << "-";
    QTest::newRow("up inside") << "a/../../b" << "-";
    QTest::newRow("up with backslashes") << "a\\..\\b" << "-";
    // Absolute paths, drive paths and drive-relative C:x are refused, whatever platform the test
    // runs on.
    QTest::newRow("absolute") << "/tmp/x" << "-";
    QTest::newRow("absolute, backslash") << "\\x" << "-";
    QTest::newRow("drive") << "C:\\x" << "-";
    QTest::newRow("drive-relative") << "C:x" << "-";
    // ".." only counts as a whole step: a..b is an ordinary name.
    QTest::newRow("dots in a name") << "a..b" << "a..b";
}

void PictureImportTest::subFolders()
{
    QFETCH(QString, answer);
    QFETCH(QString, subFolder);

    // Called directly, without a fixture; a refused answer returns no value.
    const std::optional<QString> found = texturesSubFolder(answer);
    QCOMPARE(found.has_value(), subFolder != QStringLiteral("-"));
    if (found)
        QCOMPARE(*found, subFolder);
}
