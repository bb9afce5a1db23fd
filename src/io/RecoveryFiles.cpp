#include "RecoveryFiles.h"

#include "FileOwner.h"
#include "RecoverySnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

const QString snapshotPattern = QStringLiteral("*.snapshot");
const QString lockSuffix = QStringLiteral(".lock");
const QString notAFolderReason = QStringLiteral("%1 不是文件夹");
const QString cannotCreateReason = QStringLiteral("无法创建文件夹 %1");
const QString noPermissionReason = QStringLiteral("没有写入 %1 的权限");
const QString diskFullReason = QStringLiteral("%1 所在的磁盘空间不足");
const QString otherReason = QStringLiteral("%1（%2）");

// Snapshots hold the user's whole menu: no other user of the machine may read them.
constexpr QFile::Permissions ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
// What Qt reports for the user running, beside the owner's own.
constexpr QFile::Permissions userFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
// Room beyond the snapshot itself that a file system needs to take it.
constexpr qint64 spareBytes = 64 * 1024;
const QString tooLargeError = QStringLiteral("记录超过%1 MB的上限");

std::unique_ptr<QLockFile> lockBeside(const QString &snapshot)
{
    auto lock = std::make_unique<QLockFile>(snapshot + lockSuffix);
    // A live run holds its lock for hours; only a dead owner makes it stale.
    lock->setStaleLockTime(0);
    return lock;
}

/// Makes the folder, readable by its owner only; one made open to all by an earlier
/// version is closed.
bool makePrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        const QFile::Permissions now = info.permissions();
        const bool openToOthers = (now & ~(ownerOnlyFolder | userFlags)).toInt() != 0;
        if (openToOthers && isOwnedByThisUser(info))
            QFile::setPermissions(path, now & ownerOnlyFolder);
        return true;
    }
    QDir parent = info.absoluteDir();
    return parent.mkpath(QStringLiteral(".")) && parent.mkdir(info.fileName(), ownerOnlyFolder);
}

/// Why a file could not be written into `folder`, as the user can act on it: the reason
/// is looked for in the folder and its disk, whichever step failed; `systemText` is the
/// system's word when none of these explains it.
QString failureReason(const QString &folder, qint64 needed, const QString &systemText)
{
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (info.exists() && !info.isDir())
        return notAFolderReason.arg(shown);
    if (!info.exists()) {
        // The folder could not be made: in the nearest folder above that exists.
        QFileInfo parent(info.absolutePath());
        while (!parent.exists() && parent.absolutePath() != parent.absoluteFilePath())
            parent = QFileInfo(parent.absolutePath());
        return parent.isDir() && !parent.isWritable()
                   ? noPermissionReason.arg(QDir::toNativeSeparators(parent.absoluteFilePath()))
                   : cannotCreateReason.arg(shown);
    }
    if (!info.isWritable())
        return noPermissionReason.arg(shown);
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < needed + spareBytes)
        return diskFullReason.arg(shown);
    return systemText.isEmpty() ? shown : otherReason.arg(shown, systemText);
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
    if (!m_lock) {
        auto lock = lockBeside(path());
        if (!makePrivateFolder(m_folder) || !lock->tryLock(0)) {
            error = failureReason(m_folder, bytes.size(), QString());
            return false;
        }
        m_lock = std::move(lock);
    }
    // A run reads no larger snapshot back, so none is written.
    if (bytes.size() > largestSnapshotBytes) {
        error = tooLargeError.arg(largestSnapshotBytes / (1024 * 1024));
        return false;
    }
    QSaveFile file(path());
    // The bytes go to a file beside the snapshot first: it is closed to others before
    // anything is written into it, and the snapshot it becomes keeps that.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(ownerOnlyFile)
                         && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        error = failureReason(m_folder, bytes.size(), file.errorString());
        return false;
    }
    return true;
}

void RecoveryFiles::remove()
{
    QFile::remove(path());
    m_lock.reset();
}

std::vector<LeftSnapshot> RecoveryFiles::leftSnapshots() const
{
    std::vector<LeftSnapshot> left;
    const QFileInfoList found =
        QDir(m_folder).entryInfoList({snapshotPattern}, QDir::Files, QDir::Time);
    for (const QFileInfo &snapshot : found) {
        // Another user's work is not this user's to restore, however readable.
        if (snapshot.fileName() == m_name || !isOwnedByThisUser(snapshot))
            continue;
        std::unique_ptr<QLockFile> lock = lockBeside(snapshot.filePath());
        if (lock->tryLock(0))
            left.push_back({snapshot.filePath(), std::move(lock)});
    }
    return left;
}
