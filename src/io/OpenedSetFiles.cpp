/*
 * Builds, for an opened set, each file's read bytes paired with the text the writer would render
 * for it from the composition, keyed by cleaned absolute path. keptFilesOf renders every component
 * and text record, including any hover text file it owns, and then renders the GUI file with the
 * references the composition could not read. Baselines pairs each render with the bytes read under
 * the same relative name and drops it when nothing was read there.
 */
#include "OpenedSetFiles.h"

#include "ConfigurationWriter.h"
#include "document/Composition.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// A reference as the reports name its file.
QString relativeOf(const QString &folder, const QString &reference)
{
    // Folder "image" with reference "a/b" gives "image\a\b.yml", the form the read files are keyed
    // by.
    return folder + u'\\' + QString(reference).replace(u'/', u'\\') + QStringLiteral(".yml");
}

// Holds references to the folder and the read files, so it must not outlive the arguments it was
// built from.
class Baselines
{
public:
    Baselines(const QString &quillonFolder, const QHash<QString, SavedSet::ReadFile> &files)
        : m_folder(quillonFolder), m_files(files)
    {
    }

    void keep(const QString &relative, const QString &rendered)
    {
        const auto read = m_files.constFind(relative);
        if (read == m_files.cend())
            return;
        m_kept.files.insert(keyOf(relative), {read->bytes, read->encoding == TextEncoding::Gbk, rendered});
    }

    QString keyOf(const QString &relative) const { return keptFileKey(configFilePath(m_folder, relative)); }

    KeptFiles take() { return std::move(m_kept); }

private:
    const QString &m_folder;
    const QHash<QString, SavedSet::ReadFile> &m_files;
    KeptFiles m_kept;
};

} // namespace

QString keptFileKey(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

KeptFiles keptFilesOf(const Composition &composition, const QString &quillonFolder, const QString &guiRelative,
                      const QHash<QString, SavedSet::ReadFile> &files, const QHash<quint64, QString> &buttonIds)
{
    Baselines baselines(quillonFolder, files);
    const UnreadReferences &unread = composition.unreadReferences();
    // An element without src has no file of its own and is skipped.
    const auto keepElement = [&](ElementRef element, const AttributeBag &bag, quint64 identity, const QString &folder) {
        const QString reference = bagGet(bag, u"src");
        if (reference.isEmpty())
            return;
        const QString relative = relativeOf(folder, reference);
        QString rendered = baseFileText(composition, element, buttonIds.value(identity));
        const QString hoverText = hoverTextToWrite(bag);
        const QString hoverReference = bagGet(bag, u"src_hovertext");
        // A hover text to write gets its own file under text. Otherwise an unread hover reference
        // is kept only when this same file held it.
        if (!hoverText.isEmpty() && !hoverReference.isEmpty()) {
            rendered += ConfigText::hoverReference(hoverReference);
            baselines.keep(relativeOf(QStringLiteral("text"), hoverReference), ConfigText::hoverTextFile(hoverText));
        } else if (const auto hover = unread.hoverFiles.constFind(identity); hover != unread.hoverFiles.cend()) {
            if (keptFileKey(hover->holder) == baselines.keyOf(relative))
                rendered += ConfigText::hoverReference(hover->reference);
        }
        baselines.keep(relative, rendered);
    };
    // Records are numbered from 1 through their counts.
    for (int index = 1; index <= composition.componentCount(); ++index) {
        const ComponentRecord &record = composition.component(index);
        const bool isButton = bagGet(record.bag, u"type") == u"bt";
        keepElement(ElementRef::component(index), record.bag, record.identity,
                    isButton ? QStringLiteral("button") : QStringLiteral("image"));
    }
    for (int id = 1; id <= composition.textCount(); ++id) {
        const TextRecord &record = composition.text(id);
        keepElement(ElementRef::text(id), record.bag, record.identity, QStringLiteral("text"));
    }

    // One list per SetList, indexed by its value; each holds only the references that were left
    // unread.
    std::array<QStringList, 3> lists;
    for (SetList which : {SetList::Buttons, SetList::Images, SetList::Texts}) {
        for (const UnreadReferences::Entry &entry : unread.list(which))
            lists.at(std::size_t(which)) << entry.reference;
    }
    // The GUI file goes last, under the name the reports give it.
    baselines.keep(guiRelative, guiFileText(ConfigText::guiHead(composition.guiValues()), lists));
    return baselines.take();
}
