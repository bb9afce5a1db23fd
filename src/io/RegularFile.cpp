#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

FileCheck checkRegularFile(const QString &path, qint64 largestSize)
{
#ifdef Q_OS_UNIX
    // One system call where QFileInfo makes two: a save asks this of every file it
    // writes over, an open of every file it reads. Links are followed; one that leads
    // nowhere, like anything that cannot be looked at, is missing.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileCheck::Missing;
    if (!S_ISREG(status.st_mode))
        return FileCheck::NotRegular;
    return status.st_size > largestSize ? FileCheck::TooLarge : FileCheck::Regular;
#else
    const QFileInfo info(path);
    // isFile() follows links and holds for regular files only; asked first, it spares
    // the common case a second look at the file.
    if (!info.isFile())
        return info.exists() ? FileCheck::NotRegular : FileCheck::Missing;
    return info.size() > largestSize ? FileCheck::TooLarge : FileCheck::Regular;
#endif
}

RegularFileBytes readRegularFile(const QString &path, qint64 largestSize)
{
    using Refusal = RegularFileBytes::Refusal;
    switch (checkRegularFile(path, largestSize)) {
    case FileCheck::Missing:
        return {{}, Refusal::Missing};
    case FileCheck::NotRegular:
        return {{}, Refusal::NotRegular};
    case FileCheck::TooLarge:
        return {{}, Refusal::TooLarge};
    case FileCheck::Regular:
        break;
    }
    QFile file(path);
    // Read straight into the bytes kept: a buffer of its own for each of a set's many
    // small files costs more than the reading.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {{}, Refusal::Unreadable};
    // Asked for the whole bound at once, Qt would make room for all of it first: for a set
    // of many small files that is most of an open. What the file holds now is read, then
    // whatever it grew by, never past the bound and one byte.
    constexpr qint64 chunk = 64 * 1024;
    qint64 asked = qMin(file.size(), largestSize) + 1;
    QByteArray bytes = file.read(asked);
    // Qt reads until it has what was asked or meets the end: less than asked is the end.
    bool full = bytes.size() == asked;
    while (full && bytes.size() <= largestSize && file.error() == QFileDevice::NoError) {
        asked = qMin(chunk, largestSize + 1 - bytes.size());
        const QByteArray more = file.read(asked);
        bytes += more;
        full = more.size() == asked;
    }
    if (file.error() != QFileDevice::NoError)
        return {{}, Refusal::Unreadable};
    if (bytes.size() > largestSize)
        return {{}, Refusal::TooLarge};
    return {std::move(bytes), Refusal::None};
}
