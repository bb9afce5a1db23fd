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

QString activityLogDisplayText(const QString &logText)
{
    QString text = logText;
    text.replace(lineEnd, QStringLiteral("\n"));
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}
