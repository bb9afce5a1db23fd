#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

FileCheck checkRegularFile(const QString &path, qint64 largestSize)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileCheck::Missing;
    // isFile() follows links and holds for regular files only.
    if (!info.isFile())
        return FileCheck::NotRegular;
    return info.size() > largestSize ? FileCheck::TooLarge : FileCheck::Regular;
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
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Refusal::Unreadable};
    // Asked for the whole bound at once, Qt would make room for all of it first: for a set
    // of many small files that is most of an open. What the file holds now is read, then
    // whatever it grew by, never past the bound and one byte.
    constexpr qint64 chunk = 64 * 1024;
    QByteArray bytes = file.read(qMin(file.size(), largestSize) + 1);
    while (bytes.size() <= largestSize && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(qMin(chunk, largestSize + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        return {{}, Refusal::Unreadable};
    if (bytes.size() > largestSize)
        return {{}, Refusal::TooLarge};
    return {std::move(bytes), Refusal::None};
}
