#include "Document.h"

#include <QMetaMethod>

Document::Document(ContentFunction content, std::function<void()> relayout, QObject *parent)
    : QObject(parent),
      m_content(std::move(content)),
      m_history(m_composition, m_selection, std::move(relayout))
{
    // Before any view hears of the move, so that each finds the selection on its components.
    connect(&m_composition, &Composition::componentMoved, this, [this](int from, int to) {
        m_selection.renumber([from, to](Selection &selection) { followMovedComponent(selection, from, to); });
    });
    connect(&m_history, &EditHistory::changed, this, &Document::refreshModified);
    m_savedContent = m_content(m_composition);
}

void Document::setFileIdentity(const FileIdentity &identity)
{
    if (identity == m_identity)
        return;
    m_identity = identity;
    emit fileIdentityChanged();
}

void Document::forgetFile()
{
    setFileIdentity({QString(), m_identity.saveFolder, FileIdentity::Encoding::Unknown});
}

bool Document::isModified() const
{
    return m_content(m_composition) != m_savedContent;
}

void Document::markSaved()
{
    markSavedAs(m_content(m_composition));
}

void Document::markSavedAs(const QString &content)
{
    m_savedContent = content;
    refreshModified();
}

void Document::connectNotify(const QMetaMethod &signal)
{
    // What was modified while nobody listened is where the first listener starts.
    if (signal == QMetaMethod::fromSignal(&Document::modifiedChanged))
        m_modified = isModified();
}

void Document::refreshModified()
{
    // The comparison renders the whole document, which a large one feels at every edit;
    // without a listener it waits until isModified is asked.
    if (!isSignalConnected(QMetaMethod::fromSignal(&Document::modifiedChanged)))
        return;
    const bool modified = isModified();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}
