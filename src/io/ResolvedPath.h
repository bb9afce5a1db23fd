#pragma once

#include <QHash>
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
/// inside it, as `resolvesInside` does. The folders of the paths asked about are resolved
/// once each too: a set of thousands of files lies in a handful of folders, and resolving
/// every file's whole path costs a system call per folder on the way.
class ResolvedFolder
{
public:
    explicit ResolvedFolder(const QString &folder);
    bool holds(const QString &path) const;

private:
    QString resolved(const QString &path) const;

    /// Ends in "/"; empty when the folder's links lead nowhere.
    QString m_root;
    /// Each folder asked about, as written, by its resolved path.
    mutable QHash<QString, QString> m_folders;
};
