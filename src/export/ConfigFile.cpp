#include "ConfigFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool writeConfigFile(const QString &path, const QByteArray &bytes)
{
    // A folder that cannot be made shows as the failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
