#pragma once

#include <QString>
#include <QStringList>

/// The ActivityLog's text with `message` put on top: ">> " + message + CR LF per line,
/// newest first. Past 68 line breaks the text is cut just after the CR of its last
/// CR LF, so the log holds the 70 newest messages (a message's own CR LFs count too).
QString withLoggedMessage(const QString &logText, const QString &message);

/// The same scheme for any log: `entry` + CR LF on top, and past `maxLineBreaks`
/// line breaks the text cut just after the CR of its last CR LF.
QString withLogEntry(const QString &logText, const QString &entry, int maxLineBreaks);

/// A log's text with the number of its CR LFs, so that putting entries on top need not
/// count them anew: a save reports several lines for each of thousands of elements.
struct CountedLogText
{
    QString text;
    qsizetype lineBreaks = 0;
};

/// `withLogEntry` for each entry in turn, oldest first, in one pass: a save reports
/// thousands of lines between two showings of its log.
CountedLogText withLogEntries(const CountedLogText &log, const QStringList &entries, int maxLineBreaks);

/// The log text as an edit box shows it: one line per line break, no stray CR.
QString activityLogDisplayText(const QString &logText);
