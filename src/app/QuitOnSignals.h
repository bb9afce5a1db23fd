#pragma once

#include <functional>

/// Lets SIGTERM and SIGINT end the event loops the way closing the program does, so
/// that everything a normal exit cleans up (the run's temporary folder) is cleaned up. A
/// second signal ends the program at once. Does nothing where there are no such signals.
/// `beforeQuitting` runs first, in the event loop, when the first signal arrives.
void quitOnTerminationSignals(std::function<void()> beforeQuitting = {});
