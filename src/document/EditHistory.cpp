#include "EditHistory.h"

namespace {

/// An edit already done when it is pushed: the first redo, which the stack calls at the
/// push, has nothing to do.
class RecordedCommand : public QUndoCommand
{
public:
    RecordedCommand(EditHistory &history, DocumentChange change, const QString &label,
                    EditHistory::MergeKind merge)
        : QUndoCommand(label), m_history(history), m_change(std::move(change)), m_merge(merge)
    {
    }

    void undo() override { m_history.restore(m_change.before); }
    void redo() override
    {
        if (m_pushed)
            m_history.restore(m_change.after);
        m_pushed = true;
    }
    int id() const override { return m_merge; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const DocumentChange &later = static_cast<const RecordedCommand *>(other)->m_change;
        if (m_merge == EditHistory::Nudge && !sameRecords(later))
            return false;
        m_change.absorb(later);
        // Down and up again: the stack drops the step rather than keep one that does nothing.
        setObsolete(m_change.leavesAsItWas());
        return true;
    }

private:
    /// A nudge of other records is a step of its own.
    bool sameRecords(const DocumentChange &later) const
    {
        if (bool(later.before.background) != bool(m_change.before.background)
            || later.before.components.size() != m_change.before.components.size()
            || later.before.texts.size() != m_change.before.texts.size())
            return false;
        for (std::size_t i = 0; i < later.before.components.size(); ++i) {
            if (later.before.components[i].identity != m_change.before.components[i].identity)
                return false;
        }
        for (std::size_t i = 0; i < later.before.texts.size(); ++i) {
            if (later.before.texts[i].identity != m_change.before.texts[i].identity)
                return false;
        }
        return true;
    }

    EditHistory &m_history;
    DocumentChange m_change;
    EditHistory::MergeKind m_merge;
    bool m_pushed = false;
};

} // namespace

EditHistory::EditHistory(Composition &composition, SelectionModel &selection, std::function<void()> relayout,
                         QObject *parent)
    : QObject(parent), m_composition(composition), m_selection(selection), m_relayout(std::move(relayout))
{
}

void EditHistory::setPresenter(std::function<void()> before, std::function<void()> present)
{
    m_beforeRestore = std::move(before);
    m_present = std::move(present);
}

SelectionState EditHistory::currentSelection() const
{
    return selectionState(m_composition, m_selection.value());
}

void EditHistory::changeUnrecorded(const std::function<void()> &change)
{
    if (recording() || m_restoring) {
        change();
        return;
    }
    m_check.verify(m_composition, QStringLiteral("before an open or a layout"));
    m_check.pause();
    change();
    m_check.resume(m_composition);
}

void EditHistory::begin(const QString &label, MergeKind merge)
{
    if (m_restoring)
        return;
    if (m_depth++ > 0)
        return;
    m_check.verify(m_composition, QStringLiteral("before ") + label);
    // An edit may span events: a drag runs from press to release.
    m_check.pause();
    m_label = label;
    m_merge = merge;
    // The document is taken when something is about to change it: a press that only
    // selects, or a click on a box, costs nothing however large the document is.
    m_beginSelection = currentSelection();
    m_captured = false;
    m_composition.callBeforeNextChange([this] { captureBefore(); });
    emit recordingChanged(true);
}

void EditHistory::captureBefore()
{
    m_before = captureState(m_composition, m_beginSelection);
    m_captured = true;
}

void EditHistory::end()
{
    if (m_restoring || m_depth == 0 || --m_depth > 0)
        return;
    m_composition.callBeforeNextChange({});
    m_check.resume(m_composition);
    if (!m_captured) {
        emit recordingChanged(false);
        return;
    }
    DocumentChange change = changeBetween(m_before, captureState(m_composition, currentSelection()));
    m_before = {};
    const bool changedDocument = !change.isEmpty();
    if (changedDocument)
        m_stack.push(new RecordedCommand(*this, std::move(change), m_label, m_merge));
    emit recordingChanged(false);
    if (changedDocument)
        emit changed();
}

void EditHistory::restore(const DocumentSide &side)
{
    m_check.verify(m_composition, QStringLiteral("before an undo or redo"));
    m_check.pause();
    m_restoring = true;
    if (m_beforeRestore)
        m_beforeRestore();
    // The restored selection is set once the elements are back; a selection of thousands
    // kept meanwhile would follow, and be shown again after, every element put back or taken.
    if (!m_selection.value().members.empty())
        m_selection.set(Selection());
    applySide(m_composition, side, m_relayout);
    m_check.resume(m_composition);
    m_selection.set(selectionFrom(m_composition, side.selection));
    if (m_present)
        m_present();
    m_restoring = false;
    emit changed();
}

void toggleElementFlag(Composition &composition, EditHistory &history, ElementRef element, ElementFlag flag)
{
    if (!composition.hasElement(element))
        return;
    ElementFlags flags = composition.elementFlags(element);
    bool &state = flag == ElementFlag::Lock ? flags.locked : flags.hidden;
    state = !state;
    const QString label = flag == ElementFlag::Lock ? (state ? QStringLiteral("锁定") : QStringLiteral("解锁"))
                                                    : (state ? QStringLiteral("隐藏") : QStringLiteral("显示"));
    RecordedEdit edit(history, label);
    composition.setElementFlags(element, flags);
}
