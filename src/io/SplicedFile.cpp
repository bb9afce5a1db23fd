#include "SplicedFile.h"

#include "ExportEncoding.h"
#include "Yaml11Scalar.h"
#include "YamlSpans.h"

#include <algorithm>

namespace {

const QString writerLineEnd = QStringLiteral("\r\n");

qsizetype lineStart(const QString &text, qsizetype at)
{
    return at == 0 ? 0 : text.lastIndexOf(u'\n', at - 1) + 1;
}

/// Just past the line break of the line that holds `at`, or the end of the text.
qsizetype pastLine(const QString &text, qsizetype at)
{
    const qsizetype found = text.indexOf(u'\n', at);
    return found < 0 ? text.size() : found + 1;
}

/// A block scalar's span takes the line breaks after it; its content ends before them.
qsizetype contentEnd(const QString &text, const YamlEntry &entry)
{
    qsizetype end = entry.value.end;
    while (end > entry.value.start && (text.at(end - 1) == u'\n' || text.at(end - 1) == u'\r'))
        --end;
    return end;
}

bool isBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

/// One replacement of the file's text; an empty span inserts.
struct Edit
{
    TextSpan span;
    QString text;
};

class Splicer
{
public:
    Splicer(const QString &text, const QList<YamlEntry> &file, const QString &before,
            const QList<YamlEntry> &beforeEntries, const QString &after, const QList<YamlEntry> &afterEntries)
        : m_text(text),
          m_file(file),
          m_before(before),
          m_beforeEntries(beforeEntries),
          m_after(after),
          m_afterEntries(afterEntries)
    {
        const qsizetype firstBreak = text.indexOf(u'\n');
        m_lineEnd = firstBreak > 0 && text.at(firstBreak - 1) == u'\r' ? writerLineEnd : QStringLiteral("\n");
        if (firstBreak < 0)
            m_lineEnd = writerLineEnd;
        if (!file.isEmpty()) {
            const qsizetype start = file.first().keySpan.start;
            m_indent = text.mid(lineStart(text, start), start - lineStart(text, start));
        }
    }

    /// The edits, or nothing when two of them would overlap.
    std::optional<QList<Edit>> edits()
    {
        for (qsizetype i = 0; i < m_afterEntries.size(); ++i)
            follow(i);
        for (const YamlEntry &gone : m_beforeEntries) {
            if (!lastEntry(m_afterEntries, gone.key))
                remove(gone.key);
        }
        std::stable_sort(m_edits.begin(), m_edits.end(), [](const Edit &a, const Edit &b) {
            if (a.span.start != b.span.start)
                return a.span.start < b.span.start;
            // Insertions at a place go before what replaces the text from there.
            return (a.span.end == a.span.start) > (b.span.end == b.span.start);
        });
        qsizetype reached = 0;
        for (const Edit &edit : m_edits) {
            if (edit.span.start < reached)
                return std::nullopt;
            reached = edit.span.end;
        }
        return m_edits;
    }

private:
    void follow(qsizetype index)
    {
        const YamlEntry &now = m_afterEntries.at(index);
        const YamlEntry *was = lastEntry(m_beforeEntries, now.key);
        if (was && rendered(m_before, *was) == rendered(m_after, now))
            return;
        const YamlEntry *inFile = lastEntry(m_file, now.key);
        if (now.key == u"xshow" || now.key == u"yshow") {
            // A shown size set apart from the size by hand is the owner's; one that equalled it follows it.
            if (was && inFile && inFile->shape == YamlEntry::Shape::Scalar && sameValue(*inFile, *was))
                replace(inFile->value.start, contentEnd(m_text, *inFile), m_after.mid(now.value.start, now.value.end - now.value.start));
            return;
        }
        if (!inFile) {
            // The id is renewed where the file has one; the plug-in does without.
            if (now.key != u"id")
                insert(index);
        }
        else if (inFile->shape == YamlEntry::Shape::BlockSequence && now.shape == YamlEntry::Shape::BlockSequence)
            relist(*inFile, now);
        else if (inFile->shape == YamlEntry::Shape::Scalar && now.shape == YamlEntry::Shape::Scalar)
            replaceScalar(*inFile, now);
        else
            replaceAfterKey(*inFile, now);
    }

    static QString rendered(const QString &text, const YamlEntry &entry)
    {
        return text.mid(entry.value.start, entry.value.end - entry.value.start);
    }

    static bool sameValue(const YamlEntry &a, const YamlEntry &b)
    {
        if (a.scalar == b.scalar)
            return true;
        const std::optional<double> first = a.plain ? Yaml11::number(a.scalar) : std::nullopt;
        const std::optional<double> second = b.plain ? Yaml11::number(b.scalar) : std::nullopt;
        return first && second && *first == *second;
    }

    void replace(qsizetype start, qsizetype end, const QString &text) { m_edits.append({{start, end}, text}); }

    /// The writer's text in the file's line ends, each line after the first indented as the file's keys are.
    QString fitted(QString text, const QString &indent) const
    {
        text.replace(writerLineEnd, m_lineEnd);
        if (indent.isEmpty())
            return text;
        QString result;
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype next = pastLine(text, at);
            if (at > 0)
                result += indent;
            result += text.mid(at, next - at);
            at = next;
        }
        return result;
    }

    void replaceScalar(const YamlEntry &inFile, const YamlEntry &now)
    {
        QString value = rendered(m_after, now);
        const qsizetype end = contentEnd(m_text, inFile);
        // An empty value stands right after the colon.
        if (inFile.value.start == end && inFile.value.start > 0 && m_text.at(inFile.value.start - 1) == u':')
            value.prepend(u' ');
        replace(inFile.value.start, end, value);
    }

    /// From the end of the key to the end of the value's last line, for values whose shape changed.
    void replaceAfterKey(const YamlEntry &inFile, const YamlEntry &now)
    {
        const qsizetype end = pastLine(m_text, contentEnd(m_text, inFile));
        QString text = m_after.mid(now.keySpan.end, pastLine(m_after, now.value.end) - now.keySpan.end);
        if (!m_text.mid(inFile.keySpan.end, end - inFile.keySpan.end).endsWith(u'\n') && text.endsWith(writerLineEnd))
            text.chop(writerLineEnd.size());
        replace(inFile.keySpan.end, end, fitted(text, m_indent));
    }

    /// A list whose items changed: the lines of items it keeps stay as they are, in the
    /// new order; new items get the writer's lines; removed ones lose theirs.
    void relist(const YamlEntry &inFile, const YamlEntry &now)
    {
        const qsizetype regionStart = lineStart(m_text, inFile.value.start);
        const QString indent = m_text.mid(regionStart, inFile.value.start - regionStart);
        if (!isBlank(indent)) {
            replaceAfterKey(inFile, now);
            return;
        }
        QStringList chunks;
        qsizetype from = regionStart;
        for (const TextSpan &item : inFile.items) {
            const qsizetype to = pastLine(m_text, item.end);
            chunks << m_text.mid(from, to - from);
            from = to;
        }
        const qsizetype regionEnd = from;
        QList<bool> used(chunks.size(), false);
        QStringList lines;
        for (qsizetype i = 0; i < now.items.size(); ++i) {
            const qsizetype kept = unusedItem(inFile, used, now.itemValues.at(i));
            if (kept >= 0) {
                used[kept] = true;
                lines << chunks.at(kept);
            } else {
                const TextSpan &item = now.items.at(i);
                const qsizetype start = lineStart(m_after, item.start);
                lines << indent + fitted(m_after.mid(start, pastLine(m_after, item.end) - start), indent);
            }
        }
        QString region;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            region += lines.at(i);
            if (i + 1 < lines.size() && !region.endsWith(u'\n'))
                region += m_lineEnd;
        }
        const QString old = m_text.mid(regionStart, regionEnd - regionStart);
        if (!old.endsWith(u'\n') && region.endsWith(m_lineEnd))
            region.chop(m_lineEnd.size());
        else if (old.endsWith(u'\n') && !region.isEmpty() && !region.endsWith(u'\n'))
            region += m_lineEnd;
        if (region != old)
            replace(regionStart, regionEnd, region);
    }

    /// The first item of the file's list not yet taken whose value is `value`; "\" and
    /// "/" count alike, as the writer turns one into the other.
    static qsizetype unusedItem(const YamlEntry &inFile, const QList<bool> &used, QString value)
    {
        value.replace(u'\\', u'/');
        for (qsizetype i = 0; i < inFile.itemValues.size(); ++i) {
            if (!used.at(i) && QString(inFile.itemValues.at(i)).replace(u'\\', u'/') == value)
                return i;
        }
        return -1;
    }

    /// A key the file lacks, with the writer's lines, after the nearest key before it
    /// in the writer's order that the file has.
    void insert(qsizetype index)
    {
        const YamlEntry &now = m_afterEntries.at(index);
        const qsizetype textEnd = pastLine(m_after, now.value.end);
        for (qsizetype before = index - 1; before >= 0; --before) {
            const YamlEntry *anchor = lastEntry(m_file, m_afterEntries.at(before).key);
            if (!anchor)
                continue;
            const qsizetype from = pastLine(m_after, m_afterEntries.at(index - 1).value.end);
            QString text = fitted(m_after.mid(from, textEnd - from), QString());
            const qsizetype at = pastLine(m_text, contentEnd(m_text, *anchor));
            if (at < m_text.size()) {
                if (!text.endsWith(u'\n'))
                    text += m_lineEnd;
            } else if (!m_text.endsWith(u'\n')) {
                // A file that did not end with a line break still does not.
                text.prepend(m_lineEnd);
                if (text.endsWith(m_lineEnd))
                    text.chop(m_lineEnd.size());
            }
            replace(at, at, indentedLines(text));
            return;
        }
        const qsizetype from = lineStart(m_after, now.keySpan.start);
        QString text = fitted(m_after.mid(from, textEnd - from), QString());
        if (m_file.isEmpty()) {
            if (!m_text.isEmpty() && !m_text.endsWith(u'\n'))
                text.prepend(m_lineEnd);
            replace(m_text.size(), m_text.size(), text);
            return;
        }
        if (!text.endsWith(u'\n'))
            text += m_lineEnd;
        const qsizetype at = lineStart(m_text, m_file.first().keySpan.start);
        replace(at, at, indentedLines(text));
    }

    /// Every line that holds text indented as the file's keys are.
    QString indentedLines(const QString &text) const
    {
        if (m_indent.isEmpty())
            return text;
        QString result;
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype next = pastLine(text, at);
            const QString line = text.mid(at, next - at);
            result += isBlank(line) ? line : m_indent + line;
            at = next;
        }
        return result;
    }

    /// Every line of each occurrence of a key the writer no longer writes, with the blank
    /// lines above it when nothing but blank lines or the end follows.
    void remove(const QString &key)
    {
        for (const YamlEntry &entry : m_file) {
            if (entry.key != key)
                continue;
            qsizetype start = lineStart(m_text, entry.keySpan.start);
            const qsizetype end = pastLine(m_text, contentEnd(m_text, entry));
            const qsizetype followingEnd = pastLine(m_text, end);
            if (end == m_text.size() || isBlank(QStringView(m_text).mid(end, followingEnd - end))) {
                while (start > 0) {
                    const qsizetype above = lineStart(m_text, start - 1);
                    if (!isBlank(QStringView(m_text).mid(above, start - above)))
                        break;
                    start = above;
                }
            }
            replace(start, end, QString());
        }
    }

    const QString &m_text;
    const QList<YamlEntry> &m_file;
    const QString &m_before;
    const QList<YamlEntry> &m_beforeEntries;
    const QString &m_after;
    const QList<YamlEntry> &m_afterEntries;
    QString m_lineEnd;
    /// What stands before the file's keys on their lines; nothing for most files.
    QString m_indent;
    QList<Edit> m_edits;
};

QByteArray encoded(const QString &text, TextEncoding encoding, QString &unencodable)
{
    const EncodedText result =
        encodeConfigText(text, encoding == TextEncoding::Utf8 ? ExportEncoding::Utf8 : ExportEncoding::Ansi);
    for (const QChar c : result.unencodable) {
        if (!unencodable.contains(c))
            unencodable += c;
    }
    return result.bytes;
}

} // namespace

std::optional<SplicedFile> splicedFile(const QByteArray &bytes, TextEncoding encoding, const QString &before,
                                       const QString &after)
{
    // Most files of a save are unchanged, and stay as they are without being taken apart.
    if (after == before)
        return SplicedFile{bytes, {}};
    const QString text = decodeText(bytes, encoding).text;
    const std::optional<QList<YamlEntry>> file = topLevelEntries(text);
    const std::optional<QList<YamlEntry>> beforeEntries = topLevelEntries(before);
    const std::optional<QList<YamlEntry>> afterEntries = topLevelEntries(after);
    if (!file || !beforeEntries || !afterEntries)
        return std::nullopt;
    const std::optional<QList<Edit>> edits =
        Splicer(text, *file, before, *beforeEntries, after, *afterEntries).edits();
    if (!edits)
        return std::nullopt;

    SplicedFile spliced;
    if (edits->isEmpty()) {
        spliced.bytes = bytes;
        return spliced;
    }
    const QList<qsizetype> offsets = unitOffsets(bytes, encoding);
    if (offsets.size() != text.size() + 1)
        return std::nullopt;
    // Bytes between the edits are copied as they are, whatever they decode to.
    qsizetype copiedTo = 0;
    for (const Edit &edit : *edits) {
        const qsizetype start = offsets.at(edit.span.start);
        spliced.bytes += bytes.mid(copiedTo, start - copiedTo);
        spliced.bytes += encoded(edit.text, encoding, spliced.unencodable);
        copiedTo = offsets.at(edit.span.end);
    }
    spliced.bytes += bytes.mid(copiedTo);
    return spliced;
}
