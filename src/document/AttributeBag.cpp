#include "AttributeBag.h"

#include <QList>

namespace {

const QString lineEnd = QStringLiteral("\r\n");
// A value holds no line end; its line breaks are stored as these three characters.
const QString storedLineBreak = QStringLiteral("\\n\\");

// Pieces between CR LF pairs; the empty remainder after the last pair is not a line.
QList<QStringView> bagLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(lineEnd, start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        lines.append(text.mid(start, end - start));
        start = end + lineEnd.size();
    }
    return lines;
}

// A line's key is its text before the first ":"; a line without ":" never matches.
bool lineHasKey(QStringView line, QStringView key)
{
    return !key.isEmpty() && line.indexOf(u':') == key.size() && line.startsWith(key);
}

} // namespace

QString bagGet(const AttributeBag &bag, QStringView key)
{
    for (QStringView line : bagLines(bag.text())) {
        if (lineHasKey(line, key))
            return line.mid(key.size() + 1).toString();
    }
    return {};
}

AttributeBag bagRemove(const AttributeBag &bag, QStringView key)
{
    QString result;
    result.reserve(bag.text().size());
    bool removed = false;
    for (QStringView line : bagLines(bag.text())) {
        if (!removed && lineHasKey(line, key)) {
            removed = true;
            continue;
        }
        result += line;
        result += lineEnd;
    }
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
