#pragma once

#include "ConfigText.h"
#include "SetEncoding.h"
#include "document/Composition.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

/// Something a read met and could not take as it stood; the rest was read all the same.
struct ReadProblem
{
    enum class Kind {
        /// The file is not there, is no regular file, or cannot be opened.
        Unreadable,
        /// The YAML syntax is broken; line and column say where the parser stopped.
        Syntax,
        /// A key the plug-in's file does not have; its value is not kept.
        UnknownKey,
        /// A reference that leads outside the Quillon folder; the file was not opened.
        Refused,
        /// A key whose value has the wrong shape (a list where a value belongs, a size
        /// that is no number); the value is not kept.
        BadValue,
        /// The file is larger than any file of its kind a save writes; it was not read.
        TooLarge,
        /// A key written twice in one mapping; the last value counts, as for the plug-in.
        DuplicateKey,
        /// A key the plug-in needs to show the file's element is missing.
        MissingKey,
        /// A value the plug-in cannot take as the number or yes/no it reads there; kept as typed.
        WrongType,
        /// A number beyond ±1,000,000, infinite or not a number.
        OutOfRange,
        /// A click action's `to` names a GUI file that is not in the Quillon folder.
        UnknownTarget,
        /// A texture that is not in the textures folder or cannot be decoded.
        MissingTexture,
        /// Bytes on a line that are no text in the encoding the file was read in; each
        /// was read as U+FFFD.
        Encoding,
    };

    Kind kind = Kind::Unreadable;
    /// The file as the save reports name it: relative to the Quillon folder, "\" between
    /// folders. For a refused reference, the file that holds it.
    QString file;
    /// 1-based; 0 when the problem is the file as a whole.
    int line = 0;
    int column = 0;
    /// What the user is told, with the file, line and subject.
    QString message;
    /// A listed file, or a hover text, that was not read: a save over the same set keeps
    /// referring to it and leaves the file as it is.
    bool keptAsItIs = false;
};

/// A saved set read back into the values the editor holds. Bags hold what the editor's
/// own edits put there: multi-line values with "\n\" between lines, hover texts with "§"
/// for colour codes ("hovertext_sign" when the file wrote them with "&"), "src"/"src_hovertext"
/// naming the files a save may write over.
struct SavedSet
{
    /// The GUI boxes as the user would have typed them; a "[local]" reference with "\"
    /// between folders again.
    GuiSettingsTexts gui;
    /// In the order the GUI file lists them. A rect's size is the picture's size in
    /// pixels; its top-left is the place relative to the background, in pixels.
    std::vector<ComponentRecord> buttons;
    std::vector<ComponentRecord> images;
    /// Rects sized as the Canvas sizes a caption, placed as components are.
    std::vector<TextRecord> texts;
    /// One line of a GUI file's list: the index of the record read from it in `buttons`,
    /// `images` or `texts`, or -1 for a file that was not read.
    struct ListedFile
    {
        QString reference;
        int read = -1;
    };
    /// Each list's lines as the GUI file has them, by SetList.
    std::array<QList<ListedFile>, 3> listed;
    /// A hover text reference that could not be read, named by the file of the record at
    /// `index` of its list.
    struct UnreadHoverText
    {
        SetList list = SetList::Buttons;
        int index = 0;
        /// The record's file, absolute.
        QString holder;
        QString reference;
    };
    QList<UnreadHoverText> unreadHoverTexts;
    /// The first `listedProblemsLimit` problems met, in order; the rest are only counted.
    QList<ReadProblem> problems;
    int unlistedProblems = 0;
    /// What was read as it stood but would trip the plug-in (missing keys, values of the
    /// wrong type or range, a `to` naming no GUI): the first `listedProblemsLimit`, then a count.
    QList<ReadProblem> findings;
    int unlistedFindings = 0;
    /// The read was stopped by its progress callback; what was read so far is incomplete.
    bool cancelled = false;
    /// The encoding of the set as a whole, and the files read in the other one.
    TextEncoding encoding = TextEncoding::Utf8;
    QStringList readOtherwise;
    /// Each file read as a mapping, by its name as the reports give it, with the bytes
    /// and encoding it was read in: what a save over the set keeps.
    struct ReadFile
    {
        QByteArray bytes;
        TextEncoding encoding = TextEncoding::Utf8;
    };
    QHash<QString, ReadFile> files;
    /// The id each button's file had, by the index of its record in `buttons`.
    QStringList buttonIds;
};

/// Past this many problems a read only counts them: a file of thousands of unknown keys
/// would otherwise cost as many messages.
constexpr int listedProblemsLimit = 200;
/// The largest files a read takes, checked before their bytes are read.
constexpr qint64 guiFileSizeLimit = 16 * 1024 * 1024;
constexpr qint64 elementFileSizeLimit = 4 * 1024 * 1024;

/// Told after each file of the set how many of the files known so far were read (the
/// number known grows once the GUI file is read); answers false to stop the read there.
using ReadProgress = std::function<bool(int read, int known)>;

/// The Quillon folder above a GUI file, with "/" at its end: the parent of the nearest
/// "gui" folder it lies in; empty when it lies in none.
QString quillonFolderOf(const QString &guiFile);

/// Reads the GUI file `guiFile` below `<quillonFolder>/gui/` and every file it references,
/// laid out as ConfigurationWriter lays them out. Files may be UTF-8 (with or without a
/// byte-order mark) or GBK, and hand-edited; the set's encoding is decided from all of
/// its files, since many GBK texts are valid UTF-8 too. Nothing is written.
SavedSet readSavedSet(const QString &quillonFolder, const QString &guiFile, const ReadProgress &progress = {});
