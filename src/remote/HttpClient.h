#pragma once

#include <QByteArray>
#include <QString>

/// How long a remote exchange may wait. The defaults keep a dead server from holding a
/// worker for ever; tests shorten them.
struct HttpBounds
{
    int connectMilliseconds = 30000;
    /// The longest silence while the answer is awaited or read.
    int readMilliseconds = 30000;
};

/// Sends `body` as a form with POST to `url` and returns the answer's body, read from
/// UTF-8 up to a zero byte, whatever the status. Redirects are returned, not followed.
/// Blocks its (worker) thread; the empty text stands for every failure.
QString httpPostForm(const QString &url, const QByteArray &body, HttpBounds bounds = {});

/// Fetches `url` with GET and drops the answer; blocks its (worker) thread.
void httpGet(const QString &url, HttpBounds bounds = {});
