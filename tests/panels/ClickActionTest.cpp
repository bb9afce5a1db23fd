/*
 * Checks the click-action dialog opened from a button: the defaults it stores for a fresh button,
 * how command lines are stored in the bag and read back, the two refusal prompts, and how its
 * controls follow a resize. Controls are found by object name through control<T>. withDialog
 * reaches the modal dialog from a zero-delay timer, because the click blocks inside the dialog's
 * event loop until the dialog closes.
 */
#include "ClickActionTest.h"

#include "panels/ClickActionDialog.h"
#include "support/CanvasFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

/// Clicks "点击事件" and runs `use` on the dialog while it is open; the dialog is closed
/// afterwards if `use` left it open.
void withDialog(CanvasFixture &f, const std::function<void(ClickActionDialog *)> &use)
{
    bool used = false;
    // The queued call runs inside the modal loop that the click starts; if no ClickActionDialog is
    // active then, used stays false and the check below fails.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<ClickActionDialog *>(QApplication::activeModalWidget());
        if (dialog) {
            use(dialog);
            used = true;
            // Rejecting closes the dialog, so the blocked mouseClick can return.
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    QTest::mouseClick(f.widgets().clickAction, Qt::LeftButton);
    QVERIFY(used);
}

// findChild returns null when no child of that type has the name, so a renamed control turns into
// a null dereference in the test.
template <class T>
T *control(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromUtf8(name));
}

void confirm(QWidget *dialog)
{
    QTest::mouseClick(control<QPushButton>(dialog, "按钮_确认"), Qt::LeftButton);
}

} // namespace

void ClickActionTest::freshButtonStoresTheDefaults()
{
    CanvasFixture f;
    f.makeButton();
    f.enter(f.widgets().component.name, QStringLiteral("开始"));
    withDialog(f, [](ClickActionDialog *dialog) {
        // The title joins a fixed prefix with the button's name.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("可调窗口大小 - 点击事件 ： 开始"));
        QVERIFY(control<QPlainTextEdit>(dialog, "编辑框_指令")->toPlainText().isEmpty());
        QVERIFY(control<QLineEdit>(dialog, "编辑框_跳转到GUI")->text().isEmpty());
        QVERIFY(!control<QCheckBox>(dialog, "选择框_越权执行")->isChecked());
        QVERIFY(!control<QCheckBox>(dialog, "选择框_关闭菜单")->isChecked());
        confirm(dialog);
        QVERIFY(!dialog->isVisible());
    });
    // Confirming a fresh button appends command, to and asop empty and close as false, in that
    // order.
    QVERIFY(f.composition().component(1).bag.text().endsWith(QStringLiteral("command:\r\nto:\r\nasop:\r\nclose:false\r\n")));
    QCOMPARE(f.log().first(), QStringLiteral("置开始按钮点击事件"));
}

void ClickActionTest::commandLinesRoundTrip()
{
    CanvasFixture f;
    f.makeButton();
    withDialog(f, [](ClickActionDialog *dialog) {
        control<QPlainTextEdit>(dialog, "编辑框_指令")->setPlainText(QStringLiteral("say hi\n\ngive @p 1"));
        control<QLineEdit>(dialog, "编辑框_跳转到GUI")->setText(QStringLiteral("shop"));
        control<QCheckBox>(dialog, "选择框_越权执行")->setChecked(true);
        confirm(dialog);
    });
    // The three lines, the middle one empty, are stored as one escaped line, and reopening the
    // dialog must give back the same three lines.
    QCOMPARE(f.bag(u"command"), QStringLiteral("say hi\\n\\\\n\\give @p 1"));
    QCOMPARE(f.bag(u"to"), QStringLiteral("shop"));
    // Both check boxes are stored as the words true and false.
    QCOMPARE(f.bag(u"asop"), QStringLiteral("true"));
    QCOMPARE(f.bag(u"close"), QStringLiteral("false"));

    withDialog(f, [](ClickActionDialog *dialog) {
        QCOMPARE(control<QPlainTextEdit>(dialog, "编辑框_指令")->toPlainText(), QStringLiteral("say hi\n\ngive @p 1"));
        QVERIFY(control<QCheckBox>(dialog, "选择框_越权执行")->isChecked());
        QCOMPARE(control<QLineEdit>(dialog, "编辑框_跳转到GUI")->text(), QStringLiteral("shop"));
        dialog->reject(); // closing without confirming keeps the stored action
    });
    QCOMPARE(f.bag(u"to"), QStringLiteral("shop"));
}

void ClickActionTest::refusals_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asOperator");
    QTest::addColumn<bool>("closeMenu");
    QTest::addColumn<QString>("message");

    // Operator execution with no commands is refused, as is jumping to a GUI while also closing
    // the menu.
    QTest::newRow("operator without commands") << "" << "" << true << false
                                               << "您选择了以管理员权限执行，但未输入指令";
    QTest::newRow("jump and close") << "say hi" << "shop" << false << true
                                    << "不可跳转其他GUI同时关闭菜单，请取消点击后关闭菜单";
}

void ClickActionTest::refusals()
{
    QFETCH(QString, commands);
    QFETCH(QString, target);
    QFETCH(bool, asOperator);
    QFETCH(bool, closeMenu);
    QFETCH(QString, message);

    CanvasFixture f;
    f.makeButton();
    const AttributeBag before = f.composition().component(1).bag;
    withDialog(f, [&](ClickActionDialog *dialog) {
        control<QPlainTextEdit>(dialog, "编辑框_指令")->setPlainText(commands);
        control<QLineEdit>(dialog, "编辑框_跳转到GUI")->setText(target);
        control<QCheckBox>(dialog, "选择框_越权执行")->setChecked(asOperator);
        control<QCheckBox>(dialog, "选择框_关闭菜单")->setChecked(closeMenu);
        confirm(dialog);
        // A refused confirm leaves the dialog open.
        QVERIFY(dialog->isVisible());
    });
    // Each refusal is recorded by the fixture's prompts with its text, title and a lone Ok button.
    QCOMPARE(f.prompts().asked.last().text, message);
    QCOMPARE(f.prompts().asked.last().title, QStringLiteral("小问题ヽ(╯▽╰)/"));
    QVERIFY(f.prompts().asked.last().buttons == Prompts::Buttons::Ok);
    // The bag must be exactly as it was before the dialog opened.
    QCOMPARE(f.composition().component(1).bag, before);
}

void ClickActionTest::resizeRule()
{
    CanvasFixture f;
    // The dialog is built directly, with an empty name and no stored settings, so only its layout
    // is tested.
    ClickActionDialog dialog(&f.window(), f.prompts(), QString(), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *commands = control<QPlainTextEdit>(&dialog, "编辑框_指令");
    auto *confirmButton = control<QPushButton>(&dialog, "按钮_确认");
    auto *closeMenu = control<QCheckBox>(&dialog, "选择框_关闭菜单");
    const QSize commandsBefore = commands->size();
    const QPoint confirmBefore = confirmButton->pos();
    const QPoint closeBefore = closeMenu->pos();
    // Growing by 100 each way: the command box grows both ways, the confirm button only moves
    // down, and the close-menu box moves both down and right.
    dialog.resize(dialog.size() + QSize(100, 100));
    QCOMPARE(commands->size(), commandsBefore + QSize(100, 100));
    QCOMPARE(confirmButton->pos(), confirmBefore + QPoint(0, 100));
    QCOMPARE(closeMenu->pos(), closeBefore + QPoint(100, 100));
    const QSize outer = dialog.frameGeometry().size();
    // The command box stays tied to the outer frame by fixed margins in width and height.
    QCOMPARE(commands->size(), QSize(outer.width() - 46, outer.height() - 225));
}
