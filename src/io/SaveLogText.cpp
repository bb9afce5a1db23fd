#include "SaveLogText.h"

#include "document/ActivityLogText.h"

namespace {
const QString entryPrefix = QStringLiteral(" >> ");
constexpr int maxLineBreaksKept = 50;
} // namespace

QString withSaveLogLine(const QString &logText, const QString &line)
{
    return withLogEntry(logText, entryPrefix + line, maxLineBreaksKept);
}
