/*
 * Turns a recovery snapshot into file bytes and back: a header of magic and format version, then
 * the document payload, the unread references and the kept files, each in a checked block.
 * SnapshotEncoder::encode numbers the distinct pictures through PictureTable, writes each encoded
 * picture once, and writes the components with an index into that list. Its picture cache and
 * kept-files block last from one call to the next. readSnapshot checks the header and reads the
 * blocks, then readPayload rebuilds the DocumentState in the order encode wrote it. consistent
 * then rejects states the composition could not hold, and any failure leaves the reading Damaged
 * and empty.
 */
#include "RecoverySnapshot.h"

#include "SnapshotBookkeeping.h"

#include <QDataStream>
#include <QIODevice>
#include <QSet>
#include <cstring>
#include <optional>

namespace {

constexpr quint32 magic = 0x54524E52; // "TRNR"
// 2 added, at the end, the selection's members, then the elements' lock and hide and the
// background's lock. 3 added, after the document's block, the unread references' and the
// kept files' blocks.
constexpr quint16 formatVersion = 3;
// Bits of the one flag byte written per element: locked and hidden together give 1 | 2 = 3.
constexpr quint8 lockedBit = 1;
constexpr quint8 hiddenBit = 2;
// Pinned so that the bytes of the document read alike whichever Qt version runs the editor.
constexpr QDataStream::Version streamVersion = snapshotStreamVersion;
// Stands for a null picture, outside every valid index of the picture list.
constexpr qint32 noPicture = -1;
// Pictures are written every second: the quickest compression is worth most.
constexpr int compressionLevel = 1;

// Bytes of pixel data in one line, rounded up to whole bytes: 3 pixels at depth 1 give (3 + 7) / 8
// = 1, and 10 pixels at depth 24 give 30.
qsizetype lineBytes(int width, int depth)
{
    return (qsizetype(width) * depth + 7) / 8;
}

/// The picture's format, size, colours and pixels; exact, so that a restored component
/// compares equal to the one it was taken from.
QByteArray encodedPicture(const QImage &image)
{
    // Only the pixel bytes of each line are kept, not the padding QImage adds to align its lines:
    // a 3-pixel line at depth 8 stores 3 bytes where the scan line holds 4.
    const qsizetype perLine = lineBytes(image.width(), image.depth());
    QByteArray bits;
    bits.reserve(perLine * image.height());
    for (int y = 0; y < image.height(); ++y)
        bits.append(reinterpret_cast<const char *>(image.constScanLine(y)), perLine);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    // The colour table goes with the pixels so that indexed formats get their colours back; it is
    // empty for formats without one.
    out << qint32(image.format()) << qint32(image.width()) << qint32(image.height()) << image.colorTable()
        << qCompress(bits, compressionLevel);
    return bytes;
}

std::optional<QImage> decodedPicture(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(streamVersion);
    qint32 format = 0;
    qint32 width = 0;
    qint32 height = 0;
    QList<QRgb> colours;
    QByteArray packed;
    in >> format >> width >> height >> colours >> packed;
    // A cut-short header, trailing bytes, or a format or size outside what QImage takes ends the
    // decoding before any image is allocated.
    if (in.status() != QDataStream::Ok || !in.atEnd() || format <= QImage::Format_Invalid
        || format >= QImage::NImageFormats || width <= 0 || height <= 0)
        return std::nullopt;
    QImage image(width, height, QImage::Format(format));
    // Null here means QImage could not make an image of that size and format.
    if (image.isNull())
        return std::nullopt;
    const qsizetype perLine = lineBytes(width, image.depth());
    const QByteArray bits = qUncompress(packed);
    // qUncompress gives an empty array for damaged input, so corrupt pixels fail this size check
    // too: a 3 × 2 picture at depth 32 must give exactly 24 bytes.
    if (bits.size() != perLine * height)
        return std::nullopt;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bits.constData() + y * perLine, size_t(perLine));
    image.setColorTable(colours);
    return image;
}

/// Numbers the distinct pictures of one snapshot in the order they are met.
class PictureTable
{
public:
    explicit PictureTable(QHash<qint64, QByteArray> &cache) : m_cache(cache) {}

    // Gives the picture's index in this snapshot's list and adds it when its cache key is new. The
    // first two distinct pictures get 0 and 1, and a later use of the first gives 0 again without
    // encoding it. The encoded form comes from the encoder's cache when an earlier snapshot made
    // it.
    qint32 indexOf(const QImage &picture)
    {
        if (picture.isNull())
            return noPicture;
        const qint64 key = picture.cacheKey();
        if (const auto found = m_indices.constFind(key); found != m_indices.cend())
            return *found;
        QByteArray encoded = m_cache.value(key);
        // A missing key gives a null array, and an encoding is never null, so null means not
        // cached.
        if (encoded.isNull())
            encoded = encodedPicture(picture);
        // Recorded as used so that keepUsedOnly keeps it in the cache for the next snapshot.
        m_used.insert(key, encoded);
        m_indices.insert(key, qint32(m_encoded.size()));
        m_encoded.append(encoded);
        return m_indices.value(key);
    }

    const QList<QByteArray> &encoded() const { return m_encoded; }
    /// Keeps the encoded forms of this snapshot's pictures only: the others are gone
    /// from the document, or back in it under a new key.
    void keepUsedOnly() { m_cache = m_used; }

private:
    // The encoder's own cache, held by reference, so that what keepUsedOnly leaves outlives this
    // table.
    QHash<qint64, QByteArray> &m_cache;
    QHash<qint64, QByteArray> m_used;
    // Cache key to position in m_encoded; both grow together, so each new index is the list's size
    // when the picture is added.
    QHash<qint64, qint32> m_indices;
    QList<QByteArray> m_encoded;
};

void writeGui(QDataStream &out, const GuiValues &gui)
{
    // The same order as readGui reads: changing one without the other shifts every later field of
    // the payload.
    out << gui.path << gui.x << gui.y << gui.width << gui.height;
}

void readGui(QDataStream &in, GuiValues &gui)
{
    in >> gui.path >> gui.x >> gui.y >> gui.width >> gui.height;
}

// Only noPicture or a position among the pictures read passes, so pictureAt never reaches past the
// list.
bool validPicture(qint32 index, qsizetype count)
{
    return index == noPicture || (index >= 0 && index < count);
}

QImage pictureAt(const std::vector<QImage> &pictures, qint32 index)
{
    return index == noPicture ? QImage() : pictures.at(std::size_t(index));
}

/// Every identity once, and every component in exactly one row: what the composition's
/// mutators take for granted.
bool consistent(const DocumentState &state)
{
    QSet<quint64> identities;
    for (const ComponentRecord &record : state.components) {
        // Zero and repeated identities are refused.
        if (record.identity == 0 || identities.contains(record.identity))
            return false;
        identities.insert(record.identity);
    }
    QSet<quint64> inRows;
    // Each row entry must name a component, and none may sit in two rows; with the size check
    // below, every component is in exactly one row.
    for (const std::vector<quint64> &tab : state.rows) {
        for (quint64 identity : tab) {
            if (!identities.contains(identity) || inRows.contains(identity))
                return false;
            inRows.insert(identity);
        }
    }
    if (inRows.size() != identities.size())
        return false;
    // Texts are added only after the rows are checked, so a row naming a text is refused. A text
    // may not share its identity with a component or another text.
    for (const TextRecord &record : state.texts) {
        if (record.identity == 0 || identities.contains(record.identity))
            return false;
        identities.insert(record.identity);
    }
    return true;
}

quint8 flagBits(ElementFlags flags)
{
    // Any other bits of a read byte are ignored by flagsOf.
    return quint8((flags.locked ? lockedBit : 0) | (flags.hidden ? hiddenBit : 0));
}

ElementFlags flagsOf(quint8 bits)
{
    return {(bits & lockedBit) != 0, (bits & hiddenBit) != 0};
}

/// One byte of flags per component and per text, then the background's lock.
void writeFlags(QDataStream &out, const DocumentState &state)
{
    // No count is written: readFlags hands the bytes back by position to records already read, so
    // the component and text counts come from earlier in the payload.
    for (const ComponentRecord &record : state.components)
        out << flagBits(record.flags);
    for (const TextRecord &record : state.texts)
        out << flagBits(record.flags);
    out << state.background.locked;
}

void readFlags(QDataStream &in, DocumentState &state)
{
    quint8 bits = 0;
    for (ComponentRecord &record : state.components) {
        in >> bits;
        record.flags = flagsOf(bits);
    }
    for (TextRecord &record : state.texts) {
        in >> bits;
        record.flags = flagsOf(bits);
    }
    in >> state.background.locked;
}

template <class Count>
bool readCount(QDataStream &in, Count &count)
{
    in >> count;
    // Tells whether the count itself was read whole; a cut-short stream fails here.
    return in.status() == QDataStream::Ok;
}

bool readPayload(const QByteArray &payload, quint16 version, SnapshotReading &reading)
{
    QDataStream in(payload);
    in.setVersion(streamVersion);
    RecoverySnapshot &snapshot = reading.snapshot;
    DocumentState &state = snapshot.state;
    in >> snapshot.written >> snapshot.texturesRoot;

    // Counts are never trusted for a reservation: a loop stops at the end of the data.
    quint32 count = 0;
    if (!readCount(in, count))
        return false;
    std::vector<QImage> pictures;
    // The loop also stops when the stream fails, so a huge count in damaged data reads no further
    // than the data goes. The failure then shows at the next count or at the final check.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QByteArray encoded;
        in >> encoded;
        const std::optional<QImage> picture = decodedPicture(encoded);
        // One picture that cannot be decoded makes the whole snapshot damaged.
        if (!picture)
            return false;
        pictures.push_back(*picture);
    }
    // Set here, and reset by readSnapshot when a later step fails.
    reading.pictureCount = int(pictures.size());

    if (!readCount(in, count))
        return false;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ComponentRecord record;
        QString bag;
        qint32 picture = noPicture;
        in >> record.identity >> bag >> record.rect >> picture >> record.rowTitle;
        // Checked before pictureAt, whose at() would otherwise be handed an index past the list.
        if (!validPicture(picture, qsizetype(pictures.size())))
            return false;
        record.bag = AttributeBag(bag);
        record.picture = pictureAt(pictures, picture);
        state.components.push_back(std::move(record));
    }
    // One count per tab, for as many tabs as state.rows holds as constructed: the file does not
    // say how many tabs there are.
    for (std::vector<quint64> &tab : state.rows) {
        if (!readCount(in, count))
            return false;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            quint64 identity = 0;
            in >> identity;
            tab.push_back(identity);
        }
    }
    if (!readCount(in, count))
        return false;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        TextRecord record;
        QString bag;
        in >> record.identity >> bag >> record.caption >> record.rect;
        record.bag = AttributeBag(bag);
        state.texts.push_back(std::move(record));
    }

    BackgroundState &background = state.background;
    qint32 picture = noPicture;
    in >> background.size >> picture >> background.set;
    readGui(in, background.gui);
    qint32 elementKind = 0;
    qint32 selectionKind = 0;
    in >> elementKind >> state.selection.component >> selectionKind >> state.selection.text;
    // The first format knew a single selected element only, and no lock or hide.
    quint32 memberCount = 0;
    // A version 1 file has no member count, so it stays 0 and the selection has no members.
    if (version >= 2)
        in >> memberCount;
    for (quint32 i = 0; i < memberCount && in.status() == QDataStream::Ok; ++i) {
        qint32 memberKind = 0;
        quint64 identity = 0;
        in >> memberKind >> identity;
        // Only component and text members are accepted: Nothing or an unknown number makes the
        // snapshot damaged.
        if (memberKind != int(ElementRef::Kind::Component) && memberKind != int(ElementRef::Kind::Text))
            return false;
        state.selection.members.push_back({ElementRef::Kind(memberKind), identity});
    }
    if (version >= 2)
        readFlags(in, state);
    // One check for the whole payload: a read past the end, leftover bytes, an invalid background
    // picture or a kind outside its enum's range rejects it.
    if (in.status() != QDataStream::Ok || !in.atEnd() || !validPicture(picture, qsizetype(pictures.size()))
        || elementKind < int(ElementRef::Kind::Nothing) || elementKind > int(ElementRef::Kind::Text)
        || selectionKind < int(SelectionKind::None) || selectionKind > int(SelectionKind::Text))
        return false;
    background.picture = pictureAt(pictures, picture);
    state.selection.elementKind = ElementRef::Kind(elementKind);
    state.selection.kind = SelectionKind(selectionKind);
    // Reading succeeds only when the rebuilt state passes consistent.
    return consistent(state);
}

} // namespace

QByteArray SnapshotEncoder::encode(const RecoverySnapshot &snapshot)
{
    const DocumentState &state = snapshot.state;
    // Made per call but writing into the encoder's cache, so a texture encoded for an earlier
    // snapshot is not encoded again.
    PictureTable pictures(m_pictures);
    std::vector<qint32> componentPictures;
    componentPictures.reserve(state.components.size());
    // Indices are taken before anything is written, because the picture list must come before the
    // components that refer to it.
    for (const ComponentRecord &record : state.components)
        componentPictures.push_back(pictures.indexOf(record.picture));
    const qint32 backgroundPicture = pictures.indexOf(state.background.picture);
    // Must follow the last indexOf of this snapshot: a picture indexed afterwards would not stay
    // in the cache.
    pictures.keepUsedOnly();

    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << snapshot.written << snapshot.texturesRoot;
    out << quint32(pictures.encoded().size());
    for (const QByteArray &encoded : pictures.encoded())
        out << encoded;
    // The same order as readPayload reads: components, one count and list per tab, texts,
    // background, selection, then the version 2 fields.
    out << quint32(state.components.size());
    for (std::size_t i = 0; i < state.components.size(); ++i) {
        const ComponentRecord &record = state.components[i];
        out << record.identity << record.bag.text() << record.rect << componentPictures[i] << record.rowTitle;
    }
    for (const std::vector<quint64> &tab : state.rows) {
        out << quint32(tab.size());
        for (quint64 identity : tab)
            out << identity;
    }
    out << quint32(state.texts.size());
    for (const TextRecord &record : state.texts)
        out << record.identity << record.bag.text() << record.caption << record.rect;
    out << state.background.size << backgroundPicture << state.background.set;
    writeGui(out, state.background.gui);
    out << qint32(state.selection.elementKind) << state.selection.component << qint32(state.selection.kind)
        << state.selection.text;
    // From here on the fields are the ones version 2 added: selection members, then flags.
    out << quint32(state.selection.members.size());
    for (const SelectionState::Member &member : state.selection.members)
        out << qint32(member.kind) << member.identity;
    writeFlags(out, state);

    // The kept-files block is built again only on the first call or when the kept files differ
    // from those last encoded; otherwise the stored block is appended unchanged.
    if (m_keptBlock.isNull() || !sameKeptFiles(snapshot.kept, m_keptEncoded)) {
        m_keptBlock = checkedBlock(keptPayload(snapshot.kept));
        m_keptEncoded = snapshot.kept;
    }

    QByteArray bytes;
    {
        QDataStream file(&bytes, QIODevice::WriteOnly);
        // Written without setting a stream version: 32- and 16-bit integers are stored alike in
        // every version, which lets readSnapshot read them before it knows the format.
        file << magic << formatVersion;
    }
    bytes += checkedBlock(payload);
    bytes += checkedBlock(unreadPayload(snapshot.unread));
    bytes += m_keptBlock;
    return bytes;
}

SnapshotReading readSnapshot(const QByteArray &bytes)
{
    SnapshotReading reading;
    QDataStream file(bytes);
    quint32 foundMagic = 0;
    quint16 version = 0;
    file >> foundMagic >> version;
    // A wrong magic, a cut-short header or version 0 leaves the outcome at its default, Damaged.
    if (file.status() != QDataStream::Ok || foundMagic != magic || version == 0)
        return reading;
    // A newer file is read no further, since its layout after the header may differ anywhere.
    if (version > formatVersion) {
        reading.outcome = SnapshotReading::Outcome::NewerVersion;
        return reading;
    }
    file.setVersion(streamVersion);
    const std::optional<QByteArray> payload = readCheckedBlock(file);
    // Earlier versions kept no save bookkeeping: their documents restore without it.
    std::optional<UnreadReferences> unread = UnreadReferences();
    std::optional<KeptFiles> kept = KeptFiles();
    // Version 3 adds two blocks after the payload. A payload that fails its check skips them, and
    // the failure is reported below.
    if (payload && version >= 3) {
        const std::optional<QByteArray> unreadBlock = readCheckedBlock(file);
        const std::optional<QByteArray> keptBlock = readCheckedBlock(file);
        unread = unreadBlock ? unreadFromPayload(*unreadBlock) : std::nullopt;
        kept = keptBlock ? keptFromPayload(*keptBlock) : std::nullopt;
    }
    // Bytes after the last block count as damage too.
    if (!payload || !unread || !kept || !file.atEnd() || !readPayload(*payload, version, reading)) {
        // Clears what readPayload may have filled before it failed, so a damaged reading holds no
        // partial document.
        reading.snapshot = {};
        reading.pictureCount = 0;
        return reading;
    }
    reading.snapshot.unread = std::move(*unread);
    reading.snapshot.kept = std::move(*kept);
    reading.outcome = SnapshotReading::Outcome::Read;
    return reading;
}
