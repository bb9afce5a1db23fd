#pragma once

#include <QByteArray>
#include <QString>

/// How long a remote exchange may wait. The default keeps a dead or stalling server from
/// holding a worker for ever; tests shorten it.
struct HttpBounds
{
    /// The longest silence while connecting, sending or reading. The whole exchange may
    /// last at most `httpWholeExchangeSilences` times this, however steadily data comes
    /// (plus up to 5 s in which Qt lets go of a connection thread that is still busy).
    int silenceMilliseconds = 30000;
};

inline constexpr int httpWholeExchangeSilences = 4;
/// A longer answer counts as a failure; notices are a few kilobytes.
inline constexpr qint64 httpAnswerCapBytes = 4 * 1024 * 1024;

/// Sends `body` as a form with POST to `url` and returns the answer's body, read from
/// UTF-8 up to a zero byte, whatever the status. Redirects are returned, not followed.
/// Blocks its (worker) thread; the empty text stands for every failure.
QString httpPostForm(const QString &url, const QByteArray &body, HttpBounds bounds = {});

/// Fetches `url` with GET and drops the answer; blocks its (worker) thread.
void httpGet(const QString &url, HttpBounds bounds = {});
