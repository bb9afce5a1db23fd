/*
 * Moves elements between windows through the clipboard. copiedElementsOf takes a composition's
 * existing components and texts, with places measured from the background's corner.
 * encodeCopiedElements turns them into bytes under the private MIME type. decodeCopiedElements
 * checks every count, size and picture on the way back and returns nothing at the first flaw.
 * mimeDataOf and copiedElementsIn wrap those two for QMimeData, and pasteOffset picks where a
 * paste lands so that it does not sit exactly over what is already there.
 */
#include "CopiedElements.h"

#include "document/SaveReferenceKeys.h"

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <QMimeData>
#include <algorithm>
#include <array>
#include <set>

namespace {

// Both mimeDataOf and copiedElementsIn key on this type, so data under any other format is never
// decoded.
const QString mimeType = QStringLiteral("application/x-tarnel-elements");
constexpr quint32 magic = 0x54454c53; // "TELS"
constexpr quint32 version = 1;
// Far beyond any menu, small enough that a forged count cannot exhaust memory.
constexpr quint32 mostElements = 1'000'000;
constexpr quint32 mostPictures = 100'000;
// Bounds every decoded side, for pictures and element sizes alike; a side of 0 passes, a negative
// one does not.
constexpr int largestSide = 16384;
constexpr int pasteStep = 8; // 4 units

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Accepts sizes from 0×0 up to largestSide on each axis, so a decoded width of 20000 or a height
// of -1 fails the decode.
bool sensibleSize(QSize size)
{
    return size.width() >= 0 && size.height() >= 0 && size.width() <= largestSide && size.height() <= largestSide;
}

using Box = std::array<int, 4>;

Box boxOf(QPoint place, QSize size)
{
    return {place.x(), place.y(), size.width(), size.height()};
}

/// The boxes of one kind that lie already, from the background's corner.
std::set<Box> boxesOf(const std::vector<QRect> &rects, QPoint corner)
{
    std::set<Box> boxes;
    for (const QRect &rect : rects)
        boxes.insert(boxOf(rect.topLeft() - corner, rect.size()));
    return boxes;
}

} // namespace

QString copiedElementsMimeType()
{
    return mimeType;
}

CopiedElements copiedElementsOf(const Composition &composition, const std::vector<ElementRef> &elements,
                                const QString &texturesRoot)
{
    std::vector<int> components;
    std::vector<int> texts;
    for (ElementRef element : elements) {
        if (element.isComponent() && composition.hasComponent(element.index))
            components.push_back(element.index);
        else if (element.kind == ElementRef::Kind::Text && composition.hasElement(element))
            texts.push_back(element.index);
    }
    // Sorting then dropping repeats makes each index appear once, so an element listed twice is
    // copied once, and components come out in ascending index order.
    std::sort(components.begin(), components.end());
    components.erase(std::unique(components.begin(), components.end()), components.end());
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());

    // Places are stored relative to the background's top-left: a component whose rect starts at
    // (120, 80) over a background at (100, 50) is copied with place (20, 30).
    const QPoint corner = composition.backgroundRect().topLeft();
    CopiedElements copied;
    copied.texturesRoot = texturesRoot;
    for (int index : components) {
        const ComponentRecord &record = composition.component(index);
        copied.components.push_back({withoutSaveReferences(record.bag), record.rect.topLeft() - corner,
                                     record.rect.size(), record.picture, record.rowTitle});
    }
    for (int id : texts) {
        const TextRecord &record = composition.text(id);
        copied.texts.push_back({withoutSaveReferences(record.bag), record.caption, record.rect.topLeft() - corner,
                                record.rect.size()});
    }
    return copied;
}

QByteArray encodeCopiedElements(const CopiedElements &elements)
{
    // Many components share one texture: each picture is written once.
    QHash<qint64, quint32> pictureNumbers;
    std::vector<QImage> pictures;
    std::vector<quint32> componentPictures;
    for (const CopiedElements::Component &component : elements.components) {
        // Copies of one QImage share a cacheKey, so components using pictures A, A, B, A give
        // pictures [A, B] and componentPictures [0, 0, 1, 0]: two PNGs for four components.
        const auto found = pictureNumbers.constFind(component.picture.cacheKey());
        if (found != pictureNumbers.constEnd()) {
            componentPictures.push_back(*found);
            continue;
        }
        const auto number = quint32(pictures.size());
        pictureNumbers.insert(component.picture.cacheKey(), number);
        pictures.push_back(component.picture);
        componentPictures.push_back(number);
    }

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << magic << version << elements.texturesRoot;
    out << quint32(pictures.size());
    for (const QImage &picture : pictures)
        out << pngOf(picture);
    out << quint32(elements.components.size());
    for (std::size_t i = 0; i < elements.components.size(); ++i) {
        const CopiedElements::Component &component = elements.components[i];
        // Each component carries the number of its picture in the list written above, not the
        // picture itself; the decoder checks this number against the count it read back.
        out << component.bag.text() << component.place << component.size << componentPictures[i]
            << component.rowTitle;
    }
    out << quint32(elements.texts.size());
    for (const CopiedElements::Text &text : elements.texts)
        out << text.bag.text() << text.caption << text.place << text.size;
    return bytes;
}

std::optional<CopiedElements> decodeCopiedElements(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 readMagic = 0;
    quint32 readVersion = 0;
    CopiedElements elements;
    in >> readMagic >> readVersion >> elements.texturesRoot;
    // A failed read, an unknown magic or any other version gives nothing, before any count is
    // trusted.
    if (in.status() != QDataStream::Ok || readMagic != magic || readVersion != version)
        return std::nullopt;

    quint32 pictureCount = 0;
    in >> pictureCount;
    // The count is capped before the loop, and the vector grows only as pictures actually decode,
    // so a large count backed by few bytes ends on a read error.
    if (in.status() != QDataStream::Ok || pictureCount > mostPictures)
        return std::nullopt;
    std::vector<QImage> pictures;
    for (quint32 i = 0; i < pictureCount; ++i) {
        QByteArray png;
        in >> png;
        QImage picture;
        // An empty picture is a component's without a texture; anything else must decode.
        if (in.status() != QDataStream::Ok || (!png.isEmpty() && !picture.loadFromData(png, "PNG"))
            || !sensibleSize(picture.size()))
            return std::nullopt;
        pictures.push_back(picture);
    }

    quint32 componentCount = 0;
    in >> componentCount;
    if (in.status() != QDataStream::Ok || componentCount > mostElements)
        return std::nullopt;
    for (quint32 i = 0; i < componentCount; ++i) {
        QString bag;
        CopiedElements::Component component;
        quint32 picture = 0;
        in >> bag >> component.place >> component.size >> picture >> component.rowTitle;
        // The picture number must index a picture already decoded; with a pictureCount of 2, any
        // number of 2 or more rejects the whole paste.
        if (in.status() != QDataStream::Ok || picture >= pictures.size() || !sensibleSize(component.size))
            return std::nullopt;
        component.bag = AttributeBag(bag);
        component.picture = pictures[picture];
        elements.components.push_back(std::move(component));
    }

    quint32 textCount = 0;
    in >> textCount;
    if (in.status() != QDataStream::Ok || textCount > mostElements)
        return std::nullopt;
    for (quint32 i = 0; i < textCount; ++i) {
        QString bag;
        CopiedElements::Text text;
        in >> bag >> text.caption >> text.place >> text.size;
        if (in.status() != QDataStream::Ok || !sensibleSize(text.size))
            return std::nullopt;
        text.bag = AttributeBag(bag);
        elements.texts.push_back(std::move(text));
    }
    // Trailing bytes after the last text mean the encoding is not whole, so it is refused as well.
    if (!in.atEnd())
        return std::nullopt;
    return elements;
}

QMimeData *mimeDataOf(const CopiedElements &elements, const QImage &picture)
{
    // The object has no parent, so whoever receives the pointer owns it.
    auto *data = new QMimeData;
    data->setData(mimeType, encodeCopiedElements(elements));
    if (!picture.isNull())
        data->setImageData(picture);
    return data;
}

std::optional<CopiedElements> copiedElementsIn(const QMimeData *data)
{
    if (!data || !data->hasFormat(mimeType))
        return std::nullopt;
    return decodeCopiedElements(data->data(mimeType));
}

QPoint pasteOffset(const CopiedElements &elements, const Composition &composition)
{
    const QPoint corner = composition.backgroundRect().topLeft();
    std::vector<QRect> componentRects;
    for (int index = 1; index <= composition.componentCount(); ++index)
        componentRects.push_back(composition.component(index).rect);
    std::vector<QRect> textRects;
    for (int id = 1; id <= composition.textCount(); ++id)
        textRects.push_back(composition.text(id).rect);
    const auto components = boxesOf(componentRects, corner);
    const auto texts = boxesOf(textRects, corner);

    // True when any pasted element, moved by offset, would have exactly the same box as an
    // existing element of its own kind; overlaps that differ in place or size do not count.
    const auto taken = [&](QPoint offset) {
        for (const CopiedElements::Component &component : elements.components) {
            if (components.count(boxOf(component.place + offset, component.size)) > 0)
                return true;
        }
        for (const CopiedElements::Text &text : elements.texts) {
            if (texts.count(boxOf(text.place + offset, text.size)) > 0)
                return true;
        }
        return false;
    };
    // The boxes that lie are finitely many, and every step moves past some of them.
    QPoint offset;
    // Example: a pasted 64×64 component at (20, 30) over an existing one with that box is taken at
    // offset (0, 0). At (8, 8) it lies at (28, 38), and if no box like that is there, the offset
    // is (8, 8).
    while (taken(offset))
        offset += QPoint(pasteStep, pasteStep);
    return offset;
}
