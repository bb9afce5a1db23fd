/*
 * Serialises a snapshot's save bookkeeping, meaning the unread references and the kept files,
 * through QDataStream at one fixed version. Each block is a length-prefixed payload followed by
 * its qChecksum. The payload builders and the FromPayload readers handle fields in the same order,
 * and a reader rejects any payload that fails partway or leaves bytes unread. The setLists order
 * and the field order must stay the same on both sides.
 */
#include "SnapshotBookkeeping.h"

#include <QIODevice>

namespace {

// Both the writer and the reader walk the lists in this order, so the counts in a payload fall to
// the right list.
constexpr SetList setLists[] = {SetList::Buttons, SetList::Images, SetList::Texts};

QDataStream &withVersion(QDataStream &stream)
{
    stream.setVersion(snapshotStreamVersion);
    return stream;
}

// Bytes left over after a successful read mean the payload does not match this layout, so it is
// refused.
bool readToEnd(const QDataStream &in)
{
    return in.status() == QDataStream::Ok && in.atEnd();
}

/// Copies share their data: the files the composition still holds compare at once.
template <class Text>
bool sameText(const Text &a, const Text &b)
{
    // Comparing the pointers first settles shared copies without reading the bytes; otherwise the
    // contents are compared.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

QByteArray checkedBlock(const QByteArray &payload)
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    // QDataStream writes the payload's length, then its bytes, then the 16-bit checksum.
    withVersion(out) << payload << qChecksum(payload);
    return block;
}

std::optional<QByteArray> readCheckedBlock(QDataStream &in)
{
    QByteArray payload;
    quint16 checksum = 0;
    in >> payload >> checksum;
    // A block cut short leaves the stream's status not Ok, so it is refused just as a wrong
    // checksum is.
    if (in.status() != QDataStream::Ok || checksum != qChecksum(payload))
        return std::nullopt;
    return payload;
}

QByteArray unreadPayload(const UnreadReferences &unread)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    withVersion(out) << unread.guiFile;
    for (SetList which : setLists) {
        out << quint32(unread.list(which).size());
        for (const UnreadReferences::Entry &entry : unread.list(which))
            out << entry.identity << entry.reference;
    }
    out << quint32(unread.hoverFiles.size());
    // The order of hash iteration does not matter, since the reader inserts by key.
    for (auto hover = unread.hoverFiles.cbegin(); hover != unread.hoverFiles.cend(); ++hover)
        out << hover.key() << hover->holder << hover->reference;
    return payload;
}

std::optional<UnreadReferences> unreadFromPayload(const QByteArray &payload)
{
    QDataStream in(payload);
    UnreadReferences unread;
    withVersion(in) >> unread.guiFile;
    // Counts are never trusted for a reservation: a loop stops at the end of the data.
    quint32 count = 0;
    for (SetList which : setLists) {
        in >> count;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            UnreadReferences::Entry entry;
            in >> entry.identity >> entry.reference;
            // An entry is appended even when its read failed; readToEnd then refuses the whole
            // payload.
            unread.list(which).append(entry);
        }
    }
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint64 identity = 0;
        UnreadReferences::HoverFile hover;
        in >> identity >> hover.holder >> hover.reference;
        unread.hoverFiles.insert(identity, hover);
    }
    // Any failure discards everything that was read, so a partial result is never returned.
    if (!readToEnd(in))
        return std::nullopt;
    return unread;
}

QByteArray keptPayload(const KeptFiles &kept)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    withVersion(out) << quint32(kept.files.size());
    for (auto file = kept.files.cbegin(); file != kept.files.cend(); ++file)
        out << file.key() << file->bytes << file->gbk << file->rendered;
    return payload;
}

std::optional<KeptFiles> keptFromPayload(const QByteArray &payload)
{
    QDataStream in(payload);
    quint32 count = 0;
    withVersion(in) >> count;
    KeptFiles kept;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString path;
        KeptFiles::File file;
        in >> path >> file.bytes >> file.gbk >> file.rendered;
        // A kept file without a path could not be looked up again, so the whole payload is
        // refused.
        if (path.isEmpty())
            return std::nullopt;
        kept.files.insert(path, file);
    }
    if (!readToEnd(in))
        return std::nullopt;
    return kept;
}

bool sameKeptFiles(const KeptFiles &a, const KeptFiles &b)
{
    // Equal sizes, with each key of a found in b, rule out any extra file in b.
    if (a.files.size() != b.files.size())
        return false;
    for (auto file = a.files.cbegin(); file != a.files.cend(); ++file) {
        const auto other = b.files.constFind(file.key());
        if (other == b.files.cend() || other->gbk != file->gbk || !sameText(other->bytes, file->bytes)
            || !sameText(other->rendered, file->rendered))
            return false;
    }
    return true;
}
