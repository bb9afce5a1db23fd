#pragma once

#include "document/ActivityLogText.h"

#include <QString>

/// The SaveLog's text with each line put on top in turn, oldest first, as " >> " + line
/// + CR LF, newest first. Past 50 line breaks the oldest entry loses its LF or goes, so
/// the log keeps the 52 newest entries.
CountedLogText withSaveLogLines(const CountedLogText &log, const QStringList &lines);
