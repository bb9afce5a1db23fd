#pragma once

#include "document/RunServices.h"
#include "io/TextureFile.h"

#include <QString>
#include <optional>

class QLineEdit;

/// A texture file a path box names, decoded once for all who need it.
struct TypedTexture
{
    QString file;
    Texture texture;
};

/// What the activity log says when a texture from outside the textures folder is refused.
QString outsideTexturesRefusal(const QString &texturesRoot);

/// The texture a path box names after the user changed it, or nothing: when the text is
/// the one remembered at focus-in, or when no such file exists or it cannot be read as a
/// picture, or when it lies outside the textures folder, in which case the reason is
/// logged and the remembered text put back.
std::optional<TypedTexture> changedTexture(const QString &texturesRoot, const LogFunction &log, QLineEdit *edit,
                                           const QString &remembered);
