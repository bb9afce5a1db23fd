/*
 * Puts " >> " before each save log line and hands the entries to withLogEntries, which keeps the
 * log within 50 line breaks.
 */
#include "SaveLogText.h"

#include "document/ActivityLogText.h"

namespace {
const QString entryPrefix = QStringLiteral(" >> ");
constexpr int maxLineBreaksKept = 50;
} // namespace

CountedLogText withSaveLogLines(const CountedLogText &log, const QStringList &lines)
{
    QStringList entries;
    entries.reserve(lines.size());
    for (const QString &line : lines)
        entries << entryPrefix + line;
    return withLogEntries(log, entries, maxLineBreaksKept);
}
