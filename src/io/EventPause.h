#pragma once

#include <functional>

/// How a save waits between files; letEventsRunAndPause unless a test looks on.
using PauseFunction = std::function<void(int milliseconds)>;

/// Lets pending events run, then waits `milliseconds` while the event loop keeps the
/// windows responsive. Runs on the UI thread; 0 only lets the pending events run.
void letEventsRunAndPause(int milliseconds);
