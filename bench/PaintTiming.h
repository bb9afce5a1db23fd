#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

/// Delivers what is posted and what the window system reports, repaints included: an
/// update asks for a repaint request, handled in the next round, so a few rounds leave
/// nothing dirty.
void untilPainted();

double elapsedSeconds(const QElapsedTimer &timer);

/// Runs `action` and waits for its repaint: one iteration's time.
template <class Action>
void timeUntilPainted(benchmark::State &state, Action &&action)
{
    untilPainted();
    QElapsedTimer timer;
    timer.start();
    action();
    untilPainted();
    state.SetIterationTime(elapsedSeconds(timer));
}
