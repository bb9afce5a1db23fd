#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

/// The three lists of a GUI file.
enum class SetList { Buttons, Images, Texts };

/// What an open met in the GUI file's lists and in its elements' files but could not read,
/// kept so that a save over the same GUI file still refers to it: the plug-in may read a
/// file the editor cannot, and a save must not drop it from the menu. Save bookkeeping,
/// apart from what undo takes; an open sets it, a new document clears it.
struct UnreadReferences
{
    /// One line of a list as the GUI file had it: the record read from it, or (identity 0)
    /// the reference of a file that was not read.
    struct Entry
    {
        quint64 identity = 0;
        QString reference;
    };

    /// The opened GUI file, absolute, "/" between folders.
    QString guiFile;
    std::array<QList<Entry>, 3> lists;
    /// A hover text reference that could not be read, and the file that names it.
    struct HoverFile
    {
        /// Absolute, "/" between folders: the record's own file as the open read it.
        QString holder;
        QString reference;
    };
    /// By the identity of the record read from the holder.
    QHash<quint64, HoverFile> hoverFiles;

    const QList<Entry> &list(SetList which) const { return lists.at(std::size_t(which)); }
    QList<Entry> &list(SetList which) { return lists.at(std::size_t(which)); }
    /// The references of `which` that were not read, in the list's order.
    QStringList unreadIn(SetList which) const;
    bool isEmpty() const;
};

/// The list a save writes: `written` (record identity and reference, in the order the
/// save wrote them) with each reference of `original` that was not read put back after
/// the nearest record above it in `original` that this save still writes, or first when
/// there is none; several after one record keep their order.
QStringList withUnreadReferences(const QList<UnreadReferences::Entry> &original,
                                 const QList<UnreadReferences::Entry> &written);
