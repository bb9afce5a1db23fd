#pragma once

#include "document/ActivityLogText.h"

#include <QElapsedTimer>
#include <QWidget>

class QFrame;
class QPlainTextEdit;
class QTimer;
class QPushButton;

/// The window a save shows its progress in: the save notice on top, the two end
/// buttons, and the SaveLog (newest line first, the 52 newest kept). Created hidden at
/// start-up and reused; closing it only hides it. It stays above its owner, the main
/// window, without blocking it.
class SavingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SavingWindow(QWidget *owner);

    /// Caption "保存中请稍等...", end buttons disabled, shown.
    void showSaving();
    /// Caption "保存完毕,请选择", end buttons enabled.
    void showDone();

    /// Puts a line on top of the SaveLog.
    void appendLog(const QString &line);
    /// The SaveLog's text: " >> " + line + CR LF per entry.
    const QString &logText() const;

    /// Hides the window and empties the SaveLog.
    void dismiss();

    /// The place of the save notice's view.
    QFrame *noticeArea() const { return m_notice; }

signals:
    void newGuiRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setEndButtonsEnabled(bool enabled);
    /// Shows the log as it now is; lines that came since the last showing appear together.
    void showLog();

    QFrame *m_notice = nullptr;
    QPushButton *m_newGui = nullptr;
    QPushButton *m_continue = nullptr;
    QPlainTextEdit *m_log = nullptr;
    /// Lines come faster than anyone reads them: they are put into the text in one go
    /// when it is shown or asked for.
    mutable CountedLogText m_logText;
    mutable QStringList m_pendingLines;
    QTimer *m_logShowing = nullptr;
    QElapsedTimer m_sinceLogShown;
};
