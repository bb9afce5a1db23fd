#include "FileOwner.h"

#include <QFileInfo>

// POSIX, and only here: Qt names a file's owner, but not the user this process runs as.
#ifdef Q_OS_UNIX
#include <unistd.h>

bool isOwnedByThisUser(const QFileInfo &file)
{
    // The effective user: the one whose files this process creates.
    return file.exists() && file.ownerId() == uint(::geteuid());
}
#else
bool isOwnedByThisUser(const QFileInfo &file)
{
    return file.exists();
}
#endif
