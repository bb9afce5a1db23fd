/*
 * Manages this run's recovery snapshot in a folder. write replaces the snapshot atomically, under
 * a name unique to the run, and holds a lock file beside it from the first successful lock until
 * remove. leftSnapshots returns the snapshots of other runs whose locks can be taken, newest
 * first, and hands those locks to the caller so that they stay held.
 */
#include "RecoveryFiles.h"

#include "RecoverySnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

const QString snapshotPattern = QStringLiteral("*.snapshot");
const QString lockSuffix = QStringLiteral(".lock");
const QString tooLargeError = QStringLiteral("记录超过%1 MB的上限");

std::unique_ptr<QLockFile> lockBeside(const QString &snapshot)
{
    auto lock = std::make_unique<QLockFile>(snapshot + lockSuffix);
    // A live run holds its lock for hours; only a dead owner makes it stale.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

RecoveryFiles::RecoveryFiles(QString folder)
    : m_folder(std::move(folder)),
      // The process id keeps runs of one moment apart, the random part runs whose ids repeat.
      m_name(QStringLiteral("run-%1-%2.snapshot")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
{
}

QString RecoveryFiles::path() const
{
    return QDir(m_folder).filePath(m_name);
}

bool RecoveryFiles::write(const QByteArray &bytes, QString &error)
{
    // The lock is taken at the first write; if another process holds it, this write fails and the
    // next one tries again.
    if (!m_lock) {
        if (!QDir().mkpath(m_folder)) {
            error = QDir::toNativeSeparators(m_folder);
            return false;
        }
        auto lock = lockBeside(path());
        if (!lock->tryLock(0)) {
            error = QDir::toNativeSeparators(lock->fileName());
            return false;
        }
        m_lock = std::move(lock);
    }
    // A run reads no larger snapshot back, so none is written.
    if (bytes.size() > largestSnapshotBytes) {
        // The limit is shown in whole megabytes; for example, 8388608 bytes shows as 8.
        error = tooLargeError.arg(largestSnapshotBytes / (1024 * 1024));
        return false;
    }
    QSaveFile file(path());
    // QSaveFile replaces the snapshot only on commit, so a failed write leaves the last complete
    // snapshot in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

void RecoveryFiles::remove()
{
    // The snapshot goes first, then releasing the lock removes the lock file; a later write takes
    // a new lock.
    QFile::remove(path());
    m_lock.reset();
}

std::vector<LeftSnapshot> RecoveryFiles::leftSnapshots() const
{
    std::vector<LeftSnapshot> left;
    const QFileInfoList found =
        QDir(m_folder).entryInfoList({snapshotPattern}, QDir::Files, QDir::Time);
    for (const QFileInfo &snapshot : found) {
        // This run's own snapshot is never offered.
        if (snapshot.fileName() == m_name)
            continue;
        std::unique_ptr<QLockFile> lock = lockBeside(snapshot.filePath());
        // A lock held by a live run fails to lock, and that snapshot is skipped; a taken lock is
        // kept with its snapshot.
        if (lock->tryLock(0))
            left.push_back({snapshot.filePath(), std::move(lock)});
    }
    return left;
}
