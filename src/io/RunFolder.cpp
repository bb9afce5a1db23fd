#include "RunFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Enough draws that planted names cannot exhaust them by chance, few enough to end at once.
constexpr int drawsBeforeGivingUp = 100;

bool isLink(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

} // namespace

std::optional<RunFolder> createRunFolder(const QString &parent, const QString &prefix, Random &random, int low,
                                         int high)
{
    const QDir folder(parent);
    for (int draw = 0; draw < drawsBeforeGivingUp; ++draw) {
        const int number = random.between(low, high);
        const QString name = prefix + QString::number(number);
        // mkdir fails on any existing name, a link included, and never follows one.
        if (folder.mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return RunFolder{number, QDir::toNativeSeparators(folder.filePath(name))};
        const QFileInfo taken(folder.filePath(name));
        if (!taken.exists() && !isLink(taken))
            return std::nullopt; // the parent itself refuses
    }
    return std::nullopt;
}

void removeRunFolder(const QString &path)
{
    const QFileInfo info(path);
    if (isLink(info) || !info.isDir())
        return;
    QDir(path).removeRecursively();
}
