/*
 * Reads a small INI file into lines once, answers lookups by scanning those lines, and rewrites
 * one key while keeping every other line. read goes through readRegularFile with the size cap,
 * then decodes the bytes as UTF-8, falling back to GBK, and drops a leading byte-order mark. value
 * and writeIniValue share sectionName and isKeyLine, so both find a key the same way.
 */
#include "IniFile.h"

#include "RegularFile.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace {

QStringList linesOf(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid byte sends the whole file to GBK, and the UTF-8 result is discarded rather than
    // mixed in.
    if (utf8.hasError())
        text = QStringDecoder("GBK").decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // A final line end leaves an empty last piece. Dropping it keeps "a\r\n" as one line, so each
    // rewrite does not add a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return {};
}

bool isKeyLine(const QString &line, const QString &key)
{
    // equals > 0 refuses a line with no "=" and a line starting with "=", since neither has a key.
    const qsizetype equals = line.indexOf(u'=');
    return equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::read(const QString &filePath)
{
    IniFile ini;
    const RegularFileBytes file = readRegularFile(filePath, largestSize);
    using Refusal = RegularFileBytes::Refusal;
    // Only these two refusals mark the file. A missing or unreadable file just has no lines and
    // may still be written.
    ini.m_refused = file.refusal == Refusal::NotRegular || file.refusal == Refusal::TooLarge;
    if (file.read())
        ini.m_lines = linesOf(file.bytes);
    return ini;
}

QString IniFile::value(const QString &section, const QString &key) const
{
    bool inSection = false;
    // The first matching key wins. A section name that appears again reopens the search.
    for (const QString &line : m_lines) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            inSection = sameName(name, section);
            continue;
        }
        if (!inSection || !isKeyLine(line, key))
            continue;
        QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
        // Quotes are stripped only when both ends have one: "\"a\"" gives a, while "\"a" stays as
        // it is.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

bool settingsFileUsable(const QString &filePath)
{
    const FileCheck check = checkRegularFile(filePath, IniFile::largestSize);
    return check == FileCheck::Missing || check == FileCheck::Regular;
}

bool writeIniValue(const QString &filePath, const QString &section, const QString &key,
                   const QString &value)
{
    const IniFile existing = IniFile::read(filePath);
    if (existing.refused())
        return false;
    QStringList lines = existing.m_lines;
    const QString keyLine = key + u'=' + value;
    qsizetype sectionStart = -1;
    qsizetype insertAt = -1;
    bool written = false;
    for (qsizetype i = 0; i < lines.size() && !written; ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull()) {
            // Only the first section of that name is edited; scanning stops at the next header.
            if (sectionStart >= 0)
                break;
            if (sameName(name, section))
                sectionStart = insertAt = i + 1;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (isKeyLine(lines[i], key)) {
            lines[i] = keyLine;
            written = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // insertAt follows the last non-blank line, so a new key goes after the section's
            // entries and before its trailing blank lines.
            insertAt = i + 1;
        }
    }
    if (!written && sectionStart >= 0) {
        lines.insert(insertAt, keyLine);
    } else if (!written) {
        lines << u'[' + section + u']' << keyLine;
    }

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Always written as UTF-8, so a file read as GBK comes back as UTF-8.
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return file.commit();
}
