/*
 * Helpers for the remote tests. One runs a form POST on a worker thread and waits with a deadline
 * while this thread's events run. One reads the peak resident memory. Two rebuild the notice
 * service's scrambled page encoding, so the tests can serve pages the editor decodes.
 */
#include "RemoteTestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>
#include <QThread>
#include <memory>
#include <utility>

QString postOnWorker(const QString &url, const QByteArray &body, HttpBounds bounds, int limitMilliseconds)
{
    // The result lives in shared storage held by the lambda's copy, so a leaked, still-running
    // worker writes into memory that stays valid.
    auto answer = std::make_shared<QString>();
    std::unique_ptr<QThread> worker(QThread::create([=] { *answer = httpPostForm(url, body, bounds); }));
    worker->start();
    const QDeadlineTimer deadline(limitMilliseconds);
    // qWait runs this thread's events, which lets a LocalHttpServer on this thread answer the
    // worker.
    while (!worker->isFinished() && !deadline.hasExpired())
        QTest::qWait(5);
    if (!worker->isFinished()) {
        qWarning("the request did not end in time");
        worker.release(); // still blocked; leaking it beats aborting the test run
        return QStringLiteral("<still running>");
    }
    return *answer;
}

qint64 peakResidentBytes()
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
#endif
    return -1;
}

/// The service's key stream, written out from its description with 1-based positions.
std::vector<int> keyStream(const QString &key, int length)
{
    // Slots 1 to 256 are used and slot 0 never is, to keep the description's 1-based positions.
    int s[257];
    for (int n = 1; n <= 256; ++n)
        s[n] = n - 1;
    int j = 0;
    for (int i = 1; i <= 256; ++i) {
        j = ((j + s[i] + key.at((i - 1) % key.size()).unicode()) % 256) + 1;
        std::swap(s[i], s[j]);
    }
    std::vector<int> stream;
    int i = 0;
    j = 0;
    for (int n = 0; n < length; ++n) {
        i = ((i + 1) % 256) + 1;
        j = ((j + s[i]) % 256) + 1;
        std::swap(s[i], s[j]);
        stream.push_back(s[((s[i] + s[j]) % 256) + 1]);
    }
    return stream;
}

/// What the service sends for a page: the key, then two letters per scrambled byte.
QString encode(const QString &key, const QByteArray &page)
{
    // Two letters from A to P per byte, high nibble first: a scrambled value of 92 gives 'F' (92 /
    // 16 = 5) then 'M' (92 % 16 = 12). The answer is the key followed by twice as many letters as
    // the page has bytes.
    const std::vector<int> stream = keyStream(key, int(page.size()));
    QString answer = key;
    for (qsizetype n = 0; n < page.size(); ++n) {
        const int scrambled = uchar(page[n]) ^ stream[size_t(n)];
        answer += QChar(u'A' + scrambled / 16);
        answer += QChar(u'A' + scrambled % 16);
    }
    return answer;
}

