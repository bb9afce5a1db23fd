#pragma once

#include "HttpClient.h"
#include "NoticeFiles.h"
#include "RemoteSettings.h"

#include <QThread>
#include <memory>

/// Fetches both notices once, writes them beside the program, removes the files again
/// and logs out — all on its own thread. Started with startAlone(), it deletes itself
/// when done and nobody waits for it.
class NoticeSequence : public QThread
{
    Q_OBJECT

public:
    static constexpr int defaultKeepMilliseconds = 1000;

    NoticeSequence(RemoteSettings settings, HttpBounds bounds, std::shared_ptr<NoticeFiles> files,
                   int keepMilliseconds = defaultKeepMilliseconds);

    /// Starts the thread, which then owns itself. Connect to its signal first.
    void startAlone();

signals:
    /// Both notices came and their files are written: `savePage` is the save notice's
    /// page; the index panel shows `indexPage` when `indexCame`.
    void noticesFetched(const QByteArray &savePage, bool indexCame, const QByteArray &indexPage);

protected:
    void run() override;

private:
    const RemoteSettings m_settings;
    const HttpBounds m_bounds;
    const std::shared_ptr<NoticeFiles> m_files;
    const int m_keepMilliseconds;
};
