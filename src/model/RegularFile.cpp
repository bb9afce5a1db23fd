/*
 * Checks that a path names an existing regular file no larger than a limit, and reads it only
 * after that check passes. Each refusal reason maps one to one onto the result's Refusal, so
 * callers can tell a missing, special, oversized or unreadable file apart.
 */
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
    // A file exactly largestSize bytes long is accepted.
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
    // One byte past the limit is requested, so a file that grew after the size check is refused as
    // TooLarge instead of being cut short.
    QByteArray bytes = file.read(largestSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, Refusal::Unreadable};
    if (bytes.size() > largestSize)
        return {{}, Refusal::TooLarge};
    return {std::move(bytes), Refusal::None};
}
