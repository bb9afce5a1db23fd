#include "ResolvedPath.h"

#include <QDir>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif

} // namespace

QString resolvedPath(const QString &path)
{
    // Not cleaned first: "link/.." is the parent of where the link leads, not this folder.
    QString existing = QDir::fromNativeSeparators(path);
    if (QDir::isRelativePath(existing))
        existing = QDir::currentPath() + u'/' + existing;
    QString rest;
    for (;;) {
        const QFileInfo info(existing);
        if (info.exists()) {
            const QString canonical = info.canonicalFilePath();
            return canonical.isEmpty() ? QString() : QDir::cleanPath(canonical + u'/' + rest);
        }
        if (info.isSymLink())
            return {};
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash < 0)
            return {};
        rest = existing.mid(slash + 1) + u'/' + rest;
        // A root keeps its separator: "/" or "C:/".
        const qsizetype kept = (slash == 0 || existing.at(slash - 1) == u':') ? slash + 1 : slash;
        if (kept == existing.size())
            return {};
        existing.truncate(kept);
    }
}

bool resolvesInside(const QString &path, const QString &folder)
{
    return ResolvedFolder(folder).holds(path);
}

ResolvedFolder::ResolvedFolder(const QString &folder) : m_root(resolvedPath(folder))
{
    if (!m_root.isEmpty() && !m_root.endsWith(u'/'))
        m_root += u'/';
}

bool ResolvedFolder::holds(const QString &path) const
{
    if (m_root.isEmpty())
        return false;
    QString resolved = resolvedPath(path);
    if (resolved.isEmpty())
        return false;
    if (!resolved.endsWith(u'/'))
        resolved += u'/';
    return resolved.startsWith(m_root, pathCase);
}
