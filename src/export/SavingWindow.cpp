/*
 * A window reused by every save that shows its progress. showSaving disables the two end buttons
 * and shows the window, and appendLog adds to a kept log text and redraws the whole view. showDone
 * enables the buttons again. Continuing or closing hides the window and clears the log, so the
 * next save starts empty; the new-GUI button only emits newGuiRequested.
 */
#include "SavingWindow.h"

#include "SaveLogText.h"
#include "app/ActivityLogText.h"
#include "widgets/PlaceControl.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString savingCaption = QStringLiteral("保存中请稍等...");
const QString doneCaption = QStringLiteral("保存完毕,请选择");
const QSize windowSize(400, 500);

} // namespace

SavingWindow::SavingWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(savingCaption);
    setFixedSize(windowSize);

    // The remote notices put the save notice's view into this frame.
    m_notice = placeControl<QFrame>(this, u"超文本浏览框1", {-2, -2, 397, 152});
    m_newGui = placeControl<QPushButton>(this, u"按钮_重新开始", {40, 162, 120, 64}, QStringLiteral("新建GUI"));
    m_continue = placeControl<QPushButton>(this, u"按钮_继续编辑", {238, 162, 120, 64}, QStringLiteral("继续编辑"));
    m_log = placeControl<QPlainTextEdit>(this, u"编辑框_日志", {0, 240, 400, 230});
    m_log->setReadOnly(true);

    connect(m_continue, &QPushButton::clicked, this, &SavingWindow::dismiss);
    connect(m_newGui, &QPushButton::clicked, this, &SavingWindow::newGuiRequested);
}

void SavingWindow::showSaving()
{
    // The title is set again because showDone changed it for the previous save.
    setWindowTitle(savingCaption);
    setEndButtonsEnabled(false);
    show();
}

void SavingWindow::showDone()
{
    setEndButtonsEnabled(true);
    setWindowTitle(doneCaption);
}

void SavingWindow::appendLog(const QString &line)
{
    // The whole kept text is formatted again at each line, so the view always shows what
    // activityLogDisplayText makes of the full log.
    m_logText = withSaveLogLine(m_logText, line);
    m_log->setPlainText(activityLogDisplayText(m_logText));
}

void SavingWindow::dismiss()
{
    hide();
    m_logText.clear();
    m_log->clear();
}

void SavingWindow::closeEvent(QCloseEvent *event)
{
    // Reused by every save: closing only puts it away.
    event->ignore();
    dismiss();
}

void SavingWindow::setEndButtonsEnabled(bool enabled)
{
    m_newGui->setEnabled(enabled);
    m_continue->setEnabled(enabled);
}
