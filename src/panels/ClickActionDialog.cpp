/*
 * Builds a modal dialog for a button's click action from controls placed at fixed positions, then
 * re-lays them out on each resize relative to the window's outer size. Commands are held with CR
 * LF between lines; they are shown with LF for editing and converted back when confirmed. On
 * confirm, two combinations are refused with a message that keeps the dialog open. An accepted
 * action is emitted through confirmed() before the dialog closes.
 */
#include "ClickActionDialog.h"

#include "io/Prompts.h"

#include "PlaceControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString captionPrefix = QStringLiteral("可调窗口大小 - 点击事件 ： ");
const QString refusalTitle = QStringLiteral("小问题ヽ(╯▽╰)/");
const QString operatorWithoutCommands = QStringLiteral("您选择了以管理员权限执行，但未输入指令");
const QString jumpAndClose = QStringLiteral("不可跳转其他GUI同时关闭菜单，请取消点击后关闭菜单");

} // namespace

ClickActionDialog::ClickActionDialog(QWidget *owner, Prompts &prompts, const QString &buttonName,
                                     const ClickAction &action)
    : QDialog(owner), m_prompts(prompts)
{
    setWindowTitle(captionPrefix + buttonName);
    setModal(true);
    placeControl<QLabel>(this, u"透明标签2", {15, 15, 209, 20}, QStringLiteral("点击跳转到GUI(可空)："));
    m_targetGui = placeControl<QLineEdit>(this, u"编辑框_跳转到GUI", {15, 45, 325, 28}, action.targetGui);
    placeControl<QLabel>(this, u"透明标签1", {15, 91, 265, 20}, QStringLiteral("点击后执行的指令(以行分割,不加斜杠/)："));
    m_commands = placeControl<QPlainTextEdit>(this, u"编辑框_指令", {15, 121, 325, 140});
    // QPlainTextEdit separates lines with LF, so the stored CR LF pairs are converted before
    // display.
    m_commands->setPlainText(QString(action.commands).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_asOperator = placeControl<QCheckBox>(this, u"选择框_越权执行", {200, 270, 140, 24}, QStringLiteral("以管理员权限执行"));
    m_asOperator->setChecked(action.asOperator);
    m_confirm = placeControl<QPushButton>(this, u"按钮_确认", {15, 278, 80, 40}, QStringLiteral("确认"));
    m_closeMenu = placeControl<QCheckBox>(this, u"选择框_关闭菜单", {200, 300, 140, 24}, QStringLiteral("点击后关闭菜单"));
    m_closeMenu->setChecked(action.closeMenu);
    connect(m_confirm, &QPushButton::clicked, this, &ClickActionDialog::confirm);
    // The positions given above are only a start; resizeEvent repositions the stretching controls
    // from the outer size.
    resize(360, 370);
}

void ClickActionDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The form measures the window with its frame.
    const QSize outer = frameGeometry().size();
    const int w = outer.width();
    const int h = outer.height();
    m_commands->resize(w - 46, h - 225);
    m_targetGui->resize(w - 46, m_targetGui->height());
    m_confirm->move(m_confirm->x(), h - 92);
    m_asOperator->move(w - 160, h - 100);
    m_closeMenu->move(w - 160, h - 70);
}

void ClickActionDialog::confirm()
{
    const QString commands = m_commands->toPlainText();
    QString refusal;
    // The checks are tried in order and only the first refusal is shown: empty commands under
    // operator rights win over the jump-and-close combination.
    if (commands.isEmpty() && m_asOperator->isChecked())
        refusal = operatorWithoutCommands;
    else if (!m_targetGui->text().isEmpty() && m_closeMenu->isChecked())
        refusal = jumpAndClose;
    if (!refusal.isEmpty()) {
        m_prompts.showMessageOver(this, refusalTitle, refusal, Prompts::Buttons::Ok);
        return;
    }
    // LF is converted back to CR LF, so the emitted commands match the form that ClickAction
    // documents.
    emit confirmed({QString(commands).replace(u'\n', QStringLiteral("\r\n")), m_targetGui->text(),
                    m_asOperator->isChecked(), m_closeMenu->isChecked()});
    accept();
}
