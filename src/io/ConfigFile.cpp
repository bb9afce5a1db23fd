#include "ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Short and of one length whatever the file is called, so that every name the file
// system takes leaves room for it; not ending in ".yml", so a leftover is never taken
// for configuration.
const QString temporaryPrefix = QStringLiteral(".tarnel-");
constexpr int temporaryRandomLength = 8;
constexpr int temporaryAttempts = 16;

QString randomTemporaryName()
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    // 36^8 names fit in the 64 bits of one draw.
    quint64 bits = QRandomGenerator::system()->generate64();
    QString name = temporaryPrefix;
    for (int i = 0; i < temporaryRandomLength; ++i) {
        name += alphabet.at(qsizetype(bits % quint64(alphabet.size())));
        bits /= quint64(alphabet.size());
    }
    return name;
}

// O_EXCL only ever creates: it neither opens a file that is already there nor follows a
// link planted under the name. Raw calls: QFile adds a stat to every open, and a save
// writes one file per element.
int openTemporary(const QString &folder, QByteArray &name)
{
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        name = QFile::encodeName(folder + u'/' + randomTemporaryName());
        const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0 || errno != EEXIST)
            return handle;
    }
    return -1;
}

bool writeAll(int handle, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t step = ::write(handle, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        done += step;
    }
    return true;
}

/// Whether the regular file `target`, not reached through a link, holds these very bytes.
bool holdsAlready(const QByteArray &target, const QByteArray &bytes)
{
    const int handle = ::open(target.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat opened;
    bool same = ::fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_size == bytes.size();
    // One byte more than expected tells a file that grew since.
    QByteArray read(bytes.size() + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (same && done < read.size()) {
        const ssize_t step = ::read(handle, read.data() + done, std::size_t(read.size() - done));
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            same = false;
        if (step <= 0)
            break;
        done += step;
    }
    ::close(handle);
    return same && done == bytes.size() && std::memcmp(read.constData(), bytes.constData(), std::size_t(done)) == 0;
}
#else
/// A regular file, not reached through a link, that holds these very bytes.
bool holdsAlready(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() != bytes.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}
#endif

} // namespace

bool writeConfigFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
#ifdef Q_OS_UNIX
    const QByteArray target = QFile::encodeName(path);
    struct stat old;
    const bool replacesFile = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // Left as it is, a file keeps its time and its links, and the file system is spared
    // the flush a replaced file costs it: most files of a save over a set did not change.
    if (replacesFile && old.st_size == bytes.size() && holdsAlready(target, bytes))
        return true;
    // The new bytes go beside the file and are renamed over it, which replaces it in one
    // step. Unlike QSaveFile this does not sync every file to the disk: a save writes one
    // file per element, and the writer syncs once when all are written.
    QByteArray temporary;
    int handle = openTemporary(folder, temporary);
    if (handle < 0 && errno == ENOENT) {
        // A folder that cannot be made shows as the failed open that follows.
        QDir().mkpath(folder);
        handle = openTemporary(folder, temporary);
    }
    if (handle < 0)
        return false;
    // A replaced file keeps who may read and write it. A new one keeps what its creation
    // gave it, as any new file: 0666 less the umask.
    const bool kept = !replacesFile || ::fchmod(handle, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
    const bool written = kept && writeAll(handle, bytes);
    if (::close(handle) != 0 || !written || std::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
#else
    if (holdsAlready(path, bytes))
        return true;
    QDir().mkpath(folder);
    // QSaveFile writes to where a link leads; the file takes the link's place instead.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
#endif
}

qsizetype writtenFileNameBytes(const QString &fileName)
{
    const qsizetype own = QFile::encodeName(fileName).size();
#ifdef Q_OS_UNIX
    return qMax(own, qsizetype(temporaryPrefix.size() + temporaryRandomLength));
#else
    // QSaveFile writes beside the file under its name followed by "." and six characters.
    return own + 7;
#endif
}

void syncConfigFiles(const QString &folder)
{
#ifdef Q_OS_LINUX
    // One sync of the file system that holds the save, instead of one per file. QFile
    // refuses to open a folder, so the handle comes from the system.
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::syncfs(handle);
        ::close(handle);
    }
#else
    Q_UNUSED(folder);
#endif
}
