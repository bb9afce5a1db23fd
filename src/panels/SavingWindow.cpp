#include "SavingWindow.h"

#include "PlaceControl.h"
#include "document/ActivityLogText.h"
#include "io/SaveLogText.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <utility>

namespace {

const QString savingCaption = QStringLiteral("保存中请稍等...");
const QString doneCaption = QStringLiteral("保存完毕,请选择");
const QSize windowSize(400, 500);
constexpr int logFrameMilliseconds = 100;

} // namespace

// A dialog rather than a plain window: window systems keep an owned dialog above its
// owner, where a plain window may fall behind the main window. It stays modeless.
SavingWindow::SavingWindow(QWidget *owner) : QWidget(owner, Qt::Dialog)
{
    setWindowTitle(savingCaption);
    setFixedSize(windowSize);

    // The remote notices put the save notice's view into this frame.
    m_notice = placeControl<QFrame>(this, u"超文本浏览框1", {-2, -2, 397, 152});
    m_newGui = placeControl<QPushButton>(this, u"按钮_重新开始", {40, 162, 120, 64}, QStringLiteral("新建GUI"));
    m_continue = placeControl<QPushButton>(this, u"按钮_继续编辑", {238, 162, 120, 64}, QStringLiteral("继续编辑"));
    m_log = placeControl<QPlainTextEdit>(this, u"编辑框_日志", {0, 240, 400, 230});
    m_log->setReadOnly(true);
    m_logShowing = new QTimer(this);
    m_logShowing->setSingleShot(true);
    connect(m_logShowing, &QTimer::timeout, this, &SavingWindow::showLog);
    m_sinceLogShown.start();

    connect(m_continue, &QPushButton::clicked, this, &SavingWindow::dismiss);
    connect(m_newGui, &QPushButton::clicked, this, &SavingWindow::newGuiRequested);
}

void SavingWindow::showSaving()
{
    setWindowTitle(savingCaption);
    setEndButtonsEnabled(false);
    show();
}

void SavingWindow::showDone()
{
    showLog();
    setEndButtonsEnabled(true);
    setWindowTitle(doneCaption);
}

void SavingWindow::appendLog(const QString &line)
{
    m_pendingLines << line;
    // A save reports several lines per element and lets events run between elements:
    // the box shows them at most once a frame, so a save of a thousand elements spends its
    // time writing files rather than laying out the log.
    if (!m_logShowing->isActive())
        m_logShowing->start(int(qMax<qint64>(0, logFrameMilliseconds - m_sinceLogShown.elapsed())));
}

const QString &SavingWindow::logText() const
{
    if (!m_pendingLines.isEmpty())
        m_logText = withSaveLogLines(m_logText, std::exchange(m_pendingLines, {}));
    return m_logText.text;
}

void SavingWindow::showLog()
{
    m_logShowing->stop();
    m_sinceLogShown.restart();
    const QString shown = activityLogDisplayText(logText());
    if (m_log->toPlainText() != shown)
        m_log->setPlainText(shown);
}

void SavingWindow::dismiss()
{
    hide();
    m_logText = {};
    m_pendingLines.clear();
    showLog();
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
