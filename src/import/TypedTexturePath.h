#pragma once

#include "TextureFile.h"

#include <QString>
#include <optional>

class Editor;
class QLineEdit;

/// A texture file a path box names, decoded once for all who need it.
struct TypedTexture
{
    QString file;
    Texture texture;
};

/// The texture a path box names after the user changed it, or nothing: when the text is
/// the one remembered at focus-in, or when no such file exists or it cannot be read as a
/// picture, in which case the reason is logged and the remembered text put back.
std::optional<TypedTexture> changedTexture(Editor &editor, QLineEdit *edit, const QString &remembered);
