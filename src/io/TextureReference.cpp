/*
 * Converts between texture files and the "[local]" references a configuration holds, and decides
 * which names and locations count as textures. textureReference and textureFilePath undo each
 * other, up to separators; staysInTexturesFolder checks a path both by its text and through
 * resolvesInside before it is read.
 */
#include "TextureReference.h"

#include "ResolvedPath.h"

#include <QDir>

namespace {
const QString localPrefix = QStringLiteral("[local]");
} // namespace

bool hasTextureFileName(const QString &path)
{
    // Only the last letters are compared, so "jpeg" needs its own entry: "jpg" is not its ending.
    for (const char16_t *ending : {u"jpg", u"bmp", u"gif", u"png", u"jpeg"}) {
        if (path.endsWith(QString::fromUtf16(ending), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString textureReference(const QString &path, const QString &texturesRoot)
{
    QString relative = path;
    // With root "C:/q/" and path "C:/q/a/b.png", this leaves "a/b.png", which becomes
    // "[local]a\b.png".
    relative.remove(texturesRoot, Qt::CaseSensitive);
    return localPrefix + QString(relative).replace(u'/', u'\\');
}

QString textureFilePath(const QString &typed, const QString &texturesRoot)
{
    QString relative = typed;
    relative.remove(localPrefix, Qt::CaseSensitive);
    if (QDir::separator() == u'/')
        relative.replace(u'\\', u'/');
    return texturesRoot + relative;
}

QString textureFileName(const QString &path)
{
    // With no "\" the index is -1, and the whole path is returned.
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

bool staysInTexturesFolder(const QString &filePath, const QString &texturesRoot)
{
    // The final "/" keeps the root "/tex" from accepting "/textures/a.png".
    QString root = QDir::cleanPath(QDir::fromNativeSeparators(texturesRoot));
    if (!root.endsWith(u'/'))
        root += u'/';
    // The folder itself counts as inside: an empty reference names it.
    return (QDir::cleanPath(QDir::fromNativeSeparators(filePath)) + u'/').startsWith(root)
           && resolvesInside(filePath, texturesRoot);
}
