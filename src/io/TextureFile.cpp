#include "TextureFile.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QImageReader>

Texture readTexture(const QString &filePath)
{
    // The reader never opens the file itself: a FIFO or device with a picture's name
    // would hold the window up for ever.
    const RegularFileBytes file = readRegularFile(filePath, largestTextureBytes);
    if (!file.read())
        return {};
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    // Told by content: a texture's name does not always say what it holds.
    QImageReader reader(&buffer);
    const QSize stored = reader.size();
    if (!reader.canRead() || !stored.isValid() || stored.isEmpty())
        return {};

    const QSize bound(largestDecodedSide, largestDecodedSide);
    const bool tooLarge = stored.width() > bound.width() || stored.height() > bound.height();
    if (tooLarge)
        reader.setScaledSize(stored.scaled(bound, Qt::KeepAspectRatio));

    Texture texture;
    texture.picture = reader.read();
    if (texture.picture.isNull() && !tooLarge)
        return {}; // a damaged file of ordinary size counts as undecodable
    texture.size = stored;
    return texture;
}
