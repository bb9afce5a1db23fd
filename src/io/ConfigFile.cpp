#include "ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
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

// NewOnly only ever creates: it neither opens a file that is already there nor follows
// a link planted under the name.
bool openTemporary(const QString &folder, QFile &file)
{
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        file.setFileName(folder + u'/' + randomTemporaryName());
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        const QFileInfo taken(file.fileName());
        if (!taken.exists() && !taken.isSymLink())
            return false; // no clash of names: the folder takes no new file
    }
    return false;
}

// A replaced file keeps who may read and write it. A new one keeps what its creation
// gave it, as any new file: 0666 less the umask.
bool keepPermissions(const QByteArray &target, int handle)
{
    struct stat old;
    if (::lstat(target.constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return true;
    return ::fchmod(handle, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
}
#endif

/// A regular file, not reached through a link, that holds these very bytes.
bool holdsAlready(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() != bytes.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

} // namespace

bool writeConfigFile(const QString &path, const QByteArray &bytes)
{
    // Left as it is, a file keeps its time and its links, and the file system is spared
    // the flush a replaced file costs it: most files of a save over a set did not change.
    if (holdsAlready(path, bytes))
        return true;
    const QString folder = QFileInfo(path).absolutePath();
    // A folder that cannot be made shows as the failed open below.
    QDir().mkpath(folder);
#ifdef Q_OS_UNIX
    // The new bytes go beside the file and are renamed over it, which replaces it in one
    // step. Unlike QSaveFile this does not sync every file to the disk: a save writes one
    // file per element, and the writer syncs once when all are written.
    QFile file;
    if (!openTemporary(folder, file))
        return false;
    const QByteArray target = QFile::encodeName(path);
    const bool written =
        keepPermissions(target, file.handle()) && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(file.fileName()).constData(), target.constData()) != 0) {
        QFile::remove(file.fileName());
        return false;
    }
    return true;
#else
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
