#pragma once

#include "DocumentState.h"

#include <QString>
#include <functional>

/// Tells of a change of the document that no recorded edit, undo, redo, open or layout
/// made: such a change would be lost to undo. Off unless enabled, as the tests do; the
/// save's record of where it wrote and the selection are no such change.
class UnrecordedChangeCheck
{
public:
    using Report = std::function<void(const QString &fault)>;

    void enable(Report report, const Composition &composition);
    bool enabled() const { return bool(m_report); }

    /// Between `watch` and `unwatch` (which may nest) changes are looked for: `watch`
    /// takes the document as it is, `unwatch` compares.
    void watch(const Composition &composition);
    void unwatch(const Composition &composition, const QString &moment);
    bool watching() const { return m_watching > 0; }

    /// While paused (pauses nest), changes are no fault: an open or a layout is under way.
    /// The document the last resume leaves is taken as reached by a recorded way.
    void pause() { ++m_paused; }
    void resume(const Composition &composition);

    /// The document as it is now was reached by a recorded way.
    void rebase(const Composition &composition);
    /// Reports when the document differs from what was last reached by a recorded way.
    void verify(const Composition &composition, const QString &moment);

private:
    Report m_report;
    DocumentState m_recorded;
    int m_watching = 0;
    int m_paused = 0;
};

/// The first difference between two states, the selection and the save's references
/// aside; empty when there is none.
QString firstDifference(const DocumentState &was, const DocumentState &is);
