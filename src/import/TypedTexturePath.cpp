#include "TypedTexturePath.h"

#include "TextureReference.h"
#include "app/Editor.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {
const QString missingFileMessage = QStringLiteral("图片文件不存在");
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
    return file;
}
