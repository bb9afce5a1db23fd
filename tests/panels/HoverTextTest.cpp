/*
 * Exercises hover text on Canvas elements: entering it through the prompt, and storing it with §
 * code signs and backslash-n-backslash line breaks. It also covers the HoverPreview window that
 * follows the pointer. PreviewFixture first clicks empty Canvas, and shownText() reads the
 * preview's text only while the preview is visible. The fixed points place a second element flush
 * against component 1, so the pointer passes from one element to the other without crossing empty
 * Canvas. The tests move, press, drag and delete, and leave the Canvas in several ways. After each
 * step they check the preview's visibility, its position, the hover().previewShown flag and a
 * button's hover picture.
 */
#include "HoverTextTest.h"

#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "canvas/HoverPreview.h"
#include "canvas/PictureBox.h"
#include "canvas/TooltipLayout.h"
#include "canvas/TooltipView.h"
#include "panels/TextInputDialog.h"
#include "support/CanvasFixture.h"

#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

namespace {

struct PreviewFixture : CanvasFixture
{
    PreviewFixture()
    {
        clickEmptyCanvas(); // the handles would cover most of the small component
    }
    // The hover preview is owned by the editor; the fixture only hands out a reference to it.
    HoverPreview &preview() { return editor().hoverPreview(); }
    /// The hover text the preview draws, empty while it is hidden.
    QString shownText() { return preview().isVisible() ? preview().view()->hoverText() : QString(); }
};

// Returns the whole file, or an empty array when the file cannot be opened for reading.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A point inside component 1 of the fixture.
const QPoint inside(336, 354);
// Component 1 covers 332–351 across: one to its right touches it.
const QRect touchingOnTheRight(352, 350, 20, 10);
// This point lies inside touchingOnTheRight, which spans x 352 to 371 and y 350 to 359.
const QPoint insideTheRightOne(362, 354);

} // namespace

void HoverTextTest::editStoresTheTypedText()
{
    CanvasFixture f;
    // The prompt's answer is written with & code signs and a CRLF line break, as a user would type
    // it.
    f.prompts().editAnswers = {QStringLiteral("&cHello\r\n&lworld")};
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    // Each & before a code letter becomes §, and the CRLF becomes the backslash-n-backslash
    // separator.
    QCOMPARE(f.bag(u"hovertext"), QStringLiteral("§cHello\\n\\§lworld"));
    QCOMPARE(f.log().first(), QStringLiteral("置悬浮文字"));
    // A page holding the stored text is written into the run folder, under the name the helper
    // gives for "11".
    const QString page = previewPageFile(f.editor().runFolder(), QStringLiteral("11"));
    QCOMPARE(readAll(page), previewPageBytes(f.bag(u"hovertext")));

    // The next edit starts from the stored text with its lines and code signs.
    f.prompts().editAnswers = {QStringLiteral("x")};
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    // The prompt is seeded with the stored text, with its separators turned back into CRLF. The §
    // signs stay and do not revert to &.
    QCOMPARE(f.prompts().asked.last().text, QStringLiteral("§cHello\r\n§lworld"));
}

void HoverTextTest::onlyCodesTakeTheCodeSign_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The shown column joins the texts of the first line's runs with |, so it shows where the runs
    // split.
    QTest::addColumn<QString>("shown"); // the preview's first line, its runs' texts

    QTest::newRow("ampersands before no code") << "AT&T, Tom & Jerry" << "AT&T, Tom & Jerry" << "AT&T, Tom & Jerry";
    // Colour codes convert in either case, as &A does here. Each code starts a new run.
    QTest::newRow("colour codes of either case") << "&cRed&AGreen" << "§cRed§AGreen" << "Red|Green";
    // Here &k does not split B from H, while &o and &r each start a run.
    QTest::newRow("format, hidden and reset codes") << "&lB&kH&oI&rR" << "§lB§kH§oI§rR" << "BH|I|R";
    // Letters past f, and an & before a space, are not codes and keep their ampersand.
    QTest::newRow("letters past f that are no code") << "&g&p&x AT&T" << "&g&p&x AT&T" << "&g&p&x AT&T";
    // Of a doubled &&, only the & directly before the code letter converts. An & before the line
    // break or at the very end stays as it is.
    QTest::newRow("doubled, and at a line's end") << "&&a a&\r\n&" << "&§a a&\\n\\&" << "&| a&";
}

void HoverTextTest::onlyCodesTakeTheCodeSign()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    CanvasFixture f;
    f.prompts().editAnswers = {typed};
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    QCOMPARE(f.bag(u"hovertext"), stored);
    QStringList runs;
    // tooltipLines splits the stored text into lines of runs. value(0) takes the first line, or an
    // empty list if there is none.
    for (const TooltipRun &run : tooltipLines(stored).value(0))
        runs << run.text;
    QCOMPARE(runs.join(u'|'), shown);
}

void HoverTextTest::emptiedTextRemovesTheHoverText()
{
    CanvasFixture f;
    f.setBag(u"hovertext", QStringLiteral("old"));
    // An empty answer asks for the hover text to be removed.
    f.prompts().editAnswers = {QString()};
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    // The key is gone from the component's attribute bag altogether.
    QVERIFY(!f.composition().component(1).bag.text().contains(QStringLiteral("hovertext")));
    QCOMPARE(f.log().first(), QStringLiteral("已删除悬浮文字"));

    // Nothing to remove: nothing happens.
    f.prompts().editAnswers = {QString()};
    // A second empty answer, with no hover text left, must add no log entry.
    const int logged = f.log().size();
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    QCOMPARE(f.log().size(), logged);
}

void HoverTextTest::textInputDialog()
{
    // The dialog is built from CRLF text, but QPlainTextEdit holds it with plain \n line breaks.
    TextInputDialog dialog(nullptr, QStringLiteral("a\r\nb"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("可调窗口大小 - 完成后关闭即可 - 输入文本："));
    // The edit box is looked up by its object name.
    auto *edit = dialog.findChild<QPlainTextEdit *>(QStringLiteral("编辑框_文本"));
    QVERIFY(edit);
    QCOMPARE(edit->toPlainText(), QStringLiteral("a\nb"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The box takes what the window gains; the palette and the preview keep their height.
    const QSize box = edit->size();
    // Growing the window by 100×80 must grow the edit box by exactly 100×80.
    dialog.resize(dialog.size() + QSize(100, 80));
    QCOMPARE(edit->size(), box + QSize(100, 80));
    edit->appendPlainText(QStringLiteral("c"));
    dialog.close(); // closing in any way hands the text back
    // The text handed back uses CRLF again, including the line appended in the box.
    QCOMPARE(dialog.text(), QStringLiteral("a\r\nb\r\nc"));
}

void HoverTextTest::previewFollowsThePointer()
{
    PreviewFixture f;
    // The text is stored as two lines joined by the backslash-n-backslash separator.
    f.setBag(u"hovertext", QStringLiteral("AB\\n\\abcdef"));
    HoverPreview &preview = f.preview();
    QVERIFY(preview.isHidden());

    f.moveTo(inside);
    QVERIFY(preview.isVisible());
    QVERIFY(f.editor().hover().previewShown);
    QCOMPARE(preview.size(), QSize(87, 65));
    auto *view = preview.findChild<QWidget *>(QStringLiteral("超文本浏览框1"));
    QCOMPARE(view, preview.view());
    // The view sits two pixels up and to the left of the preview's origin.
    QCOMPARE(view->geometry(), QRect(-2, -2, 89, 69));
    QVERIFY(view->isVisible());
    const QPoint pointer = f.widgets().canvas->mapToGlobal(inside);
    // The preview's top-left sits 16 pixels right of and below the pointer, in global coordinates.
    QCOMPARE(preview.pos(), pointer + QPoint(16, 16));
    QCOMPARE(f.shownText(), QStringLiteral("AB\\n\\abcdef"));
    // The page is still written beside the run, though the preview no longer reads it.
    QCOMPARE(readAll(previewPageFile(f.editor().runFolder(), QStringLiteral("11"))),
             previewPageBytes(QStringLiteral("AB\\n\\abcdef")));

    f.moveTo(inside + QPoint(2, 1));
    // Moving the pointer by (2, 1) moves the preview by the same amount, keeping the 16-pixel
    // offset.
    QCOMPARE(preview.pos(), pointer + QPoint(18, 17));
    // Over empty Canvas, the preview hides and the flag clears.
    f.moveTo({100, 100});
    QVERIFY(preview.isHidden());
    QVERIFY(!f.editor().hover().previewShown);
}

void HoverTextTest::previewDuringADrag()
{
    PreviewFixture f;
    f.setBag(u"hovertext", QStringLiteral("tip"));
    f.moveTo(inside);
    HoverPreview &preview = f.preview();
    QVERIFY(preview.isVisible());
    f.pressElements(inside);
    // The press hides the preview but leaves previewShown set.
    QVERIFY(preview.isHidden());
    QVERIFY(f.editor().hover().previewShown); // kept, so that the release shows it again
    f.moveTo(inside + QPoint(4, 0));
    f.release(inside + QPoint(4, 0));
    // The release after the drag brings the preview back.
    QVERIFY(preview.isVisible());
}

void HoverTextTest::previewIsThePointedElements_data()
{
    QTest::addColumn<bool>("ontoText"); // else onto a second component
    QTest::addColumn<QString>("secondHoverText");

    QTest::newRow("onto a touching button") << false << "two";
    QTest::newRow("onto a touching component without hover text") << false << "";
    QTest::newRow("onto a text laid against it") << true << "text tip";
    QTest::newRow("onto a text without hover text") << true << "";
}

void HoverTextTest::previewIsThePointedElements()
{
    QFETCH(bool, ontoText);
    QFETCH(QString, secondHoverText);
    PreviewFixture f;
    // The red texture is used as the button's url2 picture. While the pointer is on the button,
    // the Canvas shows it red; otherwise the button shows green.
    f.texture(QStringLiteral("parts/part_hover.png"), {20, 10}, Qt::red);
    f.setBag(u"url2", QStringLiteral("[local]parts\\part_hover.png"));
    f.setBag(u"hovertext", QStringLiteral("one"));
    f.makeButton();
    ElementRef second;
    if (ontoText) {
        second = ElementRef::text(f.addText(QStringLiteral("T")));
    } else {
        f.drop({f.texture(QStringLiteral("parts/two.png"), {20, 10}, Qt::blue)});
        second = ElementRef::component(2);
    }
    // The second element, a component or a text, is moved flush against component 1's right edge.
    f.composition().setElementRect(second, touchingOnTheRight);
    // The second element gets the data row's hover text, which may be empty.
    f.composition().setElementBag(second, bagSet(f.composition().elementBag(second), u"hovertext", secondHoverText));
    f.clickEmptyCanvas();
    // Reads component 1's picture as the Canvas currently shows it, fresh on each call.
    const auto first = [&f] { return f.editor().canvasView().shownPicture(1); };

    f.moveTo({100, 100}); // a move to where the last row left the pointer would be no move
    f.moveTo(inside);
    QCOMPARE(f.shownText(), QStringLiteral("one"));
    QCOMPARE(first().pixelColor(0, 0), QColor(Qt::red));

    // No Canvas lies between: the move goes straight from one element to the other.
    f.moveTo(insideTheRightOne);
    QCOMPARE(f.shownText(), secondHoverText);
    // The flag is set only when the second element has hover text of its own.
    QCOMPARE(f.editor().hover().previewShown, !secondHoverText.isEmpty());
    // Passing straight onto the neighbour still ends component 1's hover picture.
    QCOMPARE(first().pixelColor(0, 0), QColor(Qt::green));

    // And back: the first one's preview and hover texture again.
    f.moveTo(inside);
    QCOMPARE(f.shownText(), QStringLiteral("one"));
    QCOMPARE(first().pixelColor(0, 0), QColor(Qt::red));
}

void HoverTextTest::deletedElementTakesItsPreview_data()
{
    QTest::addColumn<bool>("pressedFirst");

    QTest::newRow("pointer resting") << false;
    QTest::newRow("during a press, released after") << true;
}

void HoverTextTest::deletedElementTakesItsPreview()
{
    QFETCH(bool, pressedFirst);
    PreviewFixture f;
    f.setBag(u"hovertext", QStringLiteral("one"));
    f.drop({f.texture(QStringLiteral("parts/two.png"), {20, 10}, Qt::blue)});
    // Component 2 is placed flush to the right of component 1 and given the hover text "two".
    f.composition().setComponentRect(2, touchingOnTheRight);
    f.setBag(u"hovertext", QStringLiteral("two"), 2);
    f.moveTo(insideTheRightOne);
    // Pressing and releasing on component 2 selects it, so the Delete key removes it rather than
    // component 1.
    f.pressElements(insideTheRightOne);
    f.release(insideTheRightOne);
    QCOMPARE(f.shownText(), QStringLiteral("two"));
    if (pressedFirst)
        f.pressElements(insideTheRightOne);

    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Delete);
    QCOMPARE(f.composition().componentCount(), 1);
    QVERIFY(f.preview().isHidden());
    QVERIFY(!f.editor().hover().previewShown);
    if (pressedFirst)
        f.release(insideTheRightOne);
    // Unlike previewDuringADrag, releasing after the deletion must not bring back the deleted
    // element's preview.
    QVERIFY(f.preview().isHidden());

    // What now lies under the pointer shows its own, and only its own, preview.
    f.moveTo(inside);
    QCOMPARE(f.shownText(), QStringLiteral("one"));
}

void HoverTextTest::previewStaysOnTheScreen_data()
{
    QTest::addColumn<bool>("wide"); // past the screen's right edge beside the pointer
    QTest::addColumn<bool>("tall"); // past its bottom

    QTest::newRow("a long line") << true << false;
    QTest::newRow("many lines") << false << true;
    QTest::newRow("both") << true << true;
}

void HoverTextTest::previewStaysOnTheScreen()
{
    QFETCH(bool, wide);
    QFETCH(bool, tall);
    PreviewFixture f;
    const QPoint pointer = f.widgets().canvas->mapToGlobal(inside);
    // The available geometry of the screen under the pointer, which excludes areas such as
    // taskbars.
    const QRect screen = QGuiApplication::screenAt(pointer)->availableGeometry();
    // Just long enough, and just enough lines, to pass the edges beside and below the pointer.
    auto hoverText = [](int columns, int lines) {
        // Builds the given number of lines, each the §a code followed by a run of W, joined by the
        // backslash-n-backslash separator.
        return QStringList(lines, QStringLiteral("§a") + QString(columns, QChar(u'W'))).join(QStringLiteral("\\n\\"));
    };
    int columns = 4;
    // Widens the text until a preview placed 16 pixels right of the pointer would pass the
    // screen's last column. screen.right() + 1 is the first x beyond the screen, so the loop stops
    // at the first width that overflows.
    while (wide && pointer.x() + 16 + previewSize(hoverText(columns, 1)).window.width() <= screen.right() + 1)
        ++columns;
    int lines = 1;
    // Does the same downward: lines are added until the default place would pass the screen's
    // bottom.
    while (tall && pointer.y() + 16 + previewSize(hoverText(4, lines)).window.height() <= screen.bottom() + 1)
        ++lines;
    f.setBag(u"hovertext", hoverText(columns, lines));
    const QSize size = previewSize(f.bag(u"hovertext")).window;
    // Only the data row that is neither wide nor tall would fit at the default place.
    QCOMPARE(screen.contains(QRect(pointer + QPoint(16, 16), size)), !wide && !tall);

    f.moveTo({100, 100}); // the last row may have left the pointer where it goes
    f.moveTo(inside);
    const QRect shown = f.preview().geometry();
    QVERIFY(f.preview().isVisible());
    QCOMPARE(shown.size(), size);
    QVERIFY(screen.contains(shown));
    // As a tooltip moves: beside the pointer on the other side, never under it.
    QVERIFY(!shown.contains(pointer));
    // A wide preview flips to the pointer's left, ending 17 pixels short of it. Otherwise it
    // starts 16 pixels to the pointer's right.
    QCOMPARE(shown.left(), wide ? pointer.x() - 16 - size.width() : pointer.x() + 16);
    // A tall preview flips above the pointer in the same way.
    QCOMPARE(shown.top(), tall ? pointer.y() - 16 - size.height() : pointer.y() + 16);
}

void HoverTextTest::leavingTheCanvasEndsTheHoverEffects_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("straight onto a control of the panel") << "kind button";
    QTest::newRow("straight onto the layer tabs") << "layer tabs";
    QTest::newRow("out of the window") << "outside";
    QTest::newRow("a modal dialog opens over it") << "modal dialog";
}

void HoverTextTest::leavingTheCanvasEndsTheHoverEffects()
{
    QFETCH(QString, how);
    PreviewFixture f;
    f.texture(QStringLiteral("parts/part_hover.png"), {20, 10}, Qt::red);
    f.setBag(u"url2", QStringLiteral("[local]parts\\part_hover.png"));
    f.setBag(u"hovertext", QStringLiteral("one"));
    f.makeButton();
    f.clickEmptyCanvas();
    // Reads the button's picture as the Canvas currently shows it: red while hovered, green
    // otherwise.
    const auto button = [&f] { return f.editor().canvasView().shownPicture(1); };
    f.moveTo({100, 100});
    f.moveTo(inside);
    QCOMPARE(f.shownText(), QStringLiteral("one"));
    QCOMPARE(button().pixelColor(0, 0), QColor(Qt::red));

    // The dialog is parented to the window, but only the modal case opens it.
    QDialog dialog(&f.window());
    if (how == "kind button") {
        QTest::mouseMove(f.widgets().buttonKind, {10, 10});
    } else if (how == "layer tabs") {
        QTest::mouseMove(f.widgets().layerTabs, {30, 10});
    } else if (how == "outside") {
        QTest::mouseMove(&f.window(), {-30, -30});
    } else {
        // QDialog::open shows the dialog window-modal over the editor.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // However the pointer leaves, the preview hides, the flag clears and the button shows its
    // normal picture.
    QVERIFY(f.preview().isHidden());
    QVERIFY(!f.editor().hover().previewShown);
    QCOMPARE(button().pixelColor(0, 0), QColor(Qt::green));

    // Back on the element, both come again.
    dialog.close();
    // Going through (100, 100) first makes the move onto the element a real move.
    f.moveTo({100, 100});
    f.moveTo(inside);
    QCOMPARE(f.shownText(), QStringLiteral("one"));
    QCOMPARE(button().pixelColor(0, 0), QColor(Qt::red));
}
