/*
 * Builds the same YamlNode tree in two ways. yamlCppTree converts yaml-cpp's full parse down to a
 * chosen depth. plainYamlMapping is a single pass over lines that accepts only flat "key: value"
 * files with one-level lists, and it returns nothing on anything else, leaving that text to
 * yaml-cpp. The lines it records copy where yaml-cpp places nodes, empty values included.
 * operator== compares line numbers too, so results from the two readers compare equal only when
 * those places agree.
 */
#include "YamlTree.h"

#include <yaml-cpp/yaml.h>

namespace {

using Kind = YamlNode::Kind;

// Keys are limited to ASCII letters, digits and '_'.
bool isKeyCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

/// Characters this reader leaves to yaml-cpp wherever they stand: controls, tabs, and
/// what some parsers take as line breaks or a byte-order mark.
bool isAwkward(QChar c)
{
    // DEL and the C1 controls fall in 0x7f to 0x9f; tabs and carriage returns fall under 0x20.
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029 || u == 0xfeff;
}

// An empty line counts as blank; a '#' after leading spaces makes the whole line a comment.
bool isBlankOrComment(QStringView line)
{
    for (const QChar c : line) {
        if (c == u'#')
            return true;
        if (c != u' ')
            return false;
    }
    return true;
}

/// What may follow a quoted value on its line: spaces, and a comment after one at least.
bool isTrailer(QStringView rest)
{
    // "", "  " and "  # note" pass; "#note" fails because a comment needs a space before it, and "
    // x" fails.
    qsizetype at = 0;
    while (at < rest.size() && rest.at(at) == u' ')
        ++at;
    return at == rest.size() || (at > 0 && rest.at(at) == u'#');
}

// Scanning starts past the opening quote, and "''" stands for one quote. "'it''s' # x" gives
// "it's". A value with no closing quote on this line gives nothing.
std::optional<QString> singleQuoted(QStringView text)
{
    QString value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i) != u'\'') {
            value += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'\'') {
            value += u'\'';
            ++i;
        } else {
            return isTrailer(text.mid(i + 1)) ? std::optional(value) : std::nullopt;
        }
    }
    return std::nullopt;
}

// Returns -1 for any character that is no hex digit.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// A quoted "null" is text; only these plain spellings become Null.
bool isNullWord(QStringView s)
{
    return s == u"~" || s == u"null" || s == u"Null" || s == u"NULL";
}

std::optional<QString> doubleQuoted(QStringView text)
{
    QString value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            return isTrailer(text.mid(i + 1)) ? std::optional(value) : std::nullopt;
        if (c != u'\\') {
            value += c;
            continue;
        }
        // A backslash as the last character leaves the string open.
        if (++i == text.size())
            return std::nullopt;
        switch (text.at(i).unicode()) {
        case u'\\':
        case u'"':
        case u'/':
            value += text.at(i);
            break;
        case u'n':
            value += u'\n';
            break;
        case u'r':
            value += u'\r';
            break;
        case u't':
            value += u'\t';
            break;
        case u'x': {
            // Both digits must lie before the text's end; "\x41" gives 'A'.
            const int high = i + 2 < text.size() ? hexDigit(text.at(i + 1)) : -1;
            const int low = i + 2 < text.size() ? hexDigit(text.at(i + 2)) : -1;
            if (high < 0 || low < 0)
                return std::nullopt;
            value += QChar(char16_t(high * 16 + low));
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// A plain value up to a comment, its trailing spaces dropped; nothing for one that
/// could open anything else (a list, a mapping, a block, a tag, an anchor, a flow).
std::optional<QString> plain(QStringView text)
{
    // `text` must be non-empty and start with no space, as both callers pass it trimmed.
    const QChar first = text.at(0);
    if (QStringView(u"?:,[]{}#&*!|>'\"%@`").contains(first))
        return std::nullopt;
    // Rejects "-" alone, "- x" (a list item) and "--" (which "---" would begin).
    if (first == u'-' && (text.size() == 1 || text.at(1) == u' ' || text.at(1) == u'-'))
        return std::nullopt;
    qsizetype end = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        // A '#' opens a comment only after a space; "a#b" stays whole. "abc  # note" gives "abc".
        if (text.at(i) == u'#' && text.at(i - 1) == u' ') {
            end = i;
            break;
        }
        // ": " inside the value would open a nested mapping.
        if (text.at(i - 1) == u':' && text.at(i) == u' ')
            return std::nullopt;
    }
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    // A value that ends in ':' would be a key. end is at least 1 here, since the first character
    // is neither a space nor '#'.
    if (text.at(end - 1) == u':')
        return std::nullopt;
    return text.left(end).toString();
}

/// A value on one line, `text` starting with its first character.
std::optional<YamlNode> scalar(QStringView text, int line)
{
    const QChar first = text.at(0);
    std::optional<QString> value = first == u'\'' ? singleQuoted(text) : first == u'"' ? doubleQuoted(text) : plain(text);
    if (!value)
        return std::nullopt;
    YamlNode node;
    node.line = line;
    node.scalar = std::move(*value);
    node.quoted = first == u'\'' || first == u'"';
    const QString &s = node.scalar;
    // A Null node keeps no text, so "~" and "null" compare equal as nodes.
    node.kind = !node.quoted && isNullWord(s) ? Kind::Null : Kind::Scalar;
    if (node.isNull())
        node.scalar.clear();
    return node;
}

} // namespace

bool operator==(const YamlNode &a, const YamlNode &b)
{
    return a.kind == b.kind && a.scalar == b.scalar && a.quoted == b.quoted && a.line == b.line && a.items == b.items
           && a.pairs == b.pairs;
}

namespace {

YamlNode yamlNodeOf(const YAML::Node &node, int depth)
{
    YamlNode converted;
    const YAML::Mark mark = node.Mark();
    // Lines are 1-based, and 0 means yaml-cpp gave no mark.
    converted.line = mark.is_null() ? 0 : mark.line + 1;
    if (node.IsScalar()) {
        converted.kind = Kind::Scalar;
        converted.scalar = QString::fromStdString(node.Scalar());
        // A scalar tagged "!" counts as quoted.
        converted.quoted = node.Tag() == "!";
    } else if (node.IsSequence()) {
        converted.kind = Kind::Sequence;
        for (const YAML::Node &item : node) {
            // At depth 0 a collection keeps its kind but gets no children. A null or undefined
            // node stays Null.
            if (depth > 0)
                converted.items.push_back(yamlNodeOf(item, depth - 1));
        }
    } else if (node.IsMap()) {
        converted.kind = Kind::Map;
        for (const auto &pair : node) {
            if (depth > 0)
                converted.pairs.emplace_back(yamlNodeOf(pair.first, depth - 1), yamlNodeOf(pair.second, depth - 1));
        }
    }
    return converted;
}

} // namespace

YamlNode yamlCppTree(const QString &text, int depth)
{
    // The text goes to yaml-cpp as UTF-8; parse errors propagate as exceptions.
    return yamlNodeOf(YAML::Load(text.toStdString()), depth);
}

std::optional<YamlNode> plainYamlMapping(const QString &text)
{
    // A lone surrogate could not be turned into UTF-8 text, so such a file is left to yaml-cpp.
    if (!text.isValidUtf16())
        return std::nullopt;
    YamlNode root;
    root.kind = Kind::Map;
    // The value of the latest key when it had none on its line: nothing yet, or a list.
    YamlNode *open = nullptr;
    // Indent of the open list's first item; every later item must match it.
    qsizetype listIndent = -1;
    // A value left empty is placed, as yaml-cpp places it, where the next node begins.
    YamlNode *placedByNext = nullptr;
    int line = 0;
    // Using <= lets a text ending in '\n' yield one last empty row, which is counted and skipped.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView row = QStringView(text).sliced(start, end - start);
        // A carriage return ends a line of its own to yaml-cpp unless a line feed follows.
        if (end < text.size() && row.endsWith(u'\r'))
            row.chop(1);
        start = end + 1;
        ++line;
        for (const QChar c : row) {
            if (isAwkward(c))
                return std::nullopt;
        }
        if (isBlankOrComment(row))
            continue;
        if (placedByNext)
            placedByNext->line = line;
        placedByNext = nullptr;
        if (row.at(0) == u' ' || row.at(0) == u'-') {
            qsizetype indent = 0;
            // The row is not blank, so a non-space character ends this loop within bounds.
            while (row.at(indent) == u' ')
                ++indent;
            // A list line needs an open key and "-" followed by a space or the line's end; "-x" is
            // rejected.
            if (!open || row.at(indent) != u'-' || (indent + 1 < row.size() && row.at(indent + 1) != u' '))
                return std::nullopt;
            // The first item turns the empty value into a sequence placed on this line.
            if (open->isNull()) {
                open->kind = Kind::Sequence;
                open->line = line;
                listIndent = indent;
            } else if (indent != listIndent) {
                return std::nullopt;
            }
            QStringView item = row.mid(indent + 1).trimmed();
            // An empty item is left to yaml-cpp, which places it where the next node begins.
            std::optional<YamlNode> node = item.isEmpty() ? std::nullopt : scalar(item, line);
            if (!node)
                return std::nullopt;
            open->items.push_back(std::move(*node));
            continue;
        }
        qsizetype colon = 0;
        while (colon < row.size() && isKeyCharacter(row.at(colon)))
            ++colon;
        // A key "null" is no text to yaml-cpp.
        if (colon == 0 || colon == row.size() || row.at(colon) != u':'
            || (colon + 1 < row.size() && row.at(colon + 1) != u' ') || isNullWord(row.left(colon)))
            return std::nullopt;
        YamlNode key;
        key.kind = Kind::Scalar;
        key.scalar = row.left(colon).toString();
        key.line = line;
        // The mapping is placed where its first key stands.
        if (root.pairs.empty())
            root.line = line;
        const QStringView rest = row.mid(colon + 1).trimmed();
        // Any key line closes the previous key's list.
        open = nullptr;
        // "key:" and "key: # note" leave a Null value that a list can later fill.
        if (rest.isEmpty() || rest.at(0) == u'#') {
            root.pairs.emplace_back(std::move(key), YamlNode());
            open = placedByNext = &root.pairs.back().second;
        } else if (std::optional<YamlNode> value = scalar(rest, line)) {
            root.pairs.emplace_back(std::move(key), std::move(*value));
        } else {
            return std::nullopt;
        }
    }
    // A trailing empty value takes the last line counted, including the empty row after a final
    // newline.
    if (placedByNext)
        placedByNext->line = line;
    // A file with no keys, such as one with only comments, is left to yaml-cpp.
    if (root.pairs.empty())
        return std::nullopt;
    return root;
}
