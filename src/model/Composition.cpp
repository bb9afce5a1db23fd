/*
 * Keeps every component and text in a vector addressed by 1-based, dense positions, plus a single
 * background record; each mutator changes one record and then emits a signal naming the position
 * it touched. Each added record also receives an identity from a counter shared by both kinds, and
 * componentIndexOf and textIdOf map an identity back to its current position. The ElementRef
 * functions dispatch on the element's kind to the matching per-kind getter or setter, so callers
 * can treat the background, a component and a text alike.
 */
#include "Composition.h"

#include <algorithm>

Composition::Composition(QObject *parent) : QObject(parent) {}

// The copy has no parent and takes the identity counter too, so records later added to it get
// identities distinct from those it already holds.
std::unique_ptr<Composition> Composition::snapshot() const
{
    auto copy = std::make_unique<Composition>();
    copy->m_components = m_components;
    copy->m_texts = m_texts;
    copy->m_background = m_background;
    copy->m_nextIdentity = m_nextIdentity;
    return copy;
}

namespace {

template <class Record>
int positionOf(const std::vector<Record> &records, quint64 identity)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [identity](const Record &record) { return record.identity == identity; });
    // Positions are 1-based and 0 means "not found", so callers can test the result as a bool; an
    // identity held by the third record gives 3.
    return found == records.end() ? 0 : int(found - records.begin()) + 1;
}

} // namespace

int Composition::componentIndexOf(quint64 identity) const
{
    return positionOf(m_components, identity);
}

int Composition::textIdOf(quint64 identity) const
{
    return positionOf(m_texts, identity);
}

int Composition::addComponent(ComponentRecord record)
{
    // One counter serves both components and texts, so an identity is unique across both vectors;
    // it is read before the increment, so the first record gets the counter's starting value.
    record.identity = m_nextIdentity++;
    m_components.push_back(std::move(record));
    // The new record is always appended, so its index equals the new count.
    const int index = componentCount();
    emit componentAdded(index);
    return index;
}

void Composition::setComponentRect(int index, const QRect &rect)
{
    // at() throws std::out_of_range for an index outside 1..componentCount(), including 0.
    QRect &current = m_components.at(index - 1).rect;
    // An unchanged box emits nothing, so listeners are not woken by moves that leave the box where
    // it was; the bag and picture setters emit on every call.
    if (current == rect)
        return;
    current = rect;
    emit componentRectChanged(index);
}

void Composition::setComponentBag(int index, const AttributeBag &bag)
{
    m_components.at(index - 1).bag = bag;
    emit componentBagChanged(index);
}

void Composition::setComponentPicture(int index, const QImage &picture)
{
    m_components.at(index - 1).picture = picture;
    emit componentPictureChanged(index);
}

void Composition::removeComponent(int index)
{
    // Erasing shifts every later component down by one position, but listeners are only told the
    // removed index.
    m_components.erase(m_components.begin() + (index - 1));
    emit componentRemoved(index);
}

int Composition::addText(TextRecord record)
{
    record.identity = m_nextIdentity++;
    m_texts.push_back(std::move(record));
    const int id = textCount();
    emit textAdded(id);
    return id;
}

void Composition::setTextRect(int id, const QRect &rect)
{
    QRect &current = m_texts.at(id - 1).rect;
    if (current == rect)
        return;
    current = rect;
    emit textRectChanged(id);
}

void Composition::setTextBag(int id, const AttributeBag &bag)
{
    m_texts.at(id - 1).bag = bag;
    emit textBagChanged(id);
}

void Composition::setTextCaption(int id, const QString &caption)
{
    m_texts.at(id - 1).caption = caption;
    emit textCaptionChanged(id);
}

void Composition::removeText(int id)
{
    m_texts.erase(m_texts.begin() + (id - 1));
    // The saved configuration numbers texts by their place.
    for (int later = id; later <= textCount(); ++later) {
        // Example: removing text 2 of 4 leaves the old texts 3 and 4 at positions 2 and 3, and
        // this loop rewrites their "id" keys to "2" and "3".
        AttributeBag &bag = m_texts[later - 1].bag;
        bag = bagSet(bag, u"id", QString::number(later));
    }
    emit textRemoved(id);
}

void Composition::setBackgroundRect(const QRect &rect)
{
    if (m_background.rect == rect)
        return;
    m_background.rect = rect;
    emit backgroundChanged();
}

void Composition::setBackgroundPicture(const QImage &picture)
{
    m_background.picture = picture;
    emit backgroundChanged();
}

void Composition::markBackgroundSet()
{
    // The flag is only ever raised here; nothing in this class clears it.
    m_background.set = true;
    emit backgroundChanged();
}

bool Composition::hasElement(ElementRef element) const
{
    switch (element.kind) {
    case ElementRef::Kind::Background: return true;
    case ElementRef::Kind::Component: return hasComponent(element.index);
    // A text counts as present only while its id lies within 1..textCount().
    case ElementRef::Kind::Text: return element.index >= 1 && element.index <= textCount();
    case ElementRef::Kind::Nothing: break;
    }
    return false;
}

QRect Composition::elementRect(ElementRef element) const
{
    // A missing element yields an empty QRect instead of reaching at() and throwing.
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
    // The background and Nothing carry no bag, so they get an empty one, and setElementBag ignores
    // both kinds.
    if (element.kind == ElementRef::Kind::Component)
        return component(element.index).bag;
    if (element.kind == ElementRef::Kind::Text)
        return text(element.index).bag;
    return {};
}

void Composition::setElementBag(ElementRef element, const AttributeBag &bag)
{
    if (element.kind == ElementRef::Kind::Component)
        setComponentBag(element.index, bag);
    else if (element.kind == ElementRef::Kind::Text)
        setTextBag(element.index, bag);
}
