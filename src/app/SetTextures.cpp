#include "SetTextures.h"

#include "io/PlaceholderPicture.h"
#include "io/TextureFile.h"
#include "io/TextureReference.h"

namespace {
const QString refusedTextureMessage = QStringLiteral("贴图“%1”指向贴图目录之外，已拒绝，以占位图显示");
} // namespace

QImage SetTextures::pictureFor(const QString &reference, QSize size) const
{
    const QImage picture = pictures.value(reference);
    return picture.isNull() ? placeholderPicture(size, textureFileName(reference)) : picture;
}

std::optional<SetTextures> readSetTextures(const SavedSet &set, const QString &texturesRoot,
                                           const ReadProgress &progress)
{
    // A set shows a few textures many times: each is read once, and its elements share it.
    QStringList references{set.gui.path};
    for (const std::vector<ComponentRecord> *kind : {&set.images, &set.buttons}) {
        for (const ComponentRecord &record : *kind)
            references << bagGet(record.bag, u"url");
    }
    references.removeDuplicates();
    SetTextures textures;
    for (int i = 0; i < references.size(); ++i) {
        const QString &reference = references.at(i);
        const QString file = textureFilePath(reference, texturesRoot);
        // Shown as a placeholder, and kept as it is in the bag so a save writes it back unchanged.
        const bool inside = staysInTexturesFolder(file, texturesRoot);
        const Texture texture = inside ? readTexture(file) : Texture();
        if (!inside)
            textures.refused << refusedTextureMessage.arg(reference);
        else if (!isReadable(texture))
            textures.missing << reference;
        textures.pictures.insert(reference, isReadable(texture) ? texture.picture : QImage());
        if (progress && !progress(i + 1, int(references.size())))
            return std::nullopt;
    }
    return textures;
}
