#pragma once

#include "ConfigFile.h"
#include "ConfigText.h"
#include "EventPause.h"
#include "ExportEncoding.h"
#include "ResolvedPath.h"
#include "document/Composition.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class Prompts;
class Random;

/// Where and how one save writes.
struct SaveTarget
{
    /// The Quillon folder, ending with a separator.
    QString saveFolder;
    /// The name as typed; a backslash in it stands for a sub-folder.
    QString guiName;
    ExportEncoding encoding = ExportEncoding::NotChosen;
};

/// A file below the save folder named as the reports name it, with "\" between folders.
QString configFilePath(const QString &saveFolder, const QString &relative);
/// The GUI file of a name, as the reports name it: gui\‹name›.yml.
QString guiFileRelative(const QString &guiName);
/// The longest path a save under a name can write to, as the reports name it: a button's
/// hover text with the longest stem.
QString deepestFileRelative(const QString &guiName);

/// An element's own file as the writer renders it, before any hover reference; `buttonId`
/// is the id a button's file carries.
QString baseFileText(const Composition &composition, ElementRef element, const QString &buttonId);
/// A bag's hover text as its file holds it: with the sign the user's file used for codes.
QString hoverTextToWrite(const AttributeBag &bag);
/// The GUI file: its head, then each list that has references, by SetList.
QString guiFileText(const QString &guiHead, const std::array<QStringList, 3> &lists);

/// What a save achieved. A component counts as failed when one of its files could not
/// be written or lost characters to the encoding.
struct WriteOutcome
{
    int components = 0;
    int failedComponents = 0;
    int failedFiles = 0;
};

/// Writes the plug-in's configuration from the composition: one file per button, image
/// and text component and per hover text, then the GUI file that lists them. Records in
/// each bag where its files went ("src", "src_hovertext"), so the next save can write
/// over them. Reports every step through a callback and lets the windows follow between
/// components.
class ConfigurationWriter
{
public:
    using Report = std::function<void(const QString &line)>;

    /// Each pause goes through `pauseFunction`, letEventsRunEachFrame when none is given.
    ConfigurationWriter(Composition &composition, Prompts &prompts, Random &random, Report report,
                        int pauseMilliseconds = 50, PauseFunction pauseFunction = {});

    /// Writes every file; the last report line is the summary of components saved.
    WriteOutcome write(const SaveTarget &target, const GuiSettingsTexts &gui);

    /// "已全部保存完毕", or how many files could not be written.
    static QString completionMessage(const WriteOutcome &outcome);

private:
    enum class SaveMode { Undecided, Overwrite, New };
    struct Kind;
    struct FileSlot;
    struct Placement;

    void askSaveMode(const AttributeBag &bag);
    void writeComponent(int index, const QString &random);
    void writeText(int id);
    /// Writes the element's hover text, if any, then its own file, and lists it in the GUI.
    /// `ordinal` numbers the hover text, `stemOrdinal` the element's own file.
    void writeElement(ElementRef element, const Kind &kind, const QString &ordinal, const QString &stemOrdinal,
                      const QString &random, QString text);
    /// The file the slot's recorded reference names when it may be written over, else a
    /// new one whose reference is stored in the bag at once.
    Placement placeFile(ElementRef element, const FileSlot &slot);
    /// Writes one file of `component` (counted from 1; 0 for the GUI file) and reports a
    /// failure; false when it failed or lost characters.
    bool writeFile(const QString &relative, const QString &text, int component);
    /// The bytes of a file: a file the open read, or an earlier save wrote, as it was with
    /// only the values that changed replaced; any other as the writer renders `text`.
    EncodedText bytesFor(const QString &relative, const QString &text);
    void finishGui(const QString &guiHead);
    /// Replaces the old files with the new ones, and reports any that stayed.
    void replaceTheOldFiles();
    void countFailedComponent(int component);
    /// Notes which unread files this save keeps referring to or, saving elsewhere, leaves out.
    void takeUnreadFiles();
    /// A list's references as the GUI file lists them.
    QStringList listed(SetList which, const QList<UnreadReferences::Entry> &written) const;
    /// The hover reference line of an element with no hover text of its own whose file
    /// named one the open could not read: kept when `relative` is that same file.
    QString unreadHoverReference(ElementRef element, const QString &relative);
    /// Whether a folder, its links resolved, lies in the save folder; asked once a save.
    bool folderResolvesInside(const QString &folder);
    QString pathOf(const QString &relative) const;
    void pause();

    Composition &m_composition;
    Prompts &m_prompts;
    Random &m_random;
    Report m_report;
    int m_pauseMilliseconds;
    PauseFunction m_pause;

    // State of the save in progress.
    SaveTarget m_target;
    /// The save folder with its links resolved once for the whole save.
    std::optional<ResolvedFolder> m_saveRoot;
    QHash<QString, bool> m_foldersInside;
    /// This save's files; the old ones are replaced together at its end.
    std::optional<ConfigFileBatch> m_files;
    /// The files the open read or the last save wrote, as they were when this save began.
    KeptFiles m_keptAtStart;
    struct WrittenFile
    {
        QString relative;
        /// The component it belongs to, counted from 1; 0 for the GUI file.
        int component = 0;
    };
    /// Each file this save wrote, by path; a second element naming one (a copy) gets its
    /// own file.
    QHash<QString, WrittenFile> m_writtenFiles;
    /// Components counted as failed, so that a second failed file does not count one again.
    QSet<int> m_failedComponents;
    SaveMode m_mode = SaveMode::Undecided;
    int m_buttons = 0;
    int m_images = 0;
    /// Each list's records as written, by identity and reference.
    QList<UnreadReferences::Entry> m_buttonList;
    QList<UnreadReferences::Entry> m_imageList;
    QList<UnreadReferences::Entry> m_textList;
    /// The save writes over the GUI file that was opened, and so keeps referring to the
    /// files the open could not read.
    bool m_keepsUnread = false;
    /// Paths of those files: never written, nor taken for a new file.
    QSet<QString> m_unreadFiles;
    WriteOutcome m_outcome;
};
