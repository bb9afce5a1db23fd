#include "ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThreadPool>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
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

/// Whether the open regular file holds these very bytes.
bool holdsAlready(int handle, const QByteArray &bytes)
{
    struct stat opened;
    if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size != bytes.size())
        return false;
    // One byte more than expected tells a file that grew since.
    QByteArray read(bytes.size() + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < read.size()) {
        const ssize_t step = ::read(handle, read.data() + done, std::size_t(read.size() - done));
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return false;
        if (step == 0)
            break;
        done += step;
    }
    return done == bytes.size() && std::memcmp(read.constData(), bytes.constData(), std::size_t(done)) == 0;
}

void closeHandle(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

/// Whatever now stands at the name: never through a link, and never waiting, should a
/// FIFO have taken a file's place since it was looked at.
int openToRead(const QByteArray &target)
{
    return ::open(target.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

/// A file's new bytes, written beside it under a temporary name, to take its place.
struct FileBeside
{
    QByteArray target;
    /// Empty when the file holds the bytes already.
    QByteArray temporary;
    /// A regular file is there to be replaced.
    bool replaces = false;
};

std::optional<FileBeside> writeBeside(const QString &path, const QByteArray &bytes)
{
    FileBeside file{QFile::encodeName(path), {}, false};
    struct stat old;
    file.replaces = ::lstat(file.target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // Left as it is, a file keeps its time and its links, and the file system is spared
    // the flush a replaced file costs it: most files of a save over a set did not change.
    if (file.replaces && old.st_size == bytes.size()) {
        const int current = openToRead(file.target);
        const bool same = current >= 0 && holdsAlready(current, bytes);
        closeHandle(current);
        if (same)
            return file;
    }
    const QString folder = QFileInfo(path).absolutePath();
    int handle = openTemporary(folder, file.temporary);
    if (handle < 0 && errno == ENOENT) {
        // A folder that cannot be made shows as the failed open that follows.
        QDir().mkpath(folder);
        handle = openTemporary(folder, file.temporary);
    }
    if (handle < 0)
        return std::nullopt;
    // A replaced file keeps who may read and write it. A new one keeps what its creation
    // gave it, as any new file: 0666 less the umask.
    const bool kept = !file.replaces || ::fchmod(handle, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
    const bool written = kept && writeAll(handle, bytes);
    if (::close(handle) != 0 || !written) {
        ::unlink(file.temporary.constData());
        return std::nullopt;
    }
    return file;
}

/// Renames the new bytes over the file. The old file, held open when `held` is given,
/// has its space freed only once that handle is closed.
bool takePlace(const FileBeside &file, QList<int> *held)
{
    const int current = held && file.replaces ? openToRead(file.target) : -1;
    if (std::rename(file.temporary.constData(), file.target.constData()) != 0) {
        ::unlink(file.temporary.constData());
        closeHandle(current);
        return false;
    }
    if (current >= 0)
        held->append(current);
    else
        closeHandle(current);
    return true;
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
#ifdef Q_OS_UNIX
    // The new bytes go beside the file and are renamed over it, which replaces it in one
    // step. Unlike QSaveFile this does not sync the file to the disk: a save writes one
    // file per element and syncs once when all are written.
    const std::optional<FileBeside> file = writeBeside(path, bytes);
    return file && (file->temporary.isEmpty() || takePlace(*file, nullptr));
#else
    if (holdsAlready(path, bytes))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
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

ConfigFileBatch::~ConfigFileBatch()
{
#ifdef Q_OS_UNIX
    for (const Replacement &replacement : std::as_const(m_staged))
        ::unlink(replacement.temporary.constData());
#endif
    releaseReplaced();
}

bool ConfigFileBatch::write(const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    const std::optional<FileBeside> file = writeBeside(path, bytes);
    if (!file)
        return false;
    if (file->temporary.isEmpty())
        return true;
    // Nothing to lose where no file was: a new file takes its place at once.
    if (!file->replaces)
        return takePlace(*file, nullptr);
    m_staged.append({path, file->target, file->temporary});
    return true;
#else
    return writeConfigFile(path, bytes);
#endif
}

QStringList ConfigFileBatch::commit(const QString &folder)
{
    QStringList failed;
#ifdef Q_OS_UNIX
    // Every new byte on the disk before any old file goes: a failure of power while the
    // files are renamed leaves each file whole, old or new. And a file whose bytes are
    // on the disk is renamed without the flush ext4 makes for one that is not.
    if (!m_staged.isEmpty())
        syncConfigFiles(folder);
    for (const Replacement &replacement : std::exchange(m_staged, {})) {
        if (!takePlace({replacement.target, replacement.temporary, true}, &m_replaced))
            failed << replacement.path;
        // Well below the usual limit of 1024 open files a process.
        if (m_replaced.size() >= 256)
            releaseReplaced();
    }
#endif
    syncConfigFiles(folder);
    releaseReplaced();
    return failed;
}

void ConfigFileBatch::releaseReplaced()
{
#ifdef Q_OS_UNIX
    if (m_replaced.isEmpty())
        return;
    // Closing the last handle of a replaced file frees its space, which on a disk mounted
    // with "discard" waits for the disk: a worker waits instead of the window.
    QThreadPool::globalInstance()->start([handles = std::exchange(m_replaced, {})] {
        for (int handle : handles)
            closeHandle(handle);
    });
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
