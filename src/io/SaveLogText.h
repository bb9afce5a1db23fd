#pragma once

#include "document/ActivityLogText.h"

#include <QString>

/// The SaveLog's text with `line` put on top as " >> " + line + CR LF, newest first.
/// Past 50 line breaks the oldest entry loses its LF or goes, so the log keeps the 52
/// newest entries.
CountedLogText withSaveLogLine(const CountedLogText &log, const QString &line);
/// `withSaveLogLine` for each line in turn, oldest first.
CountedLogText withSaveLogLines(const CountedLogText &log, const QStringList &lines);
