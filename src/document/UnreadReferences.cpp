/*
 * Lists the entries an open could not read and merges them back into the lists a save writes,
 * keeping each near the record that stood above it.
 */
#include "UnreadReferences.h"

#include <QSet>

QStringList UnreadReferences::unreadIn(SetList which) const
{
    QStringList unread;
    for (const Entry &entry : list(which)) {
        if (entry.identity == 0)
            unread << entry.reference;
    }
    return unread;
}

bool UnreadReferences::isEmpty() const
{
    for (SetList which : {SetList::Buttons, SetList::Images, SetList::Texts}) {
        if (!unreadIn(which).isEmpty())
            return false;
    }
    return hoverFiles.isEmpty();
}

QStringList withUnreadReferences(const QList<UnreadReferences::Entry> &original,
                                 const QList<UnreadReferences::Entry> &written)
{
    QSet<quint64> stillWritten;
    for (const UnreadReferences::Entry &entry : written)
        stillWritten.insert(entry.identity);
    QStringList first;
    QHash<quint64, QStringList> after;
    quint64 anchor = 0;
    for (const UnreadReferences::Entry &entry : original) {
        // The anchor moves only to records the save still writes. Unread entries below a dropped
        // record therefore attach to the nearest kept record above it.
        if (entry.identity != 0) {
            if (stillWritten.contains(entry.identity))
                anchor = entry.identity;
        } else {
            (anchor == 0 ? first : after[anchor]) << entry.reference;
        }
    }
    QStringList merged = first;
    for (const UnreadReferences::Entry &entry : written) {
        merged << entry.reference;
        // after.value gives an empty list for a record with nothing behind it.
        merged << after.value(entry.identity);
    }
    return merged;
}
