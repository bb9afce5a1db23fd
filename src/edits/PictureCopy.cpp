/*
 * Copies pictures that lie outside the textures folder into a sub-folder of it. copyIn asks for
 * the sub-folder once through askSubFolder, checks and creates that folder, then hands each file
 * to placeCopy. placeCopy reads the file and either writes it under a free name or reuses an
 * identical file already there; on a clash it asks for another name through askOtherName. A
 * refusal or failure leaves the file mapped to an empty text, and each failure also writes a log
 * line.
 */
#include "PictureCopy.h"

#include "io/Prompts.h"
#include "io/RegularFile.h"
#include "io/TextureFile.h"
#include "io/TextureReference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString copyTitle = QStringLiteral("复制到贴图目录?");
const QString copyPrompt = QStringLiteral("以下图片不在贴图目录下:\n%1\n\n要复制到贴图目录(%2)中的哪个子目录?留空即贴图目录本身。");
const QString badSubFolder = QStringLiteral("子目录须在贴图目录之内:不能是绝对路径,也不能含有“..”。\n\n");
const QString clashTitle = QStringLiteral("文件已存在");
const QString clashPrompt = QStringLiteral("%1 中已有同名而内容不同的文件 %2。\n请输入复制后的新文件名:");
const QString badName = QStringLiteral("文件名须以.png、.jpg、.jpeg、.bmp或.gif结尾,且不能含有“/”或“\\”。\n\n");
const QString copiedMessage = QStringLiteral("已复制到贴图目录:%1");
const QString folderFailedMessage = QStringLiteral("复制失败:无法创建目录 %1");
const QString copyFailedMessage = QStringLiteral("复制失败:%1");

QString withSlashes(QString path)
{
    // Backslashes become slashes before cleanPath, so paths written either way compare alike.
    return QDir::cleanPath(path.replace(u'\\', u'/'));
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != QStringLiteral(".")
           && name != QStringLiteral("..") && hasTextureFileName(name);
}

/// Written only where no file is yet, so that a file appearing meanwhile is never overwritten.
bool writeNewFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // NewOnly makes the open fail when the file exists. A short write or a failed flush removes
    // the partial file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    file.remove();
    return false;
}

} // namespace

bool liesOutsideTexturesFolder(const QString &path, const QString &texturesRoot)
{
    // A path that does not even contain the root text cannot lie under it; this is only a shortcut
    // before the exact comparison.
    if (!path.contains(texturesRoot, Qt::CaseSensitive))
        return true;
    // The trailing slash on both sides keeps a sibling from matching: with the root "/a/tex", the
    // path "/a/tex2/p.png" does not start with "/a/tex/". The root itself counts as inside.
    const QString root = withSlashes(texturesRoot) + u'/';
    return !(withSlashes(path) + u'/').startsWith(root);
}

std::optional<QString> texturesSubFolder(const QString &answer)
{
    // Example: " a\b/ " is trimmed and becomes "a/b/", and cleanPath later drops the final slash.
    const QString typed = QString(answer.trimmed()).replace(u'\\', u'/');
    // "C:x" is relative to a drive's current folder on Windows: no place in the textures folder.
    if (typed.startsWith(u'/') || QDir::isAbsolutePath(typed) || typed.contains(u':'))
        return std::nullopt;
    // Any ".." segment refuses the answer, even one that would resolve inside, such as "a/../b".
    if (typed.split(u'/').contains(QStringLiteral("..")))
        return std::nullopt;
    const QString clean = QDir::cleanPath(typed);
    // Both "." and an empty answer stand for the textures folder itself and come back empty.
    return clean == QStringLiteral(".") ? QString() : clean;
}

QHash<QString, QString> PictureCopy::copyIn(const QStringList &files, const QString &texturesRoot)
{
    // Every file is mapped to an empty text first, so each still has an entry after a decline or a
    // failure. A file listed twice ends with the same copy, because its second pass finds the
    // identical bytes.
    QHash<QString, QString> copies;
    for (const QString &file : files)
        copies.insert(file, QString());
    if (files.isEmpty())
        return copies;
    const std::optional<QString> subFolder = askSubFolder(files, texturesRoot);
    if (!subFolder)
        return copies;
    // The root is joined to the sub-folder with no separator, and placeCopy joins names onto
    // folder the same way, so texturesRoot must end with one.
    const QString folder =
        texturesRoot + QDir::toNativeSeparators(subFolder->isEmpty() ? QString() : *subFolder + u'/');
    // A link on the way would put the copies elsewhere on the disk.
    if (!staysInTexturesFolder(folder, texturesRoot) || !QDir().mkpath(folder)) {
        m_log(folderFailedMessage.arg(folder));
        return copies;
    }
    for (const QString &file : files)
        copies.insert(file, placeCopy(file, folder));
    return copies;
}

std::optional<QString> PictureCopy::askSubFolder(const QStringList &files, const QString &texturesRoot)
{
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    const QString prompt = copyPrompt.arg(names.join(u'\n'), texturesRoot);
    QString problem;
    while (true) {
        // The last valid answer is offered as the default, and after a bad one the refusal text
        // goes in front of the prompt. A cancel returns nothing, so nothing is copied.
        const std::optional<QString> answer =
            m_prompts.askFilledText(copyTitle, problem + prompt, m_rememberedSubFolder);
        if (!answer)
            return std::nullopt;
        if (const std::optional<QString> subFolder = texturesSubFolder(*answer)) {
            // The trimmed answer itself is remembered, not the cleaned sub-folder.
            m_rememberedSubFolder = answer->trimmed();
            return subFolder;
        }
        problem = badSubFolder;
    }
}

QString PictureCopy::placeCopy(const QString &source, const QString &folder)
{
    const RegularFileBytes bytes = readRegularFile(source, largestTextureBytes);
    if (!bytes.read()) {
        m_log(copyFailedMessage.arg(QFileInfo(source).fileName()));
        return QString();
    }
    QString name = QFileInfo(source).fileName();
    while (true) {
        const QString target = folder + name;
        // exists() follows links and reports false for a link that leads nowhere, so isSymLink is
        // also checked to keep such a link from being written through.
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink()) {
            if (!writeNewFile(target, bytes.bytes)) {
                m_log(copyFailedMessage.arg(name));
                return QString();
            }
            m_log(copiedMessage.arg(target));
            return target;
        }
        // An occupied name holding the same bytes is reused with no log line. Any other file
        // there, including one that cannot be read, counts as a clash.
        const RegularFileBytes present = readRegularFile(target, largestTextureBytes);
        if (present.read() && present.bytes == bytes.bytes)
            return target; // the same picture is already there
        // The loop checks the new name again, so accepting the offered name unchanged meets the
        // same clash and asks once more.
        const std::optional<QString> other = askOtherName(name, folder, QString());
        if (!other)
            return QString();
        name = *other;
    }
}

std::optional<QString> PictureCopy::askOtherName(const QString &name, const QString &folder, const QString &problem)
{
    const std::optional<QString> answer =
        m_prompts.askFilledText(clashTitle, problem + clashPrompt.arg(folder, name), name);
    if (!answer)
        return std::nullopt;
    const QString given = answer->trimmed();
    if (isPlainFileName(given))
        return given;
    // Each invalid name asks again with the refusal text in front, until a plain file name with a
    // texture extension is given or the prompt is cancelled.
    return askOtherName(name, folder, badName);
}
