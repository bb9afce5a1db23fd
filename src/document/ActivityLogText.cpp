#include "ActivityLogText.h"

namespace {
const QString lineEnd = QStringLiteral("\r\n");
constexpr int maxLineBreaksKept = 68;
} // namespace

QString withLoggedMessage(const QString &logText, const QString &message)
{
    return withLogEntry(logText, QStringLiteral(">> ") + message, maxLineBreaksKept);
}

QString withLogEntry(const QString &logText, const QString &entry, int maxLineBreaks)
{
    const QString line = entry + lineEnd;
    if (logText.count(lineEnd) <= maxLineBreaks)
        return line + logText;
    // Keeps the CR of the last pair and drops its LF and everything after it.
    return line + logText.left(logText.lastIndexOf(lineEnd) + 1);
}

CountedLogText withLogEntries(const CountedLogText &log, const QStringList &entries, int maxLineBreaks)
{
    // Each entry goes on top and each cut takes the end, so the cuts made one entry at a
    // time are the same cuts made once all entries are on top.
    qsizetype lineBreaks = log.lineBreaks;
    qsizetype cuts = 0;
    qsizetype size = log.text.size();
    for (const QString &entry : entries) {
        if (lineBreaks > maxLineBreaks) {
            ++cuts;
            --lineBreaks;
        }
        lineBreaks += entry.count(lineEnd) + 1;
        size += entry.size() + lineEnd.size();
    }
    CountedLogText result;
    result.text.reserve(size);
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        result.text += *entry;
        result.text += lineEnd;
    }
    result.text += log.text;
    for (qsizetype cut = 0; cut < cuts; ++cut)
        result.text.truncate(result.text.lastIndexOf(lineEnd) + 1);
    result.lineBreaks = lineBreaks;
    return result;
}

QString activityLogDisplayText(const QString &logText)
{
    QString text = logText;
    text.replace(lineEnd, QStringLiteral("\n"));
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}
