#pragma once

#include <QByteArray>
#include <QString>

/// What a file is, judged before it is opened: opening a FIFO for reading waits for a
/// writer for ever, and a device such as /dev/zero never ends.
enum class FileCheck {
    /// Nothing is there (a dangling link included).
    Missing,
    /// A regular file, reached directly or through links, no larger than the bound.
    Regular,
    /// A folder, FIFO, socket or device, or a link to one.
    NotRegular,
    TooLarge,
};

FileCheck checkRegularFile(const QString &path, qint64 largestSize);

/// The bytes of a regular file, or why there are none.
struct RegularFileBytes
{
    enum class Refusal { None, Missing, NotRegular, TooLarge, Unreadable };

    QByteArray bytes;
    Refusal refusal = Refusal::None;

    bool read() const { return refusal == Refusal::None; }
};

/// Reads a file that is a regular file of at most `largestSize` bytes; anything else is
/// refused without being opened. A file that grows past the bound while it is read is
/// refused too: no more than the bound and one byte is ever read.
RegularFileBytes readRegularFile(const QString &path, qint64 largestSize);
