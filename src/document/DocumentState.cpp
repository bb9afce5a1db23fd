/*
 * Turns the composition into a DocumentState, finds what differs between two states as a
 * DocumentChange, and puts one side of such a change back into a Composition. A state holds copies
 * of every record, with boxes measured from the background's top-left corner, both row lists, the
 * background's values and the selection by identity. changeBetween keeps only the records that
 * differ, each as a matching pair of entries in `before` and `after`, where an entry without a
 * record means the record is absent on that side. absorb merges a later change into an earlier
 * one, and applySide replays a side through the composition's mutators, so every view hears of
 * each step. selectionState and selectionFrom move a selection between indices and identities, so
 * that a selection outlives renumbering.
 */
#include "DocumentState.h"

#include "OrderChange.h"
#include "SaveReferenceKeys.h"

#include <algorithm>
#include <climits>

namespace {

// Maps each identity to its 1-based place, matching the composition's indices; `value()` on a
// missing identity gives 0, which callers read as "absent".
template <class Record>
QHash<quint64, int> positionsOf(const std::vector<Record> &records)
{
    QHash<quint64, int> positions;
    positions.reserve(int(records.size()));
    for (int i = 0; i < int(records.size()); ++i)
        positions.insert(records[i].identity, i + 1);
    return positions;
}

// Maps each identity in either tab to its tab and 1-based row; a missing identity gives {0, 0}.
QHash<quint64, RowPlace> rowPlacesOf(const std::array<std::vector<quint64>, 2> &rows)
{
    QHash<quint64, RowPlace> places;
    for (int tab = 0; tab < 2; ++tab) {
        for (int i = 0; i < int(rows[tab].size()); ++i)
            places.insert(rows[tab][i], {tab, i + 1});
    }
    return places;
}

/// A table by identity, made the first time it is asked for.
template <class Value>
class LazyTable
{
public:
    // `make` runs at most once, on the first call; the lambdas given here capture the states by
    // reference, so a table must not outlive them.
    explicit LazyTable(std::function<QHash<quint64, Value>()> make) : m_make(std::move(make)) {}

    const QHash<quint64, Value> &operator()()
    {
        if (!m_table)
            m_table = m_make();
        return *m_table;
    }

private:
    std::function<QHash<quint64, Value>()> m_make;
    std::optional<QHash<quint64, Value>> m_table;
};

// Identity is not compared, because callers pair records by identity first. The pixel comparison
// of the pictures comes last, so the cheaper fields can settle a difference first.
bool sameComponent(const ComponentRecord &a, const ComponentRecord &b)
{
    return a.bag == b.bag && a.rect == b.rect && a.rowTitle == b.rowTitle && a.flags == b.flags
           && a.picture == b.picture;
}

bool sameText(const TextRecord &a, const TextRecord &b)
{
    return a.bag == b.bag && a.rect == b.rect && a.caption == b.caption && a.flags == b.flags;
}

/// The live bag takes the undone one's values; the save's references stay as they are.
AttributeBag restoredBag(const AttributeBag &target, const AttributeBag &live)
{
    if (sameSaveReferences(target, live))
        return target;
    return withSaveReferencesOf(live, withoutSaveReferences(target));
}

/// Removes the records the side does not hold and puts back the ones it holds that are
/// gone: removals from the last, insertions from the first, so each lands at its index.
template <class Entry, class IndexOf, class Remove, class Insert>
void removeAndInsert(const std::vector<Entry> &entries, IndexOf indexOf, Remove remove, Insert insert)
{
    // Removals go from the highest index down, so each one leaves the lower indices still to
    // remove where they were: removing 5 and then 2 hits both records, while removing 2 first
    // would shift the 5 to 4. Insertions go from the lowest index up, so putting back 2 and then 4
    // lands each at the index it had.
    std::vector<int> removed;
    std::vector<const Entry *> inserted;
    for (const Entry &entry : entries) {
        const int now = indexOf(entry.identity);
        if (!entry.record && now)
            removed.push_back(now);
        else if (entry.record && !now)
            inserted.push_back(&entry);
    }
    std::sort(removed.rbegin(), removed.rend());
    for (int index : removed)
        remove(index);
    std::sort(inserted.begin(), inserted.end(), [](auto *a, auto *b) { return a->index < b->index; });
    for (const Entry *entry : inserted)
        insert(*entry);
}

void applyComponents(Composition &composition, const DocumentSide &side, QPoint origin)
{
    removeAndInsert(
        side.components, [&](quint64 identity) { return composition.componentIndexOf(identity); },
        [&](int index) { composition.removeComponent(index); },
        [&](const DocumentSide::Component &entry) {
            ComponentRecord record = *entry.record;
            record.rect.translate(origin);
            // INT_MAX only appends the row at the end of its tab for now; the whole row lists are
            // set at the end of this function.
            composition.insertComponent(entry.index, std::move(record), {entry.row.tab, INT_MAX});
        });
    // A side carries a component order only when changeBetween found the order itself changed, so
    // this runs after every removal and insertion.
    if (side.componentOrder)
        applyComponentOrder(composition, *side.componentOrder);
    for (const DocumentSide::Component &entry : side.components) {
        const int now = composition.componentIndexOf(entry.identity);
        if (!entry.record || !now)
            continue;
        const ComponentRecord &live = composition.component(now);
        // The save references stay the live ones (see restoredBag); the other values come from the
        // side.
        const AttributeBag bag = restoredBag(entry.record->bag, live.bag);
        if (live.bag != bag)
            composition.setComponentBag(now, bag);
        if (!(live.picture == entry.record->picture))
            composition.setComponentPicture(now, entry.record->picture);
        composition.setElementFlags(ElementRef::component(now), entry.record->flags);
        composition.setComponentRect(now, entry.record->rect.translated(origin));
    }

    // The rows the change touched leave their lists and go back in, top first, so that
    // each lands at its place among the rows that did not move.
    QSet<quint64> touched;
    touched.reserve(int(side.components.size()));
    std::vector<std::pair<RowPlace, quint64>> placed;
    for (const DocumentSide::Component &entry : side.components) {
        touched.insert(entry.identity);
        if (entry.record)
            placed.emplace_back(entry.row, entry.identity);
    }
    const std::array<std::vector<quint64>, 2> rows =
        rowsWithPlaced({composition.rowOrder(0), composition.rowOrder(1)}, touched, std::move(placed));
    composition.setRowOrders(side.rows ? rowsOf(*side.rows, rows) : rows);
}

// Texts have no rows or separate order: an id is their only place, and insertText and removeText
// renumber the later ids.
void applyTexts(Composition &composition, const DocumentSide &side, QPoint origin)
{
    removeAndInsert(
        side.texts, [&](quint64 identity) { return composition.textIdOf(identity); },
        [&](int id) { composition.removeText(id); },
        [&](const DocumentSide::Text &entry) {
            TextRecord record = *entry.record;
            record.rect.translate(origin);
            composition.insertText(entry.index, std::move(record));
        });
    for (const DocumentSide::Text &entry : side.texts) {
        const int now = composition.textIdOf(entry.identity);
        if (!entry.record || !now)
            continue;
        const TextRecord &live = composition.text(now);
        const AttributeBag bag = restoredBag(entry.record->bag, live.bag);
        if (live.bag != bag)
            composition.setTextBag(now, bag);
        if (live.caption != entry.record->caption)
            composition.setTextCaption(now, entry.record->caption);
        composition.setElementFlags(ElementRef::text(now), entry.record->flags);
        composition.setTextRect(now, entry.record->rect.translated(origin));
    }
}

// The GUI values are set first, then the picture, which is set only when its pixels differ.
void applyBackground(Composition &composition, const BackgroundState &background,
                     const std::function<void()> &relayout)
{
    composition.setGuiValues(background.gui);
    if (!(composition.background().picture == background.picture))
        composition.setBackgroundPicture(background.picture);
    composition.markBackgroundSet(background.set);
    // The background is never hidden, so only its lock comes from the state.
    composition.setElementFlags(ElementRef::background(), {background.locked, false});
    // A resize keeps the top-left corner where it is. The Canvas then needs laying out again,
    // since its layout reserves room by the background's size.
    if (composition.backgroundRect().size() != background.size) {
        composition.setBackgroundRect({composition.backgroundRect().topLeft(), background.size});
        if (relayout)
            relayout();
    }
}

/// Each key's values, in their order: what the first-occurrence rule reads, without the
/// order of different keys' lines, which storing a value changes.
std::vector<QStringView> linesByKey(const QString &text)
{
    // Splits on CRLF and stable-sorts by the text before ':', so lines of one key keep their
    // order. For example, "b:1", "a:2", "b:3" becomes "a:2", "b:1", "b:3".
    std::vector<QStringView> lines;
    for (QStringView line : QStringView(text).split(QStringLiteral("\r\n")))
        lines.push_back(line);
    std::stable_sort(lines.begin(), lines.end(), [](QStringView a, QStringView b) {
        return a.left(a.indexOf(u':')) < b.left(b.indexOf(u':'));
    });
    return lines;
}

/// A save in between changes no step: where it wrote is never undone.
bool alikeBags(const AttributeBag &a, const AttributeBag &b)
{
    // Two bags are alike when they are equal, or when they differ only in their save references or
    // in how lines of different keys are interleaved.
    return a == b
           || linesByKey(withoutSaveReferences(a).text()) == linesByKey(withoutSaveReferences(b).text());
}

template <class Entry, class Alike>
bool sameEntries(const std::vector<Entry> &before, const std::vector<Entry> &after, Alike alike)
{
    // Relies on both vectors having the same length and the same identity at each position, which
    // changeBetween keeps by pushing the entries in pairs.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Entry &was = before[i];
        const Entry &is = after[i];
        if (bool(was.record) != bool(is.record))
            return false;
        if (was.record && (was.index != is.index || !alike(*was.record, *is.record)))
            return false;
    }
    return true;
}

template <class Entry>
Entry *entryOf(std::vector<Entry> &entries, quint64 identity)
{
    // A linear search by identity; returns nullptr when no entry holds that identity.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [identity](const Entry &entry) { return entry.identity == identity; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

// Boxes are stored relative to the background's corner, so moving the background together with
// every element leaves the captured records unchanged.
DocumentState captureState(const Composition &composition, const SelectionState &selection)
{
    const QPoint origin = composition.backgroundRect().topLeft();
    DocumentState state;
    state.components.reserve(composition.componentCount());
    for (int index = 1; index <= composition.componentCount(); ++index) {
        state.components.push_back(composition.component(index));
        state.components.back().rect.translate(-origin);
    }
    state.rows = {composition.rowOrder(0), composition.rowOrder(1)};
    state.texts.reserve(composition.textCount());
    for (int id = 1; id <= composition.textCount(); ++id) {
        state.texts.push_back(composition.text(id));
        state.texts.back().rect.translate(-origin);
    }
    const BackgroundRecord &background = composition.background();
    state.background = {background.rect.size(), background.picture, background.set, composition.guiValues(),
                        background.locked};
    state.selection = selection;
    return state;
}

// The result holds only components and texts whose content, presence or row tab changed, plus the
// background, the orders and the row lists when those differ; the selections are always copied.
DocumentChange changeBetween(const DocumentState &before, const DocumentState &after)
{
    DocumentChange change;
    change.before.selection = before.selection;
    change.after.selection = after.selection;

    // Most edits leave every component at its index and every row in its place: then no
    // record needs finding by its identity, and the tables for that are never made.
    const bool sameOrder = std::equal(before.components.begin(), before.components.end(), after.components.begin(),
                                      after.components.end(), [](const ComponentRecord &a, const ComponentRecord &b) {
                                          return a.identity == b.identity;
                                      });
    const bool sameRows = before.rows == after.rows;
    LazyTable<int> beforeIndex([&] { return positionsOf(before.components); });
    LazyTable<int> afterIndex([&] { return positionsOf(after.components); });
    LazyTable<RowPlace> beforeRows([&] { return rowPlacesOf(before.rows); });
    LazyTable<RowPlace> changedRows([&] { return rowPlacesOf(after.rows); });
    // With equal row lists, one table serves both sides and is built at most once.
    LazyTable<RowPlace> &afterRows = sameRows ? beforeRows : changedRows;
    // An index of 0 leaves the entry without a record, row or index, which marks the component as
    // absent on that side.
    const auto componentSide = [](const DocumentState &state, int index, LazyTable<RowPlace> &rows, quint64 identity) {
        DocumentSide::Component side{identity, std::nullopt, 0, {}};
        if (index) {
            side.record = state.components[index - 1];
            side.index = index;
            side.row = rows().value(identity);
        }
        return side;
    };
    for (int i = 0; i < int(before.components.size()); ++i) {
        const ComponentRecord &record = before.components[i];
        // With the same order, the component at i in `before` is also at i in `after`, so no table
        // is made.
        const int now = sameOrder ? i + 1 : afterIndex().value(record.identity);
        // A change of row within the same tab is left out of the entry and carried by the whole
        // row lists instead.
        if (now && sameComponent(record, after.components[now - 1])
            && (sameRows || beforeRows().value(record.identity).tab == afterRows().value(record.identity).tab))
            continue;
        change.before.components.push_back(componentSide(before, i + 1, beforeRows, record.identity));
        change.after.components.push_back(componentSide(after, now, afterRows, record.identity));
    }
    // With the same order, both lists hold the same identities, so no component can be new.
    for (int i = 0; !sameOrder && i < int(after.components.size()); ++i) {
        const quint64 identity = after.components[i].identity;
        if (beforeIndex().contains(identity))
            continue;
        change.before.components.push_back(componentSide(before, 0, beforeRows, identity));
        change.after.components.push_back(componentSide(after, i + 1, afterRows, identity));
    }

    if (!sameOrder) {
        const std::vector<quint64> beforeOrder = identitiesOf(before.components);
        const std::vector<quint64> afterOrder = identitiesOf(after.components);
        if (reordered(beforeOrder, afterOrder)) {
            change.before.componentOrder = beforeOrder;
            change.after.componentOrder = afterOrder;
        }
    }
    // Whole row lists are kept only when a tab's order changed; membership changes alone are
    // carried by the component entries.
    if (!sameRows && (reordered(before.rows[0], after.rows[0]) || reordered(before.rows[1], after.rows[1]))) {
        change.before.rows = before.rows;
        change.after.rows = after.rows;
    }

    // Texts are paired through plain tables, since their ids are their only place.
    const QHash<quint64, int> beforeIds = positionsOf(before.texts);
    const QHash<quint64, int> afterIds = positionsOf(after.texts);
    const auto textSide = [](const DocumentState &state, const QHash<quint64, int> &ids, quint64 identity) {
        DocumentSide::Text side{identity, std::nullopt, 0};
        if (const int id = ids.value(identity)) {
            side.record = state.texts[id - 1];
            side.index = id;
        }
        return side;
    };
    for (const TextRecord &record : before.texts) {
        const int now = afterIds.value(record.identity);
        if (now && sameText(record, after.texts[now - 1]))
            continue;
        change.before.texts.push_back(textSide(before, beforeIds, record.identity));
        change.after.texts.push_back(textSide(after, afterIds, record.identity));
    }
    for (const TextRecord &record : after.texts) {
        if (beforeIds.contains(record.identity))
            continue;
        change.before.texts.push_back(textSide(before, beforeIds, record.identity));
        change.after.texts.push_back(textSide(after, afterIds, record.identity));
    }

    // The background's values are always captured, so any difference between them puts both whole
    // values into the change.
    if (!(before.background == after.background)) {
        change.before.background = before.background;
        change.after.background = after.background;
    }
    return change;
}

// A side in which every component and text is present, with its index and row, and which also
// carries the background and the selection: applying it brings the composition to the whole state.
DocumentSide wholeSide(const DocumentState &state)
{
    const QHash<quint64, RowPlace> rows = rowPlacesOf(state.rows);
    DocumentSide side;
    side.components.reserve(state.components.size());
    for (int i = 0; i < int(state.components.size()); ++i) {
        const ComponentRecord &record = state.components[i];
        side.components.push_back({record.identity, record, i + 1, rows.value(record.identity)});
    }
    side.texts.reserve(state.texts.size());
    for (int i = 0; i < int(state.texts.size()); ++i)
        side.texts.push_back({state.texts[i].identity, state.texts[i], i + 1});
    side.background = state.background;
    side.selection = state.selection;
    return side;
}

// Only `before` is checked, because changeBetween and absorb fill `before` and `after` together.
bool DocumentChange::isEmpty() const
{
    return before.components.empty() && before.texts.empty() && !before.background && !before.componentOrder
           && !before.rows;
}

// True when applying the change would change nothing that matters. Bags are compared by alikeBags,
// so a save made between the two sides does not count, and rows are compared only for components
// present on both sides.
bool DocumentChange::leavesAsItWas() const
{
    const bool componentsAlike =
        sameEntries(before.components, after.components, [](const ComponentRecord &a, const ComponentRecord &b) {
            return alikeBags(a.bag, b.bag) && a.rect == b.rect && a.rowTitle == b.rowTitle && a.flags == b.flags
                   && a.picture == b.picture;
        });
    const bool textsAlike = sameEntries(before.texts, after.texts, [](const TextRecord &a, const TextRecord &b) {
        return alikeBags(a.bag, b.bag) && a.rect == b.rect && a.caption == b.caption && a.flags == b.flags;
    });
    for (std::size_t i = 0; i < before.components.size(); ++i) {
        if (before.components[i].record && before.components[i].row != after.components[i].row)
            return false;
    }
    return componentsAlike && textsAlike && before.background == after.background
           && before.componentOrder == after.componentOrder && before.rows == after.rows;
}

// An identity already in this change keeps its earliest `before` entry and takes the later `after`
// entry; one not yet here is appended on both sides. For the background, the order and the rows,
// the earliest `before` is kept and the latest `after` wins, and the selection becomes the later
// one's.
void DocumentChange::absorb(const DocumentChange &later)
{
    for (std::size_t i = 0; i < later.before.components.size(); ++i) {
        const quint64 identity = later.before.components[i].identity;
        if (DocumentSide::Component *mine = entryOf(after.components, identity)) {
            *mine = later.after.components[i];
        } else {
            before.components.push_back(later.before.components[i]);
            after.components.push_back(later.after.components[i]);
        }
    }
    for (std::size_t i = 0; i < later.before.texts.size(); ++i) {
        const quint64 identity = later.before.texts[i].identity;
        if (DocumentSide::Text *mine = entryOf(after.texts, identity)) {
            *mine = later.after.texts[i];
        } else {
            before.texts.push_back(later.before.texts[i]);
            after.texts.push_back(later.after.texts[i]);
        }
    }
    if (later.after.background) {
        if (!before.background)
            before.background = later.before.background;
        after.background = later.after.background;
    }
    if (later.after.componentOrder) {
        if (!before.componentOrder)
            before.componentOrder = later.before.componentOrder;
        after.componentOrder = later.after.componentOrder;
    }
    if (later.after.rows) {
        if (!before.rows)
            before.rows = later.before.rows;
        after.rows = later.after.rows;
    }
    after.selection = later.after.selection;
}

// The background goes first, so `origin` is read after any resize and relayout, and every box
// lands relative to the corner as it then stands.
void applySide(Composition &composition, const DocumentSide &side, const std::function<void()> &relayout)
{
    if (side.background)
        applyBackground(composition, *side.background, relayout);
    const QPoint origin = composition.backgroundRect().topLeft();
    applyComponents(composition, side, origin);
    applyTexts(composition, side, origin);
}

// Indices become identities; a main component, a text or a member that no longer exists is left
// out.
SelectionState selectionState(const Composition &composition, const Selection &selection)
{
    SelectionState state;
    state.elementKind = selection.element.kind;
    if (selection.element.isComponent() && composition.hasComponent(selection.element.index))
        state.component = composition.component(selection.element.index).identity;
    state.kind = selection.kind;
    if (selection.text >= 1 && selection.text <= composition.textCount())
        state.text = composition.text(selection.text).identity;
    for (ElementRef member : selection.members) {
        if (!composition.hasElement(member))
            continue;
        const bool text = member.kind == ElementRef::Kind::Text;
        state.members.push_back({member.kind, text ? composition.text(member.index).identity
                                                   : composition.component(member.index).identity});
    }
    return state;
}

// A main component that is gone falls back to the background, a text that is gone gives 0, and
// members that are gone are dropped.
Selection selectionFrom(const Composition &composition, const SelectionState &state)
{
    Selection selection;
    selection.kind = state.kind;
    selection.element = {state.elementKind, 0};
    if (state.elementKind == ElementRef::Kind::Component) {
        const int index = composition.componentIndexOf(state.component);
        selection.element = index ? ElementRef::component(index) : ElementRef::background();
    }
    selection.text = state.text ? composition.textIdOf(state.text) : 0;
    for (const SelectionState::Member &member : state.members) {
        const bool text = member.kind == ElementRef::Kind::Text;
        if (const int index = text ? composition.textIdOf(member.identity) : composition.componentIndexOf(member.identity))
            selection.members.push_back({member.kind, index});
    }
    // A multiple selection needs at least two members, so when fewer remain the selection falls
    // back to the single element.
    if (selection.members.size() < 2)
        selection.members.clear();
    return selection;
}
