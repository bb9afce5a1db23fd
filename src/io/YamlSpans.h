#pragma once

#include <QList>
#include <QString>
#include <optional>

/// Where a piece of a YAML text lies: UTF-16 positions in the text, end exclusive.
struct TextSpan
{
    qsizetype start = 0;
    qsizetype end = 0;
};

/// One key of a file's top-level mapping and where its value lies.
struct YamlEntry
{
    enum class Shape { Scalar, BlockSequence, Other };

    QString key;
    TextSpan keySpan;
    /// From the value's first character to the end of its last scalar or closing bracket;
    /// a block collection's end is not taken, since libyaml puts it at the next key.
    TextSpan value;
    Shape shape = Shape::Other;
    /// A scalar's value as the parser gives it.
    QString scalar;
    /// A plain scalar (no quotes, no block style), whose value may resolve to a number.
    bool plain = false;
    /// A block sequence's scalar items: their spans and values.
    QList<TextSpan> items;
    QStringList itemValues;
};

/// The top-level keys of a YAML document, in the order written; nothing when libyaml
/// cannot parse it or its root is no mapping (an empty document has no keys).
std::optional<QList<YamlEntry>> topLevelEntries(const QString &text);

/// The last entry with that key: the one a YAML parser keeps.
const YamlEntry *lastEntry(const QList<YamlEntry> &entries, const QString &key);
