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

QString ResolvedFolder::resolved(const QString &path) const
{
    QString absolute = QDir::fromNativeSeparators(path);
    if (QDir::isRelativePath(absolute))
        absolute = QDir::currentPath() + u'/' + absolute;
    const qsizetype slash = absolute.lastIndexOf(u'/');
    const QString name = absolute.mid(slash + 1);
    // A name that is not a link adds itself to its resolved folder, whether it exists or
    // not; a link, a root and the names that climb are resolved the long way.
    if (slash <= 0 || absolute.at(slash - 1) == u':' || name.isEmpty() || name == u"." || name == u".."
        || QFileInfo(absolute).isSymLink())
        return resolvedPath(path);
    const QString folder = absolute.left(slash);
    auto known = m_folders.constFind(folder);
    if (known == m_folders.cend())
        known = m_folders.insert(folder, resolvedPath(folder));
    if (known->isEmpty())
        return {};
    return known->endsWith(u'/') ? *known + name : *known + u'/' + name;
}

bool ResolvedFolder::holds(const QString &path) const
{
    if (m_root.isEmpty())
        return false;
    QString resolved = this->resolved(path);
    if (resolved.isEmpty())
        return false;
    if (!resolved.endsWith(u'/'))
        resolved += u'/';
    return resolved.startsWith(m_root, pathCase);
}
