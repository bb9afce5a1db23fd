#pragma once

#include <QString>

/// One value of a plain INI file (the Windows profile format: [section], key=value;
/// names compared case-insensitively). A missing, unreadable or malformed file has no
/// values. Files are read as UTF-8, or as GBK when they are not valid UTF-8.
QString readIniValue(const QString &filePath, const QString &section, const QString &key);

/// Sets one value, keeping every other line of the file; creates the file when missing.
/// Written with CR LF line ends and replaced atomically. Returns false when it failed.
bool writeIniValue(const QString &filePath, const QString &section, const QString &key,
                   const QString &value);
