#pragma once

#include <functional>

/// How a save waits between files; letEventsRunEachFrame unless a test looks on.
using PauseFunction = std::function<void(int milliseconds)>;

/// Lets pending events run, then waits `milliseconds` while the event loop keeps the
/// windows responsive. Runs on the UI thread; 0 only lets the pending events run.
void letEventsRunAndPause(int milliseconds);

/// letEventsRunAndPause, except that with no wait asked for it lets events run only when
/// a few milliseconds have passed since it last did: a save of thousands of components
/// with no pause still keeps the windows answering, without a turn of the event loop for
/// every component.
PauseFunction letEventsRunEachFrame();
