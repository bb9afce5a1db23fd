#include "OpenProgress.h"

#include <QDir>

namespace {
const QString progressTitle = QStringLiteral("打开GUI配置");
const QString progressLabel = QStringLiteral("正在打开 %1 …");
const QString cancelText = QStringLiteral("取消");
constexpr int shownAfterMs = 500;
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
    if (m_dialog.maximum() != known)
        m_dialog.setMaximum(known);
    // Shows the dialog when the time has come and, once shown, handles pending events.
    m_dialog.setValue(read);
    return !m_dialog.wasCanceled();
}
