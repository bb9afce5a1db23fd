#pragma once

#include "TexturesRootFinder.h"

class IniFile;

/// The save's pause before each component as the user's settings file sets it
/// (`[save] pause_ms`, a whole number of milliseconds from 0 to 1000), or
/// `defaultMilliseconds` when the key is missing. Any other value is told to `log` and
/// the default is used.
int savePauseFromSettings(const IniFile &userSettings, int defaultMilliseconds, const LogFunction &log);
