#pragma once

#include "ExportEncoding.h"

#include <QString>
#include <QStringView>
#include <optional>

/// Why a name typed into the save's name prompt cannot be used; nothing when it can.
/// "\" and "/" in the name stand for sub-folders. A name is refused when its files would
/// leave the save folder, could not exist on the users' system or in the file system
/// here, would lose characters to the save's encoding, or would not read back from the
/// GUI file's unquoted list as written. The empty name is the prompt's own case.
std::optional<QString> guiNameProblem(const QString &name, const QString &saveFolder, ExportEncoding encoding);

/// Why `text`, written unquoted after "- " in a YAML block list, would not read back as
/// itself; nothing when it would.
std::optional<QString> unquotedListItemProblem(QStringView text);
