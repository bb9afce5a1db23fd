#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// Writes a configuration file, creating the folders on its way. The old file is
/// replaced only once the new bytes are completely written, so a failed save never
/// leaves a deleted or half-written file behind. Returns false when the file could not
/// be written; the old file, if any, is then untouched. A replaced file keeps its
/// permissions; a new one gets those of any newly created file. A regular file that already
/// holds these bytes is left as it is.
bool writeConfigFile(const QString &path, const QByteArray &bytes);

/// The files of one save, each written as `writeConfigFile` writes it, except that a file
/// that replaces one is written beside it and takes its place only at `commit`: after one
/// sync has put all the new bytes on the disk, all the old files go together. Dropped
/// without a commit, it removes what it wrote beside and leaves the old files as they are.
class ConfigFileBatch
{
public:
    ConfigFileBatch() = default;
    ~ConfigFileBatch();
    ConfigFileBatch(const ConfigFileBatch &) = delete;
    ConfigFileBatch &operator=(const ConfigFileBatch &) = delete;

    /// False when the new bytes could not be written; the old file is then untouched.
    bool write(const QString &path, const QByteArray &bytes);
    /// Replaces the files written beside theirs and puts everything on the disk. Returns
    /// the paths, as given to `write`, whose old file could not be replaced.
    QStringList commit(const QString &folder);

private:
    struct Replacement
    {
        QString path;
        QByteArray target;
        QByteArray temporary;
    };

    /// Lets the replaced files go on a worker thread.
    void releaseReplaced();

    QList<Replacement> m_staged;
    /// Handles of replaced files, held so that their space is not freed inside the renames.
    QList<int> m_replaced;
};

/// The longest name, in bytes of the file system's encoding, that writing a file called
/// `fileName` puts into its folder: the file's own or that of the temporary file beside it.
qsizetype writtenFileNameBytes(const QString &fileName);

/// Puts every file written below `folder` on the disk; called once at the end of a save.
void syncConfigFiles(const QString &folder);
