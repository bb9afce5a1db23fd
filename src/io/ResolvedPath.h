#pragma once

#include <QString>

/// The absolute path with every link on the way resolved, "/" between folders. For a
/// path that does not exist (yet), its deepest existing folder is resolved and the rest
/// appended. Empty when a link on the way leads nowhere.
QString resolvedPath(const QString &path);

/// Whether `path`, once its links are resolved, is `folder` or lies below it (with the
/// folder's own links resolved too). A hand-made set or textures folder may hold links;
/// what is read or written through one must not leave the folder it was found in.
bool resolvesInside(const QString &path, const QString &folder);

/// A folder with its links resolved once, for telling of many paths whether they resolve
/// inside it, as `resolvesInside` does.
class ResolvedFolder
{
public:
    explicit ResolvedFolder(const QString &folder);
    bool holds(const QString &path) const;

private:
    /// Ends in "/"; empty when the folder's links lead nowhere.
    QString m_root;
};
