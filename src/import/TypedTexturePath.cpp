#include "TypedTexturePath.h"

#include "TextureFile.h"
#include "TextureReference.h"
#include "app/Editor.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {
const QString missingFileMessage = QStringLiteral("图片文件不存在");
const QString unreadableMessage = QStringLiteral("图片文件无法作为图片读取:%1");
} // namespace

QString changedTextureFile(Editor &editor, QLineEdit *edit, const QString &remembered)
{
    const QString typed = edit->text();
    if (typed == remembered)
        return {};
    const QString file = textureFilePath(typed, editor.texturesRoot());
    if (!QFileInfo::exists(file)) {
        editor.logActivity(missingFileMessage);
        edit->setText(remembered);
        return {};
    }
    if (!isReadable(readTexture(file))) {
        editor.logActivity(unreadableMessage.arg(QFileInfo(file).fileName()));
        edit->setText(remembered);
        return {};
    }
    return file;
}
