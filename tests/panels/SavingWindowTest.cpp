/*
 * Tests the saving window and the encoding dialog through their real widgets, found by object
 * name. The log test appends numbered lines, then compares the stored log text and, once the event
 * loop has run, what the log box shows. The controls test checks each widget's fixed geometry. The
 * ownership test shows the window and inspects its window type, transient parent and modality. The
 * encoding test ticks the check box, closes the dialog by a button or by reject(), then reads
 * choice().
 */
#include "SavingWindowTest.h"

#include "panels/EncodingDialog.h"
#include "panels/SavingWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

void SavingWindowTest::saveLogKeeps52Lines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("oldestKept");
    QTest::addColumn<bool>("oldestHasLineFeed");

    QTest::newRow("50 lines") << 50 << 1 << true;
    QTest::newRow("52 lines: the oldest loses only its line feed") << 52 << 1 << false;
    QTest::newRow("53 lines: the oldest goes") << 53 << 2 << false;
    QTest::newRow("60 lines show lines 9 to 60") << 60 << 9 << false;
}

void SavingWindowTest::saveLogKeeps52Lines()
{
    QFETCH(int, lines);
    QFETCH(int, oldestKept);
    QFETCH(bool, oldestHasLineFeed);

    QWidget owner;
    SavingWindow window(&owner);
    for (int line = 1; line <= lines; ++line)
        window.appendLog(QStringLiteral("line %1").arg(line));

    QString expected;
    // The expected text lists the newest line first, each prefixed with " >> " and ended with
    // \r\n.
    for (int line = lines; line >= oldestKept; --line)
        expected += QStringLiteral(" >> line %1\r\n").arg(line);
    // chop(1) removes only the final '\n', leaving the oldest entry's '\r' in place.
    if (!oldestHasLineFeed)
        expected.chop(1);
    QCOMPARE(window.logText(), expected);

    // The box shows the lines together within a frame, once the event loop runs.
    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("编辑框_日志"));
    // Right after the appends the box is still empty: it is filled later, within a frame, and not
    // on each appendLog call.
    QVERIFY(box->toPlainText().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!box->toPlainText().isEmpty(), 1000);
    const QString shown = box->toPlainText();
    // One piece per kept line, with the newest line at the top.
    QCOMPARE(shown.split(u'\n').size(), lines - oldestKept + 1);
    QVERIFY(shown.startsWith(QStringLiteral(" >> line %1\n").arg(lines)));
}

void SavingWindowTest::windowControls()
{
    QWidget owner;
    SavingWindow window(&owner);
    QCOMPARE(window.windowTitle(), QStringLiteral("保存中请稍等..."));
    const struct
    {
        const char16_t *name;
        QRect geometry;
        const char16_t *text;
    } controls[] = {
        {u"超文本浏览框1", {-2, -2, 397, 152}, nullptr},
        {u"按钮_重新开始", {40, 162, 120, 64}, u"新建GUI"},
        {u"按钮_继续编辑", {238, 162, 120, 64}, u"继续编辑"},
        {u"编辑框_日志", {0, 240, 400, 230}, nullptr},
    };
    for (const auto &control : controls) {
        const QString name = QString::fromUtf16(control.name);
        auto *widget = window.findChild<QWidget *>(name);
        // QVERIFY2 returns from the test with the widget's name before geometry() is called on a
        // missing widget.
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), control.geometry);
        // Only the buttons carry a text in the table, so the cast is reached only for them.
        if (control.text)
            QCOMPARE(static_cast<QPushButton *>(widget)->text(), QString::fromUtf16(control.text));
    }
}

void SavingWindowTest::ownedModelessDialog()
{
    QWidget owner;
    owner.show();
    SavingWindow window(&owner);
    window.show();
    // The window handle and its transient parent are read only after the window has been shown and
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A dialog is what window systems keep above its owner; a plain window may fall behind.
    QCOMPARE(window.windowType(), Qt::Dialog);
    QCOMPARE(window.parentWidget(), &owner);
    // The owner widget's window becomes the native transient parent, which ties the dialog to that
    // window.
    QCOMPARE(window.windowHandle()->transientParent(), owner.windowHandle());
    QVERIFY(!window.isModal());
    QCOMPARE(window.windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
}

void SavingWindowTest::encodingDialog_data()
{
    QTest::addColumn<QString>("button"); // empty: closed without a button
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("remember");

    QTest::newRow("ANSI") << "按钮_ANSI" << false << int(ExportEncoding::Ansi) << false;
    QTest::newRow("UTF8, kept") << "按钮_UTF8" << true << int(ExportEncoding::Utf8) << true;
    // Closing without a button gives NotChosen and no remembering even with the box ticked; when a
    // button is pressed, remember follows the tick.
    QTest::newRow("closed") << "" << true << int(ExportEncoding::NotChosen) << false;
}

void SavingWindowTest::encodingDialog()
{
    QFETCH(QString, button);
    QFETCH(bool, ticked);
    QFETCH(int, encoding);
    QFETCH(bool, remember);

    EncodingDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("选择您希望保存的文件编码"));
    QCOMPARE(dialog.size(), QSize(460, 212));
    dialog.show();
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("选择框_是否询问"));
    QCOMPARE(box->text(), QStringLiteral("默认使用此编码，不再询问"));
    box->setChecked(ticked);
    if (button.isEmpty())
        dialog.reject();
    else
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);

    // Each way of closing hides the dialog before choice() is read.
    QVERIFY(dialog.isHidden());
    QCOMPARE(int(dialog.choice().encoding), encoding);
    QCOMPARE(dialog.choice().remember, remember);
}
