#pragma once

#include "document/Random.h"

#include <QString>
#include <optional>

/// The folder a run keeps its preview pages in, below the system's shared temporary
/// folder, where another user may have planted a folder or a link under any name.
struct RunFolder
{
    int number = 0;
    /// Native path of the folder.
    QString path;
};

/// Makes a new folder `<prefix><number>` below `parent` for this run alone, drawing
/// numbers from `low` to `high` until a name is free; an existing folder or link is never
/// taken over. Nothing when the parent cannot take a new folder.
std::optional<RunFolder> createRunFolder(const QString &parent, const QString &prefix, Random &random, int low,
                                         int high);

/// Removes the run's folder and what it holds. A folder replaced by a link since is left
/// alone, and links inside are removed as links: neither leads to deleting other files.
void removeRunFolder(const QString &path);
