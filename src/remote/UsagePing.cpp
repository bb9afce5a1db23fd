/*
 * Sends one usage ping on a thread that deletes itself when done.
 */
#include "UsagePing.h"

#include <QThread>

void startUsagePing(const RemoteSettings &settings, int id, HttpBounds bounds)
{
    if (!settings.pingsOn())
        return;
    // The URL is built now and captured by value, so the thread does not touch settings after this
    // returns.
    QThread *thread = QThread::create([url = settings.statUrl(id), bounds] { httpGet(url, bounds); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
