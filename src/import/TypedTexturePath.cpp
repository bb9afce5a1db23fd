/*
 * Checks a texture path typed into a box before it is used. changedTexture resolves the text
 * against the textures root and refuses, in order, a path leaving that folder, a missing file and
 * a file that cannot be decoded. Each refusal logs its reason and restores the remembered text.
 * outsideTexturesRefusal builds the message that drops also use.
 */
#include "TypedTexturePath.h"

#include "TextureReference.h"
#include "app/Editor.h"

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

std::optional<TypedTexture> changedTexture(Editor &editor, QLineEdit *edit, const QString &remembered)
{
    const QString typed = edit->text();
    // Text equal to the remembered one is no edit, so nothing is logged or checked.
    if (typed == remembered)
        return std::nullopt;
    const QString file = textureFilePath(typed, editor.texturesRoot());
    if (!staysInTexturesFolder(file, editor.texturesRoot())) {
        editor.logActivity(outsideTexturesRefusal(editor.texturesRoot()));
        edit->setText(remembered);
        return std::nullopt;
    }
    if (!QFileInfo::exists(file)) {
        editor.logActivity(missingFileMessage);
        edit->setText(remembered);
        return std::nullopt;
    }
    // The file is decoded here once and handed back in TypedTexture, so callers need not read it
    // again.
    const Texture texture = readTexture(file);
    if (!isReadable(texture)) {
        editor.logActivity(unreadableMessage.arg(QFileInfo(file).fileName()));
        edit->setText(remembered);
        return std::nullopt;
    }
    return TypedTexture{file, texture};
}
