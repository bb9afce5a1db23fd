#pragma once

#include <QString>

/// The SaveLog's text with `line` put on top as " >> " + line + CR LF, newest first.
/// Past 50 line breaks the oldest entry loses its LF or goes, so the log keeps the 52
/// newest entries.
QString withSaveLogLine(const QString &logText, const QString &line);
