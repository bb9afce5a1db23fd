#pragma once

#include <QString>
#include <functional>
#include <optional>

class IniFile;
class Prompts;

using LogFunction = std::function<void(const QString &message)>;

/// The settings file beside the program and the one entry the editor keeps there.
QString settingsFilePath(const QString &programFolder);
extern const QString settingsSection;
extern const QString texturesSourceKey;

/// `path` in native form, ending in exactly one native separator.
QString asFolderPath(const QString &path);

/// Finds the plug-in's textures folder: beside the program (three layouts, first match),
/// then the settings file (`settings`, read from it), then by asking the user, who may end
/// the program instead (nullopt). A folder chosen by hand is remembered in the settings
/// file; a failed write is ignored. The result is a native absolute path ending in a
/// separator.
std::optional<QString> findTexturesRoot(const QString &programFolder, const IniFile &settings, Prompts &prompts,
                                        const LogFunction &log);
