/*
 * Checks a texture path typed into a line edit before it is used. Unchanged text is ignored. A
 * path that leaves the textures folder, names no file or does not decode is refused with a log
 * line, and the box is reset to the remembered text.
 */
#include "TypedTexturePath.h"

#include "io/TextureReference.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {
const QString missingFileMessage = QStringLiteral("图片文件不存在");
const QString outsideTexturesMessage =
    QStringLiteral("添加失败:图片不在您选择的贴图目录下,或不在客户端下(贴图目录:%1)");
const QString unreadableMessage = QStringLiteral("图片文件无法作为图片读取:%1");
} // namespace

QString outsideTexturesRefusal(const QString &texturesRoot)
{
    return outsideTexturesMessage.arg(texturesRoot);
}

std::optional<TypedTexture> changedTexture(const QString &texturesRoot, const LogFunction &log, QLineEdit *edit,
                                           const QString &remembered)
{
    const QString typed = edit->text();
    if (typed == remembered)
        return std::nullopt;
    // The folder check comes first, so a path outside the folder is refused even when the file
    // exists.
    const QString file = textureFilePath(typed, texturesRoot);
    if (!staysInTexturesFolder(file, texturesRoot)) {
        log(outsideTexturesRefusal(texturesRoot));
        edit->setText(remembered);
        return std::nullopt;
    }
    if (!QFileInfo::exists(file)) {
        log(missingFileMessage);
        edit->setText(remembered);
        return std::nullopt;
    }
    const Texture texture = readTexture(file);
    if (!isReadable(texture)) {
        log(unreadableMessage.arg(QFileInfo(file).fileName()));
        edit->setText(remembered);
        return std::nullopt;
    }
    return TypedTexture{file, texture};
}
