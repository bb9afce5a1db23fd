#pragma once

#include <QString>
#include <QStringList>

/// The GUI files opened or saved last, newest first, and the Quillon folder of the last
/// one, kept in the user's settings folder between runs.
class RecentSets
{
public:
    static constexpr int kept = 10;

    /// Reads what earlier runs kept in `folder`; an empty folder keeps nothing.
    explicit RecentSets(QString folder);

    const QStringList &files() const { return m_files; }
    /// Where an open starts: the last opened or saved Quillon folder; empty before any.
    const QString &lastFolder() const { return m_lastFolder; }

    /// Puts a GUI file first (once) and takes its Quillon folder as the last one.
    void remember(const QString &guiFile, const QString &quillonFolder);
    void forget(const QString &guiFile);

private:
    void store() const;

    QString m_folder;
    QStringList m_files;
    QString m_lastFolder;
};
