#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

/// The files of the opened set as they were read, and those a save of this run wrote, so
/// that a save over one writes the bytes it had with only the changed values replaced.
/// Save bookkeeping like the unread references: an open sets it, a save adds to it, a
/// new document clears it, and no undo touches it.
struct KeptFiles
{
    struct File
    {
        QByteArray bytes;
        /// Read, or written, as GBK rather than UTF-8.
        bool gbk = false;
        /// The file as the configuration writer writes it from what the document held when
        /// the file was read or written: what tells the values changed since from the rest.
        QString rendered;
    };

    /// By absolute path, "/" between folders.
    QHash<QString, File> files;
};
