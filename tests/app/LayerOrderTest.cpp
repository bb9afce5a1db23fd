/*
 * Checks the arrange menu's stacking commands, row dragging in the layers panel, and that lock and
 * hide flags never reach saved files. Layers builds one composition whose components stack as a,
 * x, b, c, y, with index 1 lowest, and its helpers read the stack as letters. wholeStack gives
 * every index in order, stack and rows give one kind's tab, and canvasStack also checks the view's
 * index for each place. savedList reads a saved gui and its component files to give the written
 * list order. Each test compares all of these, then saves or steps the QUndoStack.
 */
#include "LayerOrderTest.h"

#include "document/EditHistory.h"
#include "io/ExportEncoding.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "app/LayerCommands.h"
#include "app/MainMenus.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QMouseEvent>
#include <QUndoStack>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

namespace {

/// A background with images a, b, c and buttons x, y, dropped as a, x, b, c, y, so that
/// the kinds interleave in the stack.
struct Layers : EditorFixture
{
    // Uses a fixed seed and a zero save pause. The first drop is the 200 by 200 background
    // texture, and each of the five part textures is 20 by 10.
    Layers()
        : EditorFixture([](EditorOptions &options) {
              options.randomSeed = 7;
              options.savePauseMilliseconds = 0;
          })
    {
        drop({texture(QStringLiteral("gui/bg.png"), {200, 200})});
        for (const char *name : {"a", "x", "b", "c", "y"}) {
            drop({texture(QStringLiteral("parts/%1.png").arg(QLatin1String(name)), {20, 10})});
            // After x or y is dropped, the component with the highest index, the one just dropped,
            // is selected through its row and converted to a button with buttonKind.
            if (*name == 'x' || *name == 'y') {
                QTest::mousePress(editor().layers().componentRow(composition().componentCount())->eventLabel(),
                                  Qt::LeftButton);
                QTest::mouseClick(widgets().buttonKind, Qt::LeftButton);
            }
        }
    }

    // A linear search from 1 to the component count; it gives 0 when no component carries that
    // letter.
    int indexOf(QChar name)
    {
        for (int index = 1; index <= composition().componentCount(); ++index) {
            if (nameOf(index) == name)
                return index;
        }
        return 0;
    }
    QString nameOf(int index)
    {
        // Captures the single word character of "parts/x.png" or "parts\x.png" in the url, so
        // either separator works. The result is empty when the url does not match.
        static const QRegularExpression file(QStringLiteral("parts[\\\\/](\\w)\\.png"));
        return file.match(bagGet(composition().component(index).bag, u"url")).captured(1);
    }
    /// Selects the named components: one as a press on its row does, several as members.
    void select(const QString &names)
    {
        // The last letter is pressed, which makes it the primary selection. For several letters,
        // every named component, the primary included, is appended to the members before the
        // selection is set.
        QTest::mousePress(editor().layers().componentRow(indexOf(names.back()))->eventLabel(), Qt::LeftButton);
        if (names.size() > 1) {
            Selection selection = editor().selection();
            for (QChar name : names)
                selection.members.push_back(ElementRef::component(indexOf(name)));
            editor().selectionModel().set(selection);
        }
    }
    /// A tab's components in stacking order, lowest first.
    QString stack(int tab)
    {
        QString names;
        for (int index = 1; index <= composition().componentCount(); ++index) {
            // kindTab gives 0 for images and 1 for buttons, the tabs the tests read as images and
            // buttons.
            if (kindTab(composition().component(index).bag) == tab)
                names += nameOf(index);
        }
        return names;
    }
    /// A tab's rows, top first.
    QString rows(int tab)
    {
        QString names;
        // For the starting stack this gives "abc", the same order as the image stack.
        for (const LayerRow *row : editor().layers().tabRows(LayerTab(tab)))
            names += nameOf(row->componentIndex());
        return names;
    }
    /// The Canvas's component pictures bottom to top, each with the index it answers to.
    QString canvasStack()
    {
        QString shown;
        const CanvasView &view = editor().canvasView();
        for (int index = 1; index <= composition().componentCount(); ++index) {
            // The view paints in its own order: each place must hold the record at that index.
            if (view.shownIndex(ElementRef::Kind::Component, composition().component(index).identity) != index)
                return QStringLiteral("picture answering to the wrong index");
            shown += nameOf(index);
        }
        return shown;
    }
    QString wholeStack()
    {
        QString names;
        for (int index = 1; index <= composition().componentCount(); ++index)
            names += nameOf(index);
        return names;
    }
    QAction *item(const QString &text)
    {
        // Matches the arrange menu's actions by exact text and gives nullptr when none matches;
        // callers use the result without a check.
        for (QAction *action : window().mainMenus().arrange->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    /// Saves as "menu" below a fresh folder; gives the folder the set is written to.
    QString save(const QString &name)
    {
        // Unlike saveOver this writes into a fresh folder, so no overwrite answers are queued. The
        // trailing slash on the returned folder lets callers append "gui/menu.yml" directly.
        const QString out = folder() + QStringLiteral("/") + name;
        prompts().saveFolderAnswers << out;
        prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
        prompts().textAnswers << QStringLiteral("menu");
        widgets().focusHolder->setFocus();
        QTest::keyClick(widgets().focusHolder, Qt::Key_S, Qt::ControlModifier);
        return out + QStringLiteral("/Quillon/");
    }
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The textures of the components a saved GUI lists under `key`, in the written order.
QString savedList(const QString &out, const QString &key, const QString &folder)
{
    // Splits on CR LF. A "key:" line starts a list, each following "- " line names a component
    // file at out + folder + "/" + name + ".yml", and any other line ends the list. The texture
    // pattern needs a backslash, as in "parts\a.png", so it reads the textures as written in the
    // saved files.
    const QString gui = QString::fromUtf8(readFile(out + QStringLiteral("gui/menu.yml")));
    const QStringList lines = gui.split(QStringLiteral("\r\n"));
    QString names;
    bool inList = false;
    static const QRegularExpression texture(QStringLiteral("parts\\\\(\\w)\\.png"));
    for (const QString &line : lines) {
        if (line == key + u':') {
            inList = true;
        } else if (inList && line.startsWith(QStringLiteral("- "))) {
            const QString path = out + folder + u'/' + line.mid(2) + QStringLiteral(".yml");
            const QString component = QString::fromUtf8(readFile(path));
            names += texture.match(component).captured(1);
        } else {
            inList = false;
        }
    }
    return names;
}

} // namespace

// Columns: the menu item, the selection (whose last letter is primary), the image rows, the button
// rows and the whole stack. In "raise past a button", a moves just above b, the next image,
// crossing x, so axbcy becomes xbacy. In "blocked one stays", c is already the top image and b
// cannot pass it, so nothing moves.
void LayerOrderTest::stackingCommandsReorderTheSavedLists_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("images");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("stack");

    QTest::newRow("raise past a button") << "上移一层" << "a" << "bac" << "xy" << "xbacy";
    QTest::newRow("lower") << "下移一层" << "c" << "acb" << "xy" << "axcby";
    QTest::newRow("to front") << "置顶" << "a" << "bca" << "xy" << "xbcay";
    QTest::newRow("to back") << "置底" << "c" << "cab" << "xy" << "caxby";
    QTest::newRow("button to front") << "置顶" << "x" << "abc" << "yx" << "abcyx";
    QTest::newRow("two rise as one") << "上移一层" << "ab" << "cab" << "xy" << "xcaby";
    QTest::newRow("blocked one stays") << "上移一层" << "bc" << "abc" << "xy" << "axbcy";
    QTest::newRow("two to back keep order") << "置底" << "cb" << "bca" << "xy" << "bcaxy";
    QTest::newRow("both kinds at once") << "置顶" << "ax" << "bca" << "yx" << "bcayx";
}

void LayerOrderTest::stackingCommandsReorderTheSavedLists()
{
    QFETCH(QString, item);
    QFETCH(QString, selected);
    QFETCH(QString, images);
    QFETCH(QString, buttons);
    QFETCH(QString, stack);

    Layers f;
    QCOMPARE(f.wholeStack(), QStringLiteral("axbcy"));
    f.select(selected);
    // The primary's letter is recorded so that the selection can be checked to stay on the same
    // component after its index changes.
    const QString primary = f.nameOf(f.editor().selection().element.index);
    QUndoStack &history = f.editor().history().stack();
    const int edits = history.count();
    // As the menu opens, its items learn what they can do.
    emit f.window().mainMenus().arrange->aboutToShow();
    f.item(item)->trigger();

    QCOMPARE(f.wholeStack(), stack);
    QCOMPARE(f.canvasStack(), stack);
    QCOMPARE(f.rows(0), images);
    QCOMPARE(f.rows(1), buttons);
    // The selection stays on the same components.
    QCOMPARE(f.nameOf(f.editor().selection().element.index), primary);

    const QString out = f.save(QStringLiteral("moved"));
    QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    QCOMPARE(savedList(out, QStringLiteral("image"), QStringLiteral("image")), images);
    QCOMPARE(savedList(out, QStringLiteral("buttons"), QStringLiteral("button")), buttons);

    // An unchanged stack must leave no history entry. Any move adds exactly one entry, whose undo
    // text is the menu item's text.
    if (stack == QStringLiteral("axbcy")) {
        QCOMPARE(history.count(), edits);
        return;
    }
    QCOMPARE(history.count(), edits + 1);
    QCOMPARE(history.undoText(), item);
    history.undo();
    QCOMPARE(f.wholeStack(), QStringLiteral("axbcy"));
    QCOMPARE(f.canvasStack(), QStringLiteral("axbcy"));
    QCOMPARE(f.rows(0), QStringLiteral("abc"));
    QCOMPARE(f.rows(1), QStringLiteral("xy"));
    QCOMPARE(f.nameOf(f.editor().selection().element.index), primary);
    history.redo();
    QCOMPARE(f.wholeStack(), stack);
    QCOMPARE(f.canvasStack(), stack);
    QCOMPARE(f.rows(0), images);
}

// For example, the bottom image a can rise or go to the front but not lower, giving "1010". With
// every image selected nothing can move, and neither a text nor an empty selection enables any
// item.
void LayerOrderTest::itemsAreEnabledOnlyWhenSomethingCanMove_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("text");
    QTest::addColumn<QString>("enabled");

    // In the order 上移一层, 下移一层, 置顶, 置底.
    QTest::newRow("bottom image") << "a" << false << "1010";
    QTest::newRow("middle image") << "b" << false << "1111";
    QTest::newRow("top image") << "c" << false << "0101";
    QTest::newRow("all images") << "abc" << false << "0000";
    QTest::newRow("a text") << "" << true << "0000";
    QTest::newRow("nothing") << "" << false << "0000";
}

void LayerOrderTest::itemsAreEnabledOnlyWhenSomethingCanMove()
{
    QFETCH(QString, selected);
    QFETCH(bool, text);
    QFETCH(QString, enabled);

    Layers f;
    if (text) {
        // The add-text button asks for the text; this queues the answer it reads.
        f.prompts().editAnswers << QStringLiteral("标题");
        QTest::mouseClick(f.widgets().addText, Qt::LeftButton);
    } else if (!selected.isEmpty()) {
        f.select(selected);
    } else {
        // A press and release at (5, 5) on the canvas stands for selecting nothing.
        f.press(f.widgets().canvas, {5, 5});
        f.release({5, 5});
    }
    emit f.window().mainMenus().arrange->aboutToShow();
    QString shown;
    for (const char *item : {"上移一层", "下移一层", "置顶", "置底"})
        shown += f.item(QString::fromUtf8(item))->isEnabled() ? u'1' : u'0';
    QCOMPARE(shown, enabled);
}

// Rows are 55 pixels tall. rowsDown 5 goes past the last row and lands like 1, and 0 moves the
// pointer only a few pixels, which must reorder nothing.
void LayerOrderTest::draggingARowReordersItsKind_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<int>("rowsDown");
    QTest::addColumn<QString>("images");
    QTest::addColumn<QString>("stack");

    QTest::newRow("first to last") << "a" << 2 << "bca" << "xbcay";
    QTest::newRow("last to first") << "c" << -2 << "cab" << "caxby";
    QTest::newRow("one down") << "b" << 1 << "acb" << "axcby";
    QTest::newRow("past the end") << "b" << 5 << "acb" << "axcby";
    QTest::newRow("a few pixels") << "b" << 0 << "abc" << "axbcy";
}

void LayerOrderTest::draggingARowReordersItsKind()
{
    QFETCH(QString, dragged);
    QFETCH(int, rowsDown);
    QFETCH(QString, images);
    QFETCH(QString, stack);

    Layers f;
    QUndoStack &history = f.editor().history().stack();
    const int edits = history.count();
    QWidget *label = f.editor().layers().componentRow(f.indexOf(dragged.front()))->eventLabel();
    // About halfway down the 55-pixel row.
    const QPoint start(100, 28);
    const QPoint globalStart = label->mapToGlobal(start);
    QTest::mousePress(label, Qt::LeftButton, {}, start);
    // Row by row, as a hand moves; the last step a little short of the row.
    const int steps = std::abs(rowsDown) + 1;
    for (int step = 1; step <= steps; ++step) {
        // For rowsDown 2 there are 3 steps, at offsets 36, 73 and 110 by integer division. For
        // rowsDown 0 there is one step of 6 pixels.
        const int offset = rowsDown * 55 * step / steps + (rowsDown ? 0 : 6);
        const QPoint global = globalStart + QPoint(0, offset);
        // Built by hand so that the move carries the held left button.
        QMouseEvent move(QEvent::MouseMove, label->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    // The release point is mapped through global coordinates from the press point, in case the
    // label moved under the pointer during the drag.
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFromGlobal(globalStart));

    QCOMPARE(f.rows(0), images);
    QCOMPARE(f.wholeStack(), stack);
    QCOMPARE(f.canvasStack(), stack);
    for (const LayerRow *row : f.editor().layers().tabRows(ImageTab))
        QCOMPARE(row->y(), (row->tabPosition() - 1) * 55);
    if (rowsDown == 0) {
        QCOMPARE(history.count(), edits);
        return;
    }
    QCOMPARE(history.count(), edits + 1);
    QCOMPARE(history.undoText(), QStringLiteral("调整图层顺序"));
    history.undo();
    QCOMPARE(f.rows(0), QStringLiteral("abc"));
    QCOMPARE(f.wholeStack(), QStringLiteral("axbcy"));
}

void LayerOrderTest::lockAndHideAreNeverSaved()
{
    // Two runs built alike from the same seed write the same bytes, whatever is locked or
    // hidden in one of them.
    QMap<QString, QByteArray> written[2];
    for (int run = 0; run < 2; ++run) {
        Layers f;
        if (run == 1) {
            const LayerRow *row = f.editor().layers().componentRow(f.indexOf(u'b'));
            // Locks b and hides x through their row toggles, then locks the background through the
            // main menu.
            QTest::mouseClick(row->flagToggles().lock, Qt::LeftButton);
            QTest::mouseClick(f.editor().layers().componentRow(f.indexOf(u'x'))->flagToggles().eye, Qt::LeftButton);
            f.window().mainMenus().lockBackground->trigger();
            QVERIFY(f.composition().component(f.indexOf(u'b')).flags.locked);
            QVERIFY(f.composition().component(f.indexOf(u'x')).flags.hidden);
            QVERIFY(f.composition().background().locked);
        }
        const QString out = f.save(QStringLiteral("run"));
        QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
        QDirIterator files(out, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // Keys are paths relative to each run's own output folder, so the two runs can be
            // compared file by file.
            written[run].insert(path.mid(out.size()), readFile(path));
        }
    }
    // Guards against the comparison passing on two empty snapshots.
    QVERIFY(!written[0].isEmpty());
    QCOMPARE(written[1], written[0]);
}
