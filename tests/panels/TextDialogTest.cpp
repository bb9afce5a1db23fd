/*
 * Tests the text input dialog both directly and through TextInputDialog::edit, which does not
 * return until its dialog closes. editWith queues a zero-delay timer that runs inside that wait.
 * The timer finds the dialog as the active modal widget, drives it and closes it, so the returned
 * string can be compared. Other tests show the dialog themselves to press palette buttons or to
 * watch the preview. The last test uses CanvasFixture's scripted prompts to check that handing
 * back the opening text leaves the composition, undo stack and log alone.
 */
#include "TextDialogTest.h"

#include "document/EditHistory.h"
#include "canvas/ContextMenus.h"
#include "canvas/PreviewPage.h"
#include "canvas/TooltipLayout.h"
#include "canvas/TooltipView.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextInputDialog.h"
#include "panels/TextRow.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

QPlainTextEdit *box(QWidget *dialog)
{
    return dialog->findChild<QPlainTextEdit *>(QStringLiteral("编辑框_文本"));
}

TooltipView *preview(QWidget *dialog)
{
    return dialog->findChild<TooltipView *>(QStringLiteral("预览_悬浮文字"));
}

/// Opens the real dialog on `text`, runs `use` on it while it is open and returns what
/// the caller gets; the dialog is closed afterwards if `use` left it open.
QString editWith(const QString &text, const std::function<void(QDialog *)> &use)
{
    // Stays false unless the dialog was found, became active and was driven; the result is then
    // replaced by "<not open>" so that comparisons fail.
    bool used = false;
    // A zero-delay timer fires only once an event loop runs, which here is the loop edit() keeps
    // while its dialog is open.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TextInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Keys and clicks sent before the dialog is active could miss the focused box.
        if (!QTest::qWaitForWindowActive(dialog))
            return;
        use(dialog);
        used = true;
        // An action that leaves the dialog open would keep edit() from returning, so the dialog is
        // rejected here.
        if (dialog->isVisible())
            dialog->reject();
    });
    const QString result = TextInputDialog::edit(nullptr, text);
    if (!used)
        qWarning("the text dialog was not open");
    return used ? result : QStringLiteral("<not open>");
}

using DialogAction = std::function<void(QDialog *)>;

void clickButton(QDialog *dialog, const char *name)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QString::fromUtf8(name)), Qt::LeftButton);
}

} // namespace

// Registers the std::function type so it can serve as a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(DialogAction)

void TextDialogTest::whatTheCallerGets_data()
{
    QTest::addColumn<DialogAction>("finish");
    QTest::addColumn<QString>("handedBack");

    const QString typed = QStringLiteral("a\r\nb\r\nc");
    const QString opened = QStringLiteral("a\r\nb");
    // Worked rows: the box opens on "a\r\nb", the test types Return then "c", and 确定 hands back
    // "a\r\nb\r\nc", so line breaks come back as \r\n; 取消 and Escape hand back the opening text
    // instead.
    QTest::newRow("确定") << DialogAction([](QDialog *d) { clickButton(d, "按钮_确定"); }) << typed;
    QTest::newRow("取消") << DialogAction([](QDialog *d) { clickButton(d, "按钮_取消"); }) << opened;
    QTest::newRow("Escape") << DialogAction([](QDialog *d) { QTest::keyClick(box(d), Qt::Key_Escape); }) << opened;
    // The window's own close button sends the same close event as close().
    QTest::newRow("close button") << DialogAction([](QDialog *d) { d->close(); }) << typed;
}

void TextDialogTest::whatTheCallerGets()
{
    QFETCH(DialogAction, finish);
    QFETCH(QString, handedBack);

    bool stillOpen = false;
    const QString result = editWith(QStringLiteral("a\r\nb"), [&](QDialog *dialog) {
        QPlainTextEdit *edit = box(dialog);
        // The box has focus as soon as the dialog is active, so keys go straight to it.
        QCOMPARE(QApplication::focusWidget(), edit);
        edit->moveCursor(QTextCursor::End);
        // Return types a line break: it presses no button.
        QTest::keyClick(edit, Qt::Key_Return);
        // Recorded before finish runs, so the check after editWith can show that Return left the
        // dialog open.
        stillOpen = dialog->isVisible();
        QTest::keyClicks(edit, QStringLiteral("c"));
        finish(dialog);
        // Every finishing action in the table must close the dialog.
        QVERIFY(!dialog->isVisible());
    });
    QVERIFY(stillOpen);
    QCOMPARE(result, handedBack);
}

void TextDialogTest::paletteTypesCodesAtTheCursor_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QColor>("shown"); // the swatch's colour; none for a format

    // Worked row: "ab" with the cursor at 1 and the c button gives "a&cb", and the cursor then
    // sits at 3, after the two inserted characters.
    QTest::newRow("red in the middle") << "按钮_代码_c" << 1 << "a&cb" << "红 &c" << QColor(0xFF5555);
    QTest::newRow("dark red at the start") << "按钮_代码_4" << 0 << "&4ab" << "深红 &4" << QColor(0xAA0000);
    QTest::newRow("black at the end") << "按钮_代码_0" << 2 << "ab&0" << "黑 &0" << QColor(Qt::black);
    QTest::newRow("white") << "按钮_代码_f" << 1 << "a&fb" << "白 &f" << QColor(Qt::white);
    QTest::newRow("bold") << "按钮_代码_l" << 1 << "a&lb" << "粗体 &l" << QColor();
    QTest::newRow("reset") << "按钮_代码_r" << 2 << "ab&r" << "重置格式 &r" << QColor();
}

void TextDialogTest::paletteTypesCodesAtTheCursor()
{
    QFETCH(QString, button);
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(QColor, shown);

    TextInputDialog dialog(nullptr, QStringLiteral("ab"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QPlainTextEdit *edit = box(&dialog);
    QTextCursor at = edit->textCursor();
    at.setPosition(cursor);
    edit->setTextCursor(at);

    auto *code = dialog.findChild<QToolButton *>(button);
    QVERIFY(code);
    QCOMPARE(code->toolTip(), tip);
    if (shown.isValid())
        QCOMPARE(code->icon().pixmap(12, 12).toImage().pixelColor(6, 6), shown);
    QTest::mouseClick(code, Qt::LeftButton);
    QCOMPARE(edit->toPlainText(), text);
    QCOMPARE(edit->textCursor().position(), cursor + 2);
    QCOMPARE(QApplication::focusWidget(), edit);
    // Typing goes on after the code.
    QTest::keyClicks(edit, QStringLiteral("x"));
    // The three characters from the old cursor position are the inserted code followed by the
    // typed x.
    QCOMPARE(edit->toPlainText().mid(cursor, 3), text.mid(cursor, 2) + u'x');
}

void TextDialogTest::previewFollowsTheTyping()
{
    TextInputDialog dialog(nullptr, QStringLiteral("§cHi"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    TooltipView *view = preview(&dialog);
    QVERIFY(view);
    QVERIFY(view->isVisible());
    // The text it opens on is shown at once, "§" codes and all.
    QCOMPARE(view->hoverText(), QStringLiteral("§cHi"));

    QPlainTextEdit *edit = box(&dialog);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("&aGreen"));
    // The typed "&a" is shown in the preview as "§a".
    QCOMPARE(view->hoverText(), QStringLiteral("§aGreen"));
    QList<TooltipLine> lines = tooltipLines(view->hoverText());
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].size(), 1);
    QCOMPARE(lines[0][0].text, QStringLiteral("Green"));
    QCOMPARE(lines[0][0].colour, *gameColour(u'a'));
    // The view is sized to the box that previewSize computes for the current text.
    QCOMPARE(view->size(), previewSize(view->hoverText()).box);

    // A second line carries the colour on; "&T" is no code and stays text.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("&lAT&T"));
    // A line break in the box is written as backslash, n, backslash, ahead of the next line's
    // codes.
    QCOMPARE(view->hoverText(), QStringLiteral("§aGreen\\n\\§lAT&T"));
    lines = tooltipLines(view->hoverText());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[1].size(), 1);
    QCOMPARE(lines[1][0].text, QStringLiteral("AT&T"));
    QCOMPARE(lines[1][0].format, TooltipFormat::Bold);
    QCOMPARE(lines[1][0].colour, *gameColour(u'a'));
    QCOMPARE(view->size(), previewSize(view->hoverText()).box);
}

void TextDialogTest::handedBackUnchangedChangesNothing_data()
{
    QTest::addColumn<QString>("caller");
    QTest::newRow("hover text") << "hover text";
    QTest::newRow("text edit") << "text edit";
}

void TextDialogTest::handedBackUnchangedChangesNothing()
{
    QFETCH(QString, caller);

    // The script hands back the text the box was opened with, as 取消 does.
    CanvasFixture f;
    // Before the unchanged edit, the text holds "§cRed" in its hovertext bag from one scripted
    // answer, with "&" stored as "§".
    f.addText(QStringLiteral("ab"));
    QTest::mouseClick(f.editor().layers().textRow(1)->nameLabel(), Qt::LeftButton);
    f.prompts().editAnswers = {QStringLiteral("&cRed")};
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    QCOMPARE(f.textBag(u"hovertext", 1), QStringLiteral("§cRed"));
    // The undo step count and the log are captured after the first edit, so any change made by the
    // second edit would show.
    const int steps = f.editor().history().stack().count();
    const QStringList log = f.log();

    if (caller == u"hover text") {
        QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    } else {
        f.window().contextMenus().editText->trigger();
    }

    // Three edit prompts were asked: for adding the text, for the first hover-text edit and for
    // the one just made.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("edit")).size(), 3);
    QCOMPARE(f.editor().history().stack().count(), steps);
    QCOMPARE(f.log(), log);
    QCOMPARE(f.composition().textCount(), 1);
    QCOMPARE(f.composition().text(1).caption, QStringLiteral("ab"));
    // Neither caller alters the stored hover text.
    QCOMPARE(f.textBag(u"hovertext", 1), QStringLiteral("§cRed"));
}
