#include "NoticeFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

NoticeFiles::NoticeFiles(const QString &folder) : m_folder(folder) {}

void NoticeFiles::write(const QString &name, const QByteArray &page)
{
    const QMutexLocker lock(&m_mutex);
    if (m_closing)
        return;
    const QString path = QDir::toNativeSeparators(m_folder.filePath(name));
    // Only a regular file of our own is written over: opening a FIFO waits for a reader
    // (with the lock held, so the editor could not end), and a link would carry the page
    // into whatever file it names.
    const QFileInfo taken(path);
    if (taken.isSymLink() || (taken.exists() && !taken.isFile()))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    m_written << path;
    file.write(page);
}

void NoticeFiles::keep(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    QMutexLocker lock(&m_mutex);
    while (!m_closing && !deadline.hasExpired())
        m_closed.wait(&m_mutex, deadline);
}

void NoticeFiles::remove()
{
    const QMutexLocker lock(&m_mutex);
    removeLocked();
}

void NoticeFiles::close()
{
    const QMutexLocker lock(&m_mutex);
    m_closing = true;
    removeLocked();
    m_closed.wakeAll();
}

void NoticeFiles::removeLocked()
{
    for (const QString &path : std::as_const(m_written))
        QFile::remove(path);
    m_written.clear();
}
