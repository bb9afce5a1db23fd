#include "OpenProgress.h"

#include <QDir>

namespace {
const QString progressTitle = QStringLiteral("打开GUI配置");
const QString progressLabel = QStringLiteral("正在打开 %1 …");
const QString cancelText = QStringLiteral("取消");
constexpr int shownAfterMs = 500;
/// Often enough for a bar that moves smoothly and a Cancel that answers at once.
constexpr int stepEveryMs = 30;
} // namespace

OpenProgress::OpenProgress(QWidget *window, const QString &guiFile)
    : m_dialog(progressLabel.arg(QDir::toNativeSeparators(guiFile)), cancelText, 0, 0, window)
{
    m_dialog.setWindowTitle(progressTitle);
    // Events are handled while it is up: no menu, drop or key may start another edit.
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setMinimumDuration(shownAfterMs);
    // A full bar must not reset the dialog: that would forget a Cancel just pressed.
    m_dialog.setAutoReset(false);
    m_dialog.setAutoClose(false);
}

bool OpenProgress::step(int read, int known)
{
    if (m_dialog.wasCanceled())
        return false;
    // A set of thousands of small files takes a step every few microseconds; redrawing
    // the bar and handling events for each would cost more than the reading.
    if (m_sinceStep.isValid() && m_sinceStep.elapsed() < stepEveryMs && read < known)
        return true;
    m_sinceStep.start();
    if (m_dialog.maximum() != known)
        m_dialog.setMaximum(known);
    // Shows the dialog when the time has come and, once shown, handles pending events.
    m_dialog.setValue(read);
    return !m_dialog.wasCanceled();
}
