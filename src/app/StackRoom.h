#pragma once

/// Qt paints the Canvas's element widgets recursively, one call deep per sibling: tens of
/// thousands of components overflow the 8 MiB a main thread gets by default. Raises this
/// process's stack limit to 256 MiB (or the most the system allows), which the main
/// thread's stack grows into as it needs. Call before the first widget is painted.
void makeRoomForDeepPainting();

/// The stack the main thread may grow to now, in bytes; 0 when the system does not say.
unsigned long long mainThreadStackRoom();
