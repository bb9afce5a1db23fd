/*
 * Detects document changes made outside recorded edits by comparing snapshots of the composition.
 * enable stores the report callback and takes the first snapshot. watch and unwatch bracket a
 * span: they rebase at its start and verify at its end, while resume rebases once the last pause
 * ends. firstDifference names the first mismatch, checking components, texts, rows, GUI values and
 * then the background. Save references are left out when bags are compared.
 */
#include "UnrecordedChangeCheck.h"

#include "SaveReferenceKeys.h"

#include <algorithm>

namespace {

QString describe(const ComponentRecord &c)
{
    return QStringLiteral("component #%1 %2,%3 %4x%5 %6")
        .arg(c.identity)
        .arg(c.rect.x())
        .arg(c.rect.y())
        .arg(c.rect.width())
        .arg(c.rect.height())
        .arg(withoutSaveReferences(c.bag).text());
}

QString describe(const TextRecord &t)
{
    return QStringLiteral("text #%1 %2,%3 %4x%5 %6 %7")
        .arg(t.identity)
        .arg(t.rect.x())
        .arg(t.rect.y())
        .arg(t.rect.width())
        .arg(t.rect.height())
        .arg(withoutSaveReferences(t.bag).text(), t.caption);
}

bool same(const ComponentRecord &a, const ComponentRecord &b)
{
    // The plain bag comparison runs first; only when it fails are both bags stripped of save
    // references and compared again.
    return a.identity == b.identity && a.rect == b.rect && a.rowTitle == b.rowTitle && a.flags == b.flags
           && a.picture == b.picture && (a.bag == b.bag || withoutSaveReferences(a.bag) == withoutSaveReferences(b.bag));
}

bool same(const TextRecord &a, const TextRecord &b)
{
    return a.identity == b.identity && a.rect == b.rect && a.caption == b.caption && a.flags == b.flags
           && (a.bag == b.bag || withoutSaveReferences(a.bag) == withoutSaveReferences(b.bag));
}

template <class Record>
QString firstOf(const std::vector<Record> &was, const std::vector<Record> &is)
{
    // Records are compared index by index, so an insertion in the middle reports the record at
    // that index as changed, not as added.
    for (std::size_t i = 0; i < std::max(was.size(), is.size()); ++i) {
        if (i >= was.size())
            return QStringLiteral("added: ") + describe(is[i]);
        if (i >= is.size())
            return QStringLiteral("removed: ") + describe(was[i]);
        if (!same(was[i], is[i]))
            return describe(was[i]) + QStringLiteral(" became ") + describe(is[i]);
    }
    return {};
}

} // namespace

QString firstDifference(const DocumentState &was, const DocumentState &is)
{
    if (QString found = firstOf(was.components, is.components); !found.isEmpty())
        return found;
    if (QString found = firstOf(was.texts, is.texts); !found.isEmpty())
        return found;
    if (was.rows != is.rows)
        return QStringLiteral("the layer rows");
    const BackgroundState &a = was.background;
    const BackgroundState &b = is.background;
    if (a.gui != b.gui)
        return QStringLiteral("GUI values %1|%2|%3|%4|%5 became %6|%7|%8|%9|%10")
            .arg(a.gui.path, a.gui.x, a.gui.y, a.gui.width, a.gui.height, b.gui.path, b.gui.x, b.gui.y, b.gui.width)
            .arg(b.gui.height);
    if (!(a == b))
        return QStringLiteral("the background");
    return {};
}

void UnrecordedChangeCheck::enable(Report report, const Composition &composition)
{
    m_report = std::move(report);
    rebase(composition);
}

void UnrecordedChangeCheck::watch(const Composition &composition)
{
    if (!enabled())
        return;
    // Each watch rebases, so changes made before it are never reported. Calls to watch and unwatch
    // must pair up, since m_watching counts them.
    ++m_watching;
    rebase(composition);
}

void UnrecordedChangeCheck::unwatch(const Composition &composition, const QString &moment)
{
    if (!enabled() || m_watching == 0)
        return;
    // verify returns early unless watching() holds, so it runs before the count drops.
    verify(composition, moment);
    --m_watching;
}

void UnrecordedChangeCheck::resume(const Composition &composition)
{
    // Only the resume that brings the pause count to zero rebases, so changes made while paused
    // are not reported. A resume without a pause does nothing.
    if (m_paused > 0 && --m_paused == 0)
        rebase(composition);
}

void UnrecordedChangeCheck::rebase(const Composition &composition)
{
    if (enabled())
        m_recorded = captureState(composition, {});
}

void UnrecordedChangeCheck::verify(const Composition &composition, const QString &moment)
{
    if (!enabled() || !watching() || m_paused > 0)
        return;
    DocumentState now = captureState(composition, {});
    const QString difference = firstDifference(m_recorded, now);
    if (difference.isEmpty())
        return;
    // Told once: the document as it is now is the ground for what follows.
    m_recorded = std::move(now);
    m_report(QStringLiteral("the document changed outside a recorded edit (%1): %2").arg(moment, difference));
}
