#pragma once

#include "remote/HttpClient.h"

#include <QString>
#include <vector>

/// Runs httpPostForm on a worker thread, as the editor does, while this thread's event
/// loop serves the local server; gives up after `limitMilliseconds`.
QString postOnWorker(const QString &url, const QByteArray &body, HttpBounds bounds = {},
                     int limitMilliseconds = 5000);

/// The most memory this process has held so far, in bytes; -1 where the system does not tell.
qint64 peakResidentBytes();

/// The notice service's key stream, written out from its description (1-based positions).
std::vector<int> keyStream(const QString &key, int length);

/// What the notice service sends for a page: the key, then two letters per scrambled byte.
QString encode(const QString &key, const QByteArray &page);
