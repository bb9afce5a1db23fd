#pragma once

#include <QByteArray>
#include <QString>

/// Writes a configuration file, creating the folders on its way. The old file is
/// replaced only once the new bytes are completely written, so a failed save never
/// leaves a deleted or half-written file behind. Returns false when the file could not
/// be written; the old file, if any, is then untouched. A replaced file keeps its
/// permissions; a new one gets those of any newly created file. A regular file that already
/// holds these bytes is left as it is.
bool writeConfigFile(const QString &path, const QByteArray &bytes);

/// The longest name, in bytes of the file system's encoding, that writing a file called
/// `fileName` puts into its folder: the file's own or that of the temporary file beside it.
qsizetype writtenFileNameBytes(const QString &fileName);

/// Puts every file written below `folder` on the disk; called once at the end of a save.
void syncConfigFiles(const QString &folder);
