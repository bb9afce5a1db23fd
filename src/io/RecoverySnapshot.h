#pragma once

#include "document/DocumentState.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

/// The whole document at one moment, kept so that a run that is killed can be brought
/// back at the next start, with the textures folder it was edited with.
struct RecoverySnapshot
{
    DocumentState state;
    QString texturesRoot;
    QDateTime written;
    /// The save bookkeeping that no undo touches, so that a restored document saves over
    /// its set as the killed run would have; empty in snapshots of earlier versions.
    UnreadReferences unread{};
    KeptFiles kept{};
};

/// The largest snapshot file written or read. The format would allow 4 GiB per block (a
/// payload behind a 32-bit length), but a menu's document is far smaller: its pictures are
/// decoded at most 2048 × 2048, 16 MiB each before compression, and a menu shows a few
/// dozen distinct ones. A file beyond this is no snapshot worth holding in memory. The
/// kept files of an opened set count too; a snapshot they would take beyond it is written
/// without them.
constexpr qint64 largestSnapshotBytes = qint64(1024) * 1024 * 1024;

/// Turns snapshots into the bytes of a snapshot file: a magic, a format version, then the
/// document with every distinct picture stored once, and a checksum; then the unread
/// references and the kept files, each a block with its own checksum.
class SnapshotEncoder
{
public:
    QByteArray encode(const RecoverySnapshot &snapshot);

private:
    /// Each picture's stored form, by the picture's cache key: a run writes the same
    /// textures again and again, and encodes each once.
    QHash<qint64, QByteArray> m_pictures;
    /// The kept files' block as last encoded, and what it was encoded from: they change
    /// only when a set is opened or saved, and may be large.
    KeptFiles m_keptEncoded;
    QByteArray m_keptBlock;
};

/// What reading a snapshot file gave.
struct SnapshotReading
{
    enum class Outcome {
        Read,
        /// Not a snapshot, cut short or changed: it can never be restored.
        Damaged,
        /// Written by a later version of the editor, which may still restore it.
        NewerVersion,
    };

    Outcome outcome = Outcome::Damaged;
    RecoverySnapshot snapshot;
    /// How many pictures the file stores.
    int pictureCount = 0;
};

SnapshotReading readSnapshot(const QByteArray &bytes);
