#include "AttributeBag.h"


namespace {

const QString lineEnd = QStringLiteral("\r\n");
// A value holds no line end; its line breaks are stored as these three characters.
const QString storedLineBreak = QStringLiteral("\\n\\");

// Calls `visit` with each piece between CR LF pairs until it answers false; the empty
// remainder after the last pair is not a line. Nothing is collected: a bag is read for
// one key far more often than it is changed.
template <typename Visit>
void forEachBagLine(QStringView text, Visit visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(lineEnd, start);
        if (end < 0) {
            visit(text.mid(start));
            return;
        }
        if (!visit(text.mid(start, end - start)))
            return;
        start = end + lineEnd.size();
    }
}

// A line's key is its text before the first ":"; a line without ":" never matches.
bool lineHasKey(QStringView line, QStringView key)
{
    return !key.isEmpty() && line.startsWith(key) && line.indexOf(u':') == key.size();
}

} // namespace

QString bagGet(const AttributeBag &bag, QStringView key)
{
    QString value;
    forEachBagLine(bag.text(), [&](QStringView line) {
        if (!lineHasKey(line, key))
            return true;
        value = line.mid(key.size() + 1).toString();
        return false;
    });
    return value;
}

AttributeBag bagRemove(const AttributeBag &bag, QStringView key)
{
    QString result;
    result.reserve(bag.text().size());
    bool removed = false;
    forEachBagLine(bag.text(), [&](QStringView line) {
        if (!removed && lineHasKey(line, key)) {
            removed = true;
            return true;
        }
        result += line;
        result += lineEnd;
        return true;
    });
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
