/*
 * Loads the recent list and last folder from recent.ini in the settings folder, and rewrites the
 * file after each change. With an empty folder, or a file that settingsFileUsable rejects,
 * everything stays in memory only.
 */
#include "RecentSets.h"

#include "io/IniFile.h"

#include <QDir>
#include <QSettings>

namespace {
const QString fileName = QStringLiteral("recent.ini");
const QString filesKey = QStringLiteral("recent/files");
const QString folderKey = QStringLiteral("recent/lastFolder");
} // namespace

RecentSets::RecentSets(QString folder) : m_folder(std::move(folder))
{
    if (m_folder.isEmpty() || !settingsFileUsable(QDir(m_folder).filePath(fileName)))
        return;
    const QSettings settings(QDir(m_folder).filePath(fileName), QSettings::IniFormat);
    // A list that an earlier run left longer is trimmed to its first kept (10) entries.
    m_files = settings.value(filesKey).toStringList().mid(0, kept);
    m_lastFolder = settings.value(folderKey).toString();
}

void RecentSets::remember(const QString &guiFile, const QString &quillonFolder)
{
    // Removing before prepending keeps each file once; reopening c from [a,b,c] gives [c,a,b].
    m_files.removeAll(guiFile);
    m_files.prepend(guiFile);
    m_files = m_files.mid(0, kept);
    m_lastFolder = quillonFolder;
    store();
}

void RecentSets::forget(const QString &guiFile)
{
    m_files.removeAll(guiFile);
    store();
}

void RecentSets::store() const
{
    // mkpath creates the settings folder on the first store.
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder) || !settingsFileUsable(QDir(m_folder).filePath(fileName)))
        return;
    QSettings settings(QDir(m_folder).filePath(fileName), QSettings::IniFormat);
    settings.setValue(filesKey, m_files);
    settings.setValue(folderKey, m_lastFolder);
}
