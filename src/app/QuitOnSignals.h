#pragma once

/// Lets SIGTERM and SIGINT end the event loops the way closing the program does, so
/// that everything a normal exit cleans up (the run's temporary folder) is cleaned up. A
/// second signal ends the program at once. Does nothing where there are no such signals.
void quitOnTerminationSignals();
