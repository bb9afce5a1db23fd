#pragma once

#include <QString>
#include <QStringList>

/// A plain INI file (the Windows profile format: [section], key=value; names compared
/// case-insensitively), read once. Settings are a few lines: a missing, unreadable or
/// malformed file, anything but a regular file (a FIFO would block the start for ever)
/// and a file over `largestSize` have no values. Files are read as UTF-8, or as GBK when
/// they are not valid UTF-8.
class IniFile
{
public:
    static constexpr qint64 largestSize = 1024 * 1024;

    IniFile() = default;
    static IniFile read(const QString &filePath);

    /// The value, without surrounding spaces and one pair of double quotes; empty when
    /// the key is missing.
    QString value(const QString &section, const QString &key) const;

    /// Whether the file holds something this reader refuses (too large, not a regular
    /// file); such a file must not be written over, or its content would be lost.
    bool refused() const { return m_refused; }

private:
    friend bool writeIniValue(const QString &, const QString &, const QString &, const QString &);

    QStringList m_lines;
    bool m_refused = false;
};

/// Whether a settings file kept through QSettings may be read and written: missing, or a
/// regular file no larger than an INI file read here. QSettings opens the file itself,
/// before a write too, and would wait on a FIFO or read a device for ever.
bool settingsFileUsable(const QString &filePath);

/// Sets one value, keeping every other line of the file; creates the file when missing.
/// Written with CR LF line ends and replaced atomically. Returns false when it failed or
/// the existing file is one the reader refuses.
bool writeIniValue(const QString &filePath, const QString &section, const QString &key,
                   const QString &value);
