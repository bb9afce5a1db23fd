/*
 * Gives a save its pauses: pending events always run first, then a nested event loop waits out the
 * asked milliseconds; the per-frame variant skips zero-length pauses that come too soon.
 */
#include "EventPause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void letEventsRunAndPause(int milliseconds)
{
    QCoreApplication::processEvents();
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

PauseFunction letEventsRunEachFrame()
{
    constexpr qint64 eventsEveryMilliseconds = 4;
    return [sinceEvents = QElapsedTimer()](int milliseconds) mutable {
        // The timer starts invalid, so the first zero-length call always lets events run.
        if (milliseconds <= 0 && sinceEvents.isValid() && sinceEvents.elapsed() < eventsEveryMilliseconds)
            return;
        letEventsRunAndPause(milliseconds);
        sinceEvents.start();
    };
}
