#pragma once

#include "Composition.h"
#include "EditHistory.h"
#include "SelectionModel.h"

#include <QObject>
#include <QString>
#include <functional>

/// Which set the document stands for: the one it was opened from or last saved to.
struct FileIdentity
{
    enum class Encoding { Unknown, Utf8, Gbk };

    /// The set's GUI file, absolute, "/" between folders; empty while no open or save named one.
    QString guiFile;
    /// Where the next save's folder question starts: the folder the last save chose, or
    /// the opened set's Quillon folder; native separators.
    QString saveFolder;
    /// How the set's files were read, or last written.
    Encoding encoding = Encoding::Unknown;

    bool operator==(const FileIdentity &other) const
    {
        return guiFile == other.guiFile && saveFolder == other.saveFolder && encoding == other.encoding;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};

/// The document being edited: the composition, its selection, its undo history, the set
/// it stands for and whether it holds work no save has written. Whoever edits it is given
/// it (or the part it uses); the views follow its signals.
class Document : public QObject
{
    Q_OBJECT

public:
    /// What a save would write, as one text; two equal texts mean nothing worth saving
    /// changed (see savedContent).
    using ContentFunction = std::function<QString(const Composition &)>;

    /// `relayout` lays the Canvas out again after an undo changed the background's size.
    Document(ContentFunction content, std::function<void()> relayout, QObject *parent = nullptr);

    Composition &composition() { return m_composition; }
    const Composition &composition() const { return m_composition; }
    SelectionModel &selectionModel() { return m_selection; }
    const Selection &selection() const { return m_selection.value(); }
    EditHistory &history() { return m_history; }

    const FileIdentity &fileIdentity() const { return m_identity; }
    void setFileIdentity(const FileIdentity &identity);
    /// A new document stands for no set; the next save still starts in the folder the
    /// user last went to.
    void forgetFile();

    /// Differs from what the last whole save wrote, or from the empty start or the open.
    bool isModified() const;
    /// Takes the document as it is now as saved: at start, after an open or a new document.
    void markSaved();
    /// A save wrote `content` (see ContentFunction), which may be older than the document
    /// when it was edited during the save.
    void markSavedAs(const QString &content);

signals:
    void fileIdentityChanged();
    void modifiedChanged(bool modified);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void refreshModified();

    ContentFunction m_content;
    Composition m_composition;
    SelectionModel m_selection;
    EditHistory m_history;
    FileIdentity m_identity;
    QString m_savedContent;
    bool m_modified = false;
};
