/*
 * Holds the document's components and texts, each in a vector addressed from 1 (a component's
 * index, a text's id), each record carrying an identity that stays with it as it moves. Two hash
 * tables map identity to 0-based place, and renumberPlaces rewrites them after every insertion,
 * removal or move. One list per tab keeps component identities in row order. A table keeps each
 * identity's save references even after its record is removed, so a record put back regains them.
 * Every change to a record, the rows, the background or the GUI values calls aboutToChange() first
 * and emits a signal after.
 */
#include "Composition.h"

#include <algorithm>

Composition::Composition(QObject *parent) : QObject(parent) {}

// The copy has no parent but takes the identity counter too, so identities handed out by either go
// on from the same point.
std::unique_ptr<Composition> Composition::snapshot() const
{
    auto copy = std::make_unique<Composition>();
    copy->m_components = m_components;
    copy->m_texts = m_texts;
    copy->m_componentPlaces = m_componentPlaces;
    copy->m_textPlaces = m_textPlaces;
    copy->m_background = m_background;
    copy->m_gui = m_gui;
    copy->m_rows = m_rows;
    copy->m_nextIdentity = m_nextIdentity;
    copy->m_saveReferences = m_saveReferences;
    copy->m_unreadReferences = m_unreadReferences;
    copy->m_keptFiles = m_keptFiles;
    return copy;
}

namespace {

// Returns the 1-based place, or 0 for an identity with no record, which setSaveReferences tests as
// false.
template <class Record>
int positionOf(const std::vector<Record> &records, const QHash<quint64, int> &places, quint64 identity)
{
    const auto found = places.constFind(identity);
    if (found == places.constEnd())
        return 0;
    Q_ASSERT(records.at(*found).identity == identity);
    return *found + 1;
}

/// Gives the records from `first` to `last` (0-based, both included) their places anew,
/// after an insertion, a removal or a move shifted them.
template <class Record>
void renumberPlaces(const std::vector<Record> &records, QHash<quint64, int> &places, int first, int last)
{
    // Out-of-range ends are clamped. Removing index 3 of 5 renumbers places 2 to 3 of the 4 left;
    // the caller must drop the removed identity's entry.
    for (int place = std::max(first, 0); place <= last && place < int(records.size()); ++place)
        places.insert(records[place].identity, place);
}

/// A record put back keeps where the last save wrote it, whatever its bag held when it
/// left; one never known takes what its bag names.
void putBackSaveReferences(QHash<quint64, SaveReferences> &table, quint64 identity, AttributeBag &bag)
{
    // `bag` is changed in place, before the caller moves the record into its vector.
    const auto known = table.constFind(identity);
    if (known != table.constEnd())
        bag = withSaveReferences(bag, *known);
    else
        table.insert(identity, saveReferencesIn(bag));
}

/// Keeps what a record's new bag names as where the last save wrote it. Most bag changes
/// leave that as it was: the table, which a snapshot may share, is then not written.
void recordSaveReferences(QHash<quint64, SaveReferences> &table, quint64 identity, const AttributeBag &bag)
{
    const SaveReferences references = saveReferencesIn(bag);
    const auto known = table.constFind(identity);
    if (known == table.constEnd() || *known != references)
        table.insert(identity, references);
}

// Sets the "id" line of every text from `id` to the last to its 1-based place. bagSet moves that
// line to the end of the bag.
void renumberTextsFrom(std::vector<TextRecord> &texts, int id)
{
    // The saved configuration numbers texts by their place.
    for (int later = id; later <= int(texts.size()); ++later) {
        AttributeBag &bag = texts[later - 1].bag;
        bag = bagSet(bag, u"id", QString::number(later));
    }
}

} // namespace

int kindTab(const AttributeBag &bag)
{
    // Tab 1 only for a type of exactly "bt"; any other type, or none, gives tab 0.
    return bagGet(bag, u"type") == QStringLiteral("bt") ? 1 : 0;
}

int Composition::componentIndexOf(quint64 identity) const
{
    return positionOf(m_components, m_componentPlaces, identity);
}

int Composition::textIdOf(quint64 identity) const
{
    return positionOf(m_texts, m_textPlaces, identity);
}

int Composition::addComponent(ComponentRecord record)
{
    aboutToChange();
    // A new record always gets a fresh identity from the counter, whatever identity it came with.
    record.identity = m_nextIdentity++;
    m_saveReferences.insert(record.identity, saveReferencesIn(record.bag));
    m_rows[kindTab(record.bag)].push_back(record.identity);
    // componentCount() before push_back is the new record's 0-based place; the returned index is
    // 1-based.
    m_componentPlaces.insert(record.identity, componentCount());
    m_components.push_back(std::move(record));
    const int index = componentCount();
    emit componentAdded(index);
    return index;
}

void Composition::insertComponent(int index, ComponentRecord record, RowPlace row)
{
    aboutToChange();
    // The record keeps its own identity; raising the counter past it keeps later identities from
    // repeating it.
    m_nextIdentity = std::max(m_nextIdentity, record.identity + 1);
    putBackSaveReferences(m_saveReferences, record.identity, record.bag);
    std::vector<quint64> &rows = m_rows.at(row.tab);
    // row.position is 1-based and clamped, so 0 or anything past the end lands at the front or the
    // back. row.tab must be 0 or 1, since at() throws otherwise.
    rows.insert(rows.begin() + std::clamp(row.position - 1, 0, int(rows.size())), record.identity);
    // index runs from 1 to componentCount() + 1.
    m_components.insert(m_components.begin() + (index - 1), std::move(record));
    renumberPlaces(m_components, m_componentPlaces, index - 1, componentCount() - 1);
    emit componentAdded(index);
}

void Composition::moveComponent(int from, int to)
{
    // Both indices must name existing components; the tab row lists stay as they are.
    if (from == to || !hasComponent(from) || !hasComponent(to))
        return;
    aboutToChange();
    ComponentRecord moved = std::move(m_components[from - 1]);
    m_components.erase(m_components.begin() + (from - 1));
    m_components.insert(m_components.begin() + (to - 1), std::move(moved));
    // Only the places between `from` and `to` shift: moving 2 to 5 renumbers places 1 to 4.
    renumberPlaces(m_components, m_componentPlaces, std::min(from, to) - 1, std::max(from, to) - 1);
    emit componentMoved(from, to);
}

RowPlace Composition::rowPlace(int index) const
{
    const quint64 identity = component(index).identity;
    // The tab of its kind first, from the bottom: the row asked for most is that of a
    // component just added.
    const int kind = kindTab(component(index).bag);
    for (int tab : {kind, 1 - kind}) {
        const std::vector<quint64> &rows = m_rows[tab];
        const auto found = std::find(rows.rbegin(), rows.rend(), identity);
        if (found != rows.rend())
            return {tab, int(rows.rend() - found)};
    }
    return {};
}

void Composition::setRowPlace(int index, RowPlace row)
{
    const RowPlace from = rowPlace(index);
    if (from == row)
        return;
    aboutToChange();
    const quint64 identity = component(index).identity;
    std::vector<quint64> &oldRows = m_rows.at(from.tab);
    // Erased before inserting, so within one tab row.position counts in the list without the
    // component: moving a to 3 in [a, b, c] gives [b, c, a].
    oldRows.erase(oldRows.begin() + (from.position - 1));
    std::vector<quint64> &newRows = m_rows.at(row.tab);
    newRows.insert(newRows.begin() + std::clamp(row.position - 1, 0, int(newRows.size())), identity);
    emit rowPlaceChanged(index);
}

void Composition::setComponentRect(int index, const QRect &rect)
{
    QRect &current = m_components.at(index - 1).rect;
    if (current == rect)
        return;
    aboutToChange();
    current = rect;
    emit componentRectChanged(index);
}

void Composition::setComponentBag(int index, const AttributeBag &bag)
{
    // A release stores the boxes' place even where nothing moved.
    if (m_components.at(index - 1).bag == bag)
        return;
    aboutToChange();
    m_components.at(index - 1).bag = bag;
    recordSaveReferences(m_saveReferences, m_components.at(index - 1).identity, bag);
    emit componentBagChanged(index);
}

void Composition::setComponentPicture(int index, const QImage &picture)
{
    // There is no equality check: every call counts as a change and emits.
    aboutToChange();
    m_components.at(index - 1).picture = picture;
    emit componentPictureChanged(index);
}

void Composition::setRowOrders(const std::array<std::vector<quint64>, 2> &rows)
{
    if (m_rows == rows)
        return;
    aboutToChange();
    m_rows = rows;
    emit rowOrdersChanged();
}

void Composition::removeComponent(int index)
{
    aboutToChange();
    const quint64 identity = component(index).identity;
    // Searched from the end: clearing and deleting many go from the last component, whose
    // row is mostly the last of its tab.
    for (std::vector<quint64> &rows : m_rows) {
        const auto row = std::find(rows.rbegin(), rows.rend(), identity);
        if (row != rows.rend())
            rows.erase(std::next(row).base());
    }
    m_components.erase(m_components.begin() + (index - 1));
    // Its save references stay in m_saveReferences, for insertComponent to put back.
    m_componentPlaces.remove(identity);
    renumberPlaces(m_components, m_componentPlaces, index - 1, componentCount() - 1);
    emit componentRemoved(index);
}

int Composition::addText(TextRecord record)
{
    aboutToChange();
    record.identity = m_nextIdentity++;
    m_saveReferences.insert(record.identity, saveReferencesIn(record.bag));
    m_textPlaces.insert(record.identity, textCount());
    m_texts.push_back(std::move(record));
    const int id = textCount();
    emit textAdded(id);
    return id;
}

void Composition::insertText(int id, TextRecord record)
{
    aboutToChange();
    m_nextIdentity = std::max(m_nextIdentity, record.identity + 1);
    putBackSaveReferences(m_saveReferences, record.identity, record.bag);
    m_texts.insert(m_texts.begin() + (id - 1), std::move(record));
    renumberPlaces(m_texts, m_textPlaces, id - 1, textCount() - 1);
    // The inserted text keeps the id its bag holds; only the texts after it are renumbered.
    renumberTextsFrom(m_texts, id + 1);
    emit textAdded(id);
}

void Composition::setTextRect(int id, const QRect &rect)
{
    QRect &current = m_texts.at(id - 1).rect;
    if (current == rect)
        return;
    aboutToChange();
    current = rect;
    emit textRectChanged(id);
}

void Composition::setTextBag(int id, const AttributeBag &bag)
{
    if (m_texts.at(id - 1).bag == bag)
        return;
    aboutToChange();
    m_texts.at(id - 1).bag = bag;
    recordSaveReferences(m_saveReferences, m_texts.at(id - 1).identity, bag);
    emit textBagChanged(id);
}

void Composition::setTextCaption(int id, const QString &caption)
{
    aboutToChange();
    m_texts.at(id - 1).caption = caption;
    emit textCaptionChanged(id);
}

void Composition::removeText(int id)
{
    aboutToChange();
    // The identity is read before the erase, after which text(id) would name the next text.
    m_textPlaces.remove(text(id).identity);
    m_texts.erase(m_texts.begin() + (id - 1));
    renumberPlaces(m_texts, m_textPlaces, id - 1, textCount() - 1);
    renumberTextsFrom(m_texts, id);
    emit textRemoved(id);
}

void Composition::setSaveReferences(quint64 identity, const SaveReferences &references)
{
    // A live record changes through its bag setter, so the bag, the table and the change signal
    // move together. A removed one has only its table entry changed, which putBackSaveReferences
    // writes into its bag when it returns.
    if (const int index = componentIndexOf(identity))
        setComponentBag(index, withSaveReferences(component(index).bag, references));
    else if (const int id = textIdOf(identity))
        setTextBag(id, withSaveReferences(text(id).bag, references));
    else
        m_saveReferences.insert(identity, references);
}

void Composition::setBackgroundRect(const QRect &rect)
{
    if (m_background.rect == rect)
        return;
    aboutToChange();
    m_background.rect = rect;
    emit backgroundChanged();
}

void Composition::moveBackgroundWithElements(QPoint topLeft)
{
    // Moving the background from (10,10) to (15,8) adds (5,-2) to every component and text rect.
    const QPoint offset = topLeft - m_background.rect.topLeft();
    if (offset.isNull())
        return;
    aboutToChange();
    m_background.rect.moveTopLeft(topLeft);
    for (ComponentRecord &component : m_components)
        component.rect.translate(offset);
    for (TextRecord &text : m_texts)
        text.rect.translate(offset);
    // placesShifted comes before backgroundChanged, once all rects have moved.
    emit placesShifted(offset);
    emit backgroundChanged();
}

void Composition::setBackgroundPicture(const QImage &picture)
{
    aboutToChange();
    m_background.picture = picture;
    emit backgroundChanged();
}

void Composition::markBackgroundSet(bool set)
{
    if (m_background.set == set)
        return;
    aboutToChange();
    m_background.set = set;
    emit backgroundChanged();
}

void Composition::setGuiValues(const GuiValues &values)
{
    if (m_gui == values)
        return;
    aboutToChange();
    m_gui = values;
    emit guiValuesChanged();
}

ElementFlags Composition::elementFlags(ElementRef element) const
{
    if (!hasElement(element))
        return {};
    switch (element.kind) {
    // The background is never hidden; only its lock is kept.
    case ElementRef::Kind::Background: return {m_background.locked, false};
    case ElementRef::Kind::Component: return component(element.index).flags;
    case ElementRef::Kind::Text: return text(element.index).flags;
    case ElementRef::Kind::Nothing: break;
    }
    return {};
}

void Composition::setElementFlags(ElementRef element, ElementFlags flags)
{
    // This is set before the comparison, so asking to hide the background changes nothing unless
    // the lock differs too.
    if (element.kind == ElementRef::Kind::Background)
        flags.hidden = false;
    if (!hasElement(element) || elementFlags(element) == flags)
        return;
    aboutToChange();
    switch (element.kind) {
    case ElementRef::Kind::Background: m_background.locked = flags.locked; break;
    case ElementRef::Kind::Component: m_components[element.index - 1].flags = flags; break;
    case ElementRef::Kind::Text: m_texts[element.index - 1].flags = flags; break;
    case ElementRef::Kind::Nothing: break;
    }
    emit elementFlagsChanged(element);
}

bool Composition::hasElement(ElementRef element) const
{
    switch (element.kind) {
    case ElementRef::Kind::Background: return true;
    case ElementRef::Kind::Component: return hasComponent(element.index);
    case ElementRef::Kind::Text: return element.index >= 1 && element.index <= textCount();
    case ElementRef::Kind::Nothing: break;
    }
    return false;
}

QRect Composition::elementRect(ElementRef element) const
{
    if (!hasElement(element))
        return {};
    switch (element.kind) {
    case ElementRef::Kind::Background: return m_background.rect;
    case ElementRef::Kind::Component: return component(element.index).rect;
    case ElementRef::Kind::Text: return text(element.index).rect;
    case ElementRef::Kind::Nothing: break;
    }
    return {};
}

void Composition::setElementRect(ElementRef element, const QRect &rect)
{
    // Nothing is ignored. Indices are not checked here but by the setters' at(), which throws.
    switch (element.kind) {
    case ElementRef::Kind::Background: setBackgroundRect(rect); break;
    case ElementRef::Kind::Component: setComponentRect(element.index, rect); break;
    case ElementRef::Kind::Text: setTextRect(element.index, rect); break;
    case ElementRef::Kind::Nothing: break;
    }
}

AttributeBag Composition::elementBag(ElementRef element) const
{
    if (!hasElement(element))
        return {};
    // The background and Nothing have no bag and give an empty one.
    if (element.kind == ElementRef::Kind::Component)
        return component(element.index).bag;
    if (element.kind == ElementRef::Kind::Text)
        return text(element.index).bag;
    return {};
}

void Composition::setElementBag(ElementRef element, const AttributeBag &bag)
{
    // Setting the background's or Nothing's bag does nothing.
    if (element.kind == ElementRef::Kind::Component)
        setComponentBag(element.index, bag);
    else if (element.kind == ElementRef::Kind::Text)
        setTextBag(element.index, bag);
}
