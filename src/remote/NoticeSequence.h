#pragma once

#include "HttpClient.h"
#include "RemoteSettings.h"

#include <QThread>

/// Fetches both notices once, writes them beside the program for the views to load,
/// removes the files again and logs out — all on its own thread. Started with
/// startAlone(), it deletes itself when done and nobody waits for it.
class NoticeSequence : public QThread
{
    Q_OBJECT

public:
    static constexpr int defaultKeepMilliseconds = 1000;

    NoticeSequence(RemoteSettings settings, HttpBounds bounds, QString programFolder,
                   int keepMilliseconds = defaultKeepMilliseconds);

    /// Starts the thread, which then owns itself. Connect to its signal first.
    void startAlone();

signals:
    /// The pages are written and stay for the keep time: load `savePath` into the save
    /// notice view and, when `indexPath` is not empty, `indexPath` into the index panel.
    void noticesWritten(const QString &savePath, const QString &indexPath);

protected:
    void run() override;

private:
    const RemoteSettings m_settings;
    const HttpBounds m_bounds;
    const QString m_programFolder;
    const int m_keepMilliseconds;
};

