#pragma once

#include <QString>
#include <QStringList>

/// What `tarnel --check` prints and ends with.
struct SetCheckOutcome
{
    /// 0 when every set is clean, 1 when problems were found, 2 when a file could not be
    /// read at all; the worst of all files.
    int exitStatus = 0;
    /// One "file:line: description" per problem ("file: description" for the file as a
    /// whole); files are named relative to their Quillon folder, "/" between folders.
    QStringList lines;
    /// Said once, apart from the problems.
    QString notice;
};

/// Reads each GUI file of `files` with every file it lists, as an open reads them, and
/// collects what the open would skip and what the plug-in would read wrong; with a
/// `texturesRoot`, also each texture that is missing or cannot be decoded. Writes nothing.
SetCheckOutcome checkSets(const QStringList &files, const QString &texturesRoot);
