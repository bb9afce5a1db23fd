/*
 * Checks that a reference read from a set's files cannot lead outside its folder, and copies a
 * save's recorded references from the composition that was written to the live one, by identity.
 */
#include "SaveReferences.h"

#include "document/Composition.h"

bool staysInsideTheSaveFolder(const QString &reference)
{
    if (reference.isEmpty() || reference.startsWith(u'/') || reference.startsWith(u'\\'))
        return false;
    // A drive prefix such as "C:" makes the path absolute or drive-relative on Windows.
    if (reference.size() >= 2 && reference.at(1) == u':')
        return false;
    for (const QChar c : reference) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    // Backslashes count as separators, so "a\..\b" is refused like "a/../b".
    const QStringList pieces = QString(reference).replace(u'\\', u'/').split(u'/');
    return !pieces.contains(QStringLiteral(".."));
}

void keepSaveReferences(const Composition &saved, Composition &live)
{
    // Components and texts are numbered from 1 up to their count inclusive.
    for (int index = 1; index <= saved.componentCount(); ++index) {
        const quint64 identity = saved.component(index).identity;
        live.setSaveReferences(identity, saved.saveReferences(identity));
    }
    for (int id = 1; id <= saved.textCount(); ++id) {
        const quint64 identity = saved.text(id).identity;
        live.setSaveReferences(identity, saved.saveReferences(identity));
    }
}
