#pragma once

#include <QByteArray>
#include <QDir>
#include <QMutex>
#include <QStringList>
#include <QWaitCondition>

/// The notice pages written beside the program ("index_temp.htm", "save_temp.htm") for
/// about a second of a run. The notice thread writes them, keeps them a while and removes
/// them; the editor closes them when it ends first, which removes them at once and turns
/// every later write away, so no page outlives the editor.
class NoticeFiles
{
public:
    explicit NoticeFiles(const QString &folder);

    /// Writes a page under `name`, unless the editor has closed or the name is taken by
    /// anything but a regular file (a link, a FIFO, a folder). A failed write is not
    /// reported: nothing reads the files back.
    void write(const QString &name, const QByteArray &page);
    /// Waits this long, or until the editor closes.
    void keep(int milliseconds);
    /// Removes every page written so far.
    void remove();
    /// The editor ends: the pages go now and no further page is written.
    void close();

private:
    void removeLocked();

    const QDir m_folder;
    QMutex m_mutex;
    QWaitCondition m_closed;
    bool m_closing = false;
    QStringList m_written;
};
