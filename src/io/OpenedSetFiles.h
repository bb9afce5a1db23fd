#pragma once

#include "SavedSetReader.h"
#include "document/KeptFiles.h"

#include <QHash>
#include <QString>

class Composition;

/// The key a kept file goes by: its absolute path, cleaned, "/" between folders.
QString keptFileKey(const QString &path);

/// The opened set's files as the composition took them in, each with the text the writer
/// would write there from what was read: what a save over the set compares with to find
/// the values that changed. `buttonIds` gives the id each button's file had, by the
/// identity of its record; `guiRelative` names the GUI file as the reports do.
KeptFiles keptFilesOf(const Composition &composition, const QString &quillonFolder, const QString &guiRelative,
                      const QHash<QString, SavedSet::ReadFile> &files, const QHash<quint64, QString> &buttonIds);
