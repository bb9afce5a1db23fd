#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Prompts;

/// Whether a picture's path lies outside the textures folder by its name alone. A path
/// below the folder that a link leads out of is not "outside": it is refused, not copied.
bool liesOutsideTexturesFolder(const QString &path, const QString &texturesRoot);

/// The sub-folder of the textures folder an answer names, with "/" as separator and
/// empty for the folder itself; nothing for ".." or an absolute path.
std::optional<QString> texturesSubFolder(const QString &answer);

/// Copies pictures from outside the textures folder into it, once the user has said
/// where: nothing is written into the textures folder without that answer.
class PictureCopy
{
public:
    using Log = std::function<void(const QString &line)>;

    PictureCopy(Prompts &prompts, Log log) : m_prompts(prompts), m_log(std::move(log)) {}

    /// Asks once for all `files` and copies each; maps each file to its copy's native
    /// path, or to an empty text when it was not copied (declined, or could not be).
    QHash<QString, QString> copyIn(const QStringList &files, const QString &texturesRoot);

private:
    std::optional<QString> askSubFolder(const QStringList &files, const QString &texturesRoot);
    /// The copy of `source` in `folder`, written or found with the same bytes; empty when
    /// the user gave no other name for a clash or writing failed.
    QString placeCopy(const QString &source, const QString &folder);
    std::optional<QString> askOtherName(const QString &name, const QString &folder, const QString &problem);

    Prompts &m_prompts;
    Log m_log;
    /// The sub-folder last answered in this run, offered again.
    QString m_rememberedSubFolder;
};
