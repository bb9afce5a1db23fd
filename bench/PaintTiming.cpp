/*
 * Pumps events for three rounds and converts timer nanoseconds to seconds.
 */
#include "PaintTiming.h"

#include <QCoreApplication>

void untilPainted()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

double elapsedSeconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}
