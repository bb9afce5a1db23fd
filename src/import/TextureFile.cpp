#include "TextureFile.h"

#include <QFileInfo>
#include <QImageReader>

Texture readTexture(const QString &filePath)
{
    // Never opened: a FIFO with a picture's name would block the read until written to.
    if (!QFileInfo(filePath).isFile())
        return {};
    QImageReader reader(filePath);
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
