/*
 * Finds each top-level key of a YAML mapping and the exact span of its value by walking libyaml's
 * event stream. Positions turns libyaml's code-point indexes into QString positions, Events holds
 * one parsed event at a time, and EntryReader consumes every event of one node, leaving that
 * node's last event current. topLevelEntries checks the stream and document framing, then reads
 * key and value nodes in turn until the mapping ends, and accepts exactly one document. lastEntry
 * then picks, among entries with equal keys, the one written last.
 */
#include "YamlSpans.h"

#include <yaml.h>

#include <algorithm>
#include <vector>

namespace {

/// libyaml counts code points; QString counts UTF-16 units, two for a code point past U+FFFF.
class Positions
{
public:
    explicit Positions(const QString &text)
    {
        // Without a high surrogate every code point is one unit, so the table stays empty and
        // unit() returns the index unchanged.
        bool pairs = false;
        for (const QChar c : text)
            pairs = pairs || c.isHighSurrogate();
        if (!pairs)
            return;
        // Entry k is the unit where code point k begins; a surrogate pair takes one entry. For
        // "a😀b" the table is {0, 1, 3}.
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_units.push_back(i);
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
        }
        // One more entry maps the index just past the last code point to the text's end, so "a😀b"
        // ends with {0, 1, 3, 4}.
        m_units.push_back(text.size());
    }

    qsizetype unit(std::size_t codePoint) const
    {
        if (m_units.empty())
            return qsizetype(codePoint);
        // An index past the table is clamped to its last entry, the text's end.
        return m_units.at(std::min(codePoint, m_units.size() - 1));
    }

private:
    std::vector<qsizetype> m_units;
};

/// Owns one parser and the event it last gave.
class Events
{
public:
    explicit Events(const QByteArray &utf8)
    {
        // libyaml reads the byte buffer in place, so the QByteArray must outlive this object.
        yaml_parser_initialize(&m_parser);
        yaml_parser_set_input_string(&m_parser, reinterpret_cast<const unsigned char *>(utf8.constData()),
                                     std::size_t(utf8.size()));
    }
    // The held event is freed before the parser that produced it.
    ~Events()
    {
        release();
        yaml_parser_delete(&m_parser);
    }
    // A copy would free the same parser and event a second time.
    Events(const Events &) = delete;
    Events &operator=(const Events &) = delete;

    /// The next event; false when the text is no YAML.
    bool next()
    {
        release();
        // After a failed parse nothing is held, so the next release frees nothing.
        m_held = yaml_parser_parse(&m_parser, &m_event) != 0;
        return m_held;
    }
    const yaml_event_t &event() const { return m_event; }

private:
    void release()
    {
        if (m_held)
            yaml_event_delete(&m_event);
        m_held = false;
    }

    yaml_parser_t m_parser;
    yaml_event_t m_event;
    bool m_held = false;
};

// libyaml gives the value as UTF-8 with an explicit length.
QString scalarText(const yaml_event_t &event)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(event.data.scalar.value),
                             qsizetype(event.data.scalar.length));
}

bool isFlowStart(const yaml_event_t &event)
{
    if (event.type == YAML_SEQUENCE_START_EVENT)
        return event.data.sequence_start.style == YAML_FLOW_SEQUENCE_STYLE;
    return event.type == YAML_MAPPING_START_EVENT && event.data.mapping_start.style == YAML_FLOW_MAPPING_STYLE;
}

bool isStart(const yaml_event_t &event)
{
    return event.type == YAML_SEQUENCE_START_EVENT || event.type == YAML_MAPPING_START_EVENT;
}

bool isEnd(const yaml_event_t &event)
{
    return event.type == YAML_SEQUENCE_END_EVENT || event.type == YAML_MAPPING_END_EVENT;
}

// Reads nodes from a shared Events; each readNode starts at the node's first event and returns
// with its last event current, so the caller calls next() before reading another node.
class EntryReader
{
public:
    EntryReader(Events &events, const Positions &positions) : m_events(events), m_positions(positions) {}

    /// Reads one node whose first event is current; fills `entry` with its span and shape.
    bool readNode(YamlEntry &entry)
    {
        const yaml_event_t &first = m_events.event();
        entry.value.start = position(first.start_mark);
        // A scalar or an alias is a whole node in one event. An alias leaves shape as it was,
        // Other by default.
        if (first.type == YAML_SCALAR_EVENT || first.type == YAML_ALIAS_EVENT) {
            entry.value.end = position(first.end_mark);
            if (first.type == YAML_SCALAR_EVENT) {
                entry.shape = YamlEntry::Shape::Scalar;
                entry.scalar = scalarText(first);
                entry.plain = first.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
            }
            return true;
        }
        if (!isStart(first))
            return false;
        // Only a block sequence whose direct items are all scalars or aliases keeps the
        // BlockSequence shape.
        const bool blockSequence = first.type == YAML_SEQUENCE_START_EVENT && !isFlowStart(first);
        entry.shape = blockSequence ? YamlEntry::Shape::BlockSequence : YamlEntry::Shape::Other;
        // The end grows only with scalars and flow closings; a block collection's own end mark is
        // never used.
        entry.value.end = entry.value.start;
        // Whether each open collection is a flow one, whose closing bracket ends it.
        std::vector<bool> flows{isFlowStart(first)};
        while (!flows.empty()) {
            if (!m_events.next())
                return false;
            const yaml_event_t &event = m_events.event();
            if (isStart(event)) {
                flows.push_back(isFlowStart(event));
                // A collection nested in the block sequence's items makes the whole value Other.
                // For "- a\n- [b]" the value ends Other, at the ']', with "a" as its one item.
                if (blockSequence && flows.size() == 2)
                    entry.shape = YamlEntry::Shape::Other;
            } else if (isEnd(event)) {
                if (flows.back())
                    entry.value.end = std::max(entry.value.end, position(event.end_mark));
                flows.pop_back();
            } else if (event.type == YAML_SCALAR_EVENT || event.type == YAML_ALIAS_EVENT) {
                const TextSpan span{position(event.start_mark), position(event.end_mark)};
                entry.value.end = std::max(entry.value.end, span.end);
                // Only direct items are recorded. An alias item gets an empty value.
                if (blockSequence && flows.size() == 1) {
                    entry.items << span;
                    entry.itemValues << (event.type == YAML_SCALAR_EVENT ? scalarText(event) : QString());
                }
            } else {
                // A document or stream end inside a node means the text is broken.
                return false;
            }
        }
        return true;
    }

private:
    qsizetype position(const yaml_mark_t &mark) const { return m_positions.unit(mark.index); }

    Events &m_events;
    const Positions &m_positions;
};

} // namespace

std::optional<QList<YamlEntry>> topLevelEntries(const QString &text)
{
    // Declared before events so that the bytes outlive the parser.
    const QByteArray utf8 = text.toUtf8();
    const Positions positions(text);
    Events events(utf8);
    // The stream's and the document's start come first; an empty stream has no document.
    if (!events.next() || events.event().type != YAML_STREAM_START_EVENT || !events.next())
        return std::nullopt;
    // A text with no document, such as one of comments only, has no keys.
    if (events.event().type == YAML_STREAM_END_EVENT)
        return QList<YamlEntry>();
    if (events.event().type != YAML_DOCUMENT_START_EVENT || !events.next())
        return std::nullopt;
    const yaml_event_t &root = events.event();
    // A document with no content, such as "---" alone, reads as one empty scalar.
    if (root.type == YAML_SCALAR_EVENT && root.data.scalar.length == 0)
        return QList<YamlEntry>();
    if (root.type != YAML_MAPPING_START_EVENT)
        return std::nullopt;

    EntryReader reader(events, positions);
    QList<YamlEntry> entries;
    // Each pass starts on the event just after the previous value's last event.
    for (;;) {
        if (!events.next())
            return std::nullopt;
        const yaml_event_t &key = events.event();
        if (key.type == YAML_MAPPING_END_EVENT)
            break;
        YamlEntry entry;
        // A key that is itself a collection names nothing the files have; it is read past.
        YamlEntry keyNode;
        if (!reader.readNode(keyNode))
            return std::nullopt;
        // A collection key gives an empty key, which lastEntry still matches against an empty
        // string.
        entry.key = keyNode.shape == YamlEntry::Shape::Scalar ? keyNode.scalar : QString();
        entry.keySpan = keyNode.value;
        if (!events.next() || !reader.readNode(entry))
            return std::nullopt;
        entries << entry;
    }
    // A second document is no longer the file the plug-in reads as one mapping.
    if (!events.next() || events.event().type != YAML_DOCUMENT_END_EVENT || !events.next()
        || events.event().type != YAML_STREAM_END_EVENT)
        return std::nullopt;
    return entries;
}

// Searching from the back makes a duplicate key resolve to its later entry. The pointer is valid
// only while the list is unchanged.
const YamlEntry *lastEntry(const QList<YamlEntry> &entries, const QString &key)
{
    for (auto at = entries.crbegin(); at != entries.crend(); ++at) {
        if (at->key == key)
            return &*at;
    }
    return nullptr;
}
