#pragma once

#include "document/RunServices.h"

#include <QString>
#include <optional>

class IniFile;
class Prompts;

/// The settings file in `folder` (beside the program, or the user's settings folder) and
/// the one entry the editor keeps there.
QString settingsFilePath(const QString &folder);
extern const QString settingsSection;
extern const QString texturesSourceKey;

/// `path` in native form, ending in exactly one native separator.
QString asFolderPath(const QString &path);

/// Finds the plug-in's textures folder: beside the program (three layouts, first match),
/// then the settings file beside the program (`settings`, read from it), then the one in
/// `userSettingsFolder`, then by asking the user, who may end the program instead
/// (nullopt). A folder chosen by hand is remembered beside the program, or in the user's
/// settings when that write fails; when both fail it is not remembered. The result is a
/// native absolute path ending in a separator.
std::optional<QString> findTexturesRoot(const QString &programFolder, const IniFile &settings,
                                        const QString &userSettingsFolder, Prompts &prompts,
                                        const LogFunction &log);
