#include "ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

bool writeConfigFile(const QString &path, const QByteArray &bytes)
{
    // A folder that cannot be made shows as the failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
#ifdef Q_OS_UNIX
    // The new bytes go beside the file and are renamed over it, which replaces it in one
    // step. Unlike QSaveFile this does not sync every file to the disk: a save writes one
    // file per element, and the writer syncs once when all are written.
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
#else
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
