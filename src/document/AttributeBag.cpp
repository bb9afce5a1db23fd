#include "AttributeBag.h"

#include <optional>
#include <utility>

namespace {

const QString lineEnd = QStringLiteral("\r\n");
// A value holds no line end; its line breaks are stored as these three characters.
const QString storedLineBreak = QStringLiteral("\\n\\");

// Where the CR LF that ends the line starting at `start` lies; the text's size when none does.
qsizetype lineEndAfter(QStringView text, qsizetype start)
{
    // A lone CR belongs to its line; only CR LF ends one.
    for (qsizetype at = text.indexOf(u'\r', start); at >= 0; at = text.indexOf(u'\r', at + 1)) {
        if (at + 1 < text.size() && text.at(at + 1) == u'\n')
            return at;
    }
    return text.size();
}

// A line's key is its text before the first ":"; a line without ":" never matches.
bool lineHasKey(QStringView line, QStringView key)
{
    return !key.isEmpty() && line.size() > key.size() && line.at(key.size()) == u':' && line.startsWith(key)
           && !key.contains(u':');
}

// The first line of `key` as its start and end in the text, without the CR LF; the
// pieces between CR LF pairs are the lines, the empty remainder after the last pair none.
std::optional<std::pair<qsizetype, qsizetype>> firstLineOf(QStringView text, QStringView key)
{
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = lineEndAfter(text, start);
        if (lineHasKey(text.mid(start, end - start), key))
            return std::pair{start, end};
        start = end + lineEnd.size();
    }
    return std::nullopt;
}

} // namespace

QString bagGet(const AttributeBag &bag, QStringView key)
{
    const auto line = firstLineOf(bag.text(), key);
    if (!line)
        return {};
    const qsizetype value = line->first + key.size() + 1;
    return QStringView(bag.text()).mid(value, line->second - value).toString();
}

AttributeBag bagRemove(const AttributeBag &bag, QStringView key)
{
    const QString &text = bag.text();
    QString result;
    if (const auto line = firstLineOf(text, key)) {
        result.reserve(text.size() + lineEnd.size());
        result += QStringView(text).left(line->first);
        result += QStringView(text).mid(std::min(line->second + lineEnd.size(), text.size()));
    } else {
        result = text;
    }
    // Every line ends with CR LF, the last one too.
    if (!result.isEmpty() && !result.endsWith(lineEnd))
        result += lineEnd;
    return AttributeBag(std::move(result));
}

AttributeBag bagSet(const AttributeBag &bag, QStringView key, QStringView value)
{
    QString result = bagRemove(bag, key).text();
    result.reserve(result.size() + key.size() + value.size() + 3);
    result += key;
    result += u':';
    result += value;
    result += lineEnd;
    return AttributeBag(std::move(result));
}

QString bagValueFromLines(QString lines)
{
    return lines.replace(lineEnd, storedLineBreak);
}

QString linesFromBagValue(QString value)
{
    return value.replace(storedLineBreak, lineEnd);
}
