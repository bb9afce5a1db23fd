#pragma once

#include <QString>

/// The file types a texture may have, judged by the name's ending in any letter case
/// ("jpg", "jpeg", "bmp", "gif", "png"; "START.PNG" passes).
bool hasTextureFileName(const QString &path);

/// "[local]" + the path with every occurrence of the textures root removed, with "\" as
/// separator on every system so that the written configuration is the same everywhere.
QString textureReference(const QString &path, const QString &texturesRoot);

/// A texture's file name: the path or reference after its last "\".
QString textureFileName(const QString &path);

/// The file a typed reference names: the root + the text with every "[local]" removed.
QString textureFilePath(const QString &typed, const QString &texturesRoot);

/// Whether a texture file (as `textureFilePath` gives it) lies in the textures folder:
/// neither ".." nor a link on the way leads it out. Only such files are ever read, so a
/// hand-edited reference cannot show what lies elsewhere on the disk.
bool staysInTexturesFolder(const QString &filePath, const QString &texturesRoot);
