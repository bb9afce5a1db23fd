#pragma once

#include "RecentSets.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

class Editor;
class QMenu;
struct SavedSet;

/// Opens a saved set into the editor, or starts an empty document, from the file menu,
/// the command line or a dropped GUI file. Work no save has written is asked about first.
class OpenFlow : public QObject
{
    Q_OBJECT

public:
    /// `recentMenu` (最近打开) lists the recent sets, newest first, and follows the list.
    OpenFlow(Editor &editor, QString userSettingsFolder, QMenu *recentMenu);

    /// 文件 › 新建.
    void newDocument();
    /// 文件 › 打开: a file chooser that starts in the last Quillon folder.
    void chooseAndOpen();
    /// Opens a GUI file after the unsaved-work question.
    void open(const QString &guiFile);
    /// Opens a GUI file into the document as it is; false when nothing could be opened.
    bool load(const QString &guiFile);


private:
    void remember(const QString &guiFile, const QString &quillonFolder);
    void fillRecentMenu();
    void loadSet(const SavedSet &set);
    /// The element's texture, or a placeholder of `size` when it is missing, broken or
    /// outside the textures folder; each missing reference is logged, each one outside
    /// reported as a problem of the open, once per open.
    QImage pictureFor(const QString &reference, QSize size);
    void reportProblems(const QString &guiFile, const QStringList &problems);

    Editor &m_editor;
    RecentSets m_recent;
    QMenu *m_recentMenu;
    /// The textures read during an open, by reference; a null picture for a missing one.
    QHash<QString, QImage> m_textures;
    /// What the open refused of the textures, as the problems list says it.
    QStringList m_refusedTextures;
};
