#pragma once

#include "RecentSets.h"
#include "SetTextures.h"
#include "document/RunServices.h"
#include "io/SavedSetReader.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class Document;
class LayersPanel;
class MainWindow;
class Prompts;
class QMenu;
class SaveFlow;
class UnsavedWorkGuard;

/// What opening a set works with.
struct OpenFlowParts
{
    Document &document;
    Prompts &prompts;
    /// Owns the progress dialog; its notice panel goes when a set is opened.
    MainWindow &window;
    LayersPanel &layers;
    UnsavedWorkGuard &guard;
    /// Each set a save wrote joins the recent sets.
    SaveFlow &saveFlow;
    const RunPlaces &places;
    LogFunction log;
    LayoutFunction layoutCanvas;
    /// Empties the document, as at start.
    std::function<void()> resetDocument;
};

/// Opens a saved set into the editor, or starts an empty document, from the file menu,
/// the command line or a dropped GUI file. Work no save has written is asked about first.
class OpenFlow : public QObject
{
    Q_OBJECT

public:
    /// `recentMenu` (最近打开) lists the recent sets, newest first, and follows the list.
    OpenFlow(OpenFlowParts parts, QString userSettingsFolder, QMenu *recentMenu, QObject *parent = nullptr);

    /// 文件 › 新建.
    void newDocument();
    /// 文件 › 打开: a file chooser that starts in the last Quillon folder.
    void chooseAndOpen();
    /// Opens a GUI file after the unsaved-work question.
    void open(const QString &guiFile);
    /// Opens a GUI file into the document as it is; false when nothing was opened, and
    /// then the document, its history and its modified state are as they were. An open
    /// that lasts shows a progress dialog whose Cancel opens nothing.
    bool load(const QString &guiFile);
    /// The same, telling `progress` instead of a dialog how far the open has come.
    bool load(const QString &guiFile, const ReadProgress &progress);

private:
    void remember(const QString &guiFile, const QString &quillonFolder);
    void fillRecentMenu();
    /// The textures a set shows, each read once, by reference; a null picture for a
    /// missing one, and the missing references in the order the set shows them.
    using Textures = SetTextures;
    /// Everything an open reads before it replaces anything.
    struct Reading
    {
        QString path;
        /// Empty when the file lies in no gui folder.
        QString quillonFolder;
        SavedSet set;
        /// Nothing when the set failed or the reading was cancelled.
        std::optional<Textures> textures;
    };
    Reading read(const QString &guiFile, const ReadProgress &progress) const;
    /// Puts what was read into the document, or says why it is not.
    bool apply(const Reading &reading);
    void loadSet(const SavedSet &set, const Textures &textures);
    /// Records what the set's lists and files name but the open could not read, for a
    /// save over the same GUI file; right after loadSet.
    void keepUnreadReferences(const QString &guiFile, const SavedSet &set);
    /// The files read, so that a save over them changes only what was edited; after
    /// keepUnreadReferences.
    void keepReadFiles(const Reading &reading);
    void reportProblems(const QString &guiFile, const SavedSet &set, const QStringList &refusedTextures);
    void reportFailure(const QString &guiFile, const QStringList &reasons);

    OpenFlowParts m_parts;
    Document &m_document;
    RecentSets m_recent;
    QMenu *m_recentMenu;
};
