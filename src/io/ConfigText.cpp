/*
 * Builds the text of the plug-in's YAML files for buttons, images, texts, hover texts and the GUI
 * file. Each builder pushes lines into a Lines collector, which ends every line with CR LF, and
 * reads its values from an attribute bag through bagGet. quoted picks single quotes with doubled
 * apostrophes, or double quotes with escapes when the value holds a line break. storedLines turns
 * a bag's stored separators into CR LF and then splits through lines, so a multi-line bag value
 * becomes one list item per line. hoverReference and guiSection return fragments that the caller
 * appends to text built elsewhere.
 */
#include "ConfigText.h"

#include "document/Numbers.h"

namespace {

const QString lineEnd = QStringLiteral("\r\n");
// The separator a bag keeps between the lines of a multi-line value; storedLines swaps it for CR
// LF before splitting.
const QString storedLineBreak = QStringLiteral("\\n\\");
const QString componentMark = QStringLiteral("#此组件由Tarnel生成");
const QString textMark = QStringLiteral("#此文本组件由Tarnel生成");
const QString hoverTextMark = QStringLiteral("#此hovertext由Tarnel生成");
const QString guiMark = QStringLiteral("#此GUI由Tarnel生成");

/// Collects lines, each ended with CR LF.
class Lines
{
public:
    Lines &operator<<(const QString &line)
    {
        m_text += line;
        m_text += lineEnd;
        return *this;
    }
    Lines &blank() { return *this << QString(); }
    /// "name: " + value; empty values still make their line.
    Lines &key(QStringView name, const QString &value)
    {
        return *this << name.toString() + QStringLiteral(": ") + value;
    }
    Lines &quotedKey(QStringView name, QStringView value) { return key(name, ConfigText::quoted(value)); }
    /// One "- '…'" line per line.
    Lines &list(const QStringList &items)
    {
        for (const QString &item : items)
            *this << QStringLiteral("- ") + ConfigText::quoted(item);
        return *this;
    }
    /// The empty line and "name: value" when the bag has a value for `name`.
    Lines &optional(const AttributeBag &bag, QStringView name, bool isQuoted)
    {
        // An empty value writes nothing, not even the blank line, so an absent key leaves no trace
        // in the file.
        const QString value = bagGet(bag, name);
        if (!value.isEmpty())
            blank().key(name, isQuoted ? ConfigText::quoted(value) : value);
        return *this;
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

/// "…" around the value with YAML's escapes for the backslash, the quote and control characters.
QString doubleQuoted(QStringView value)
{
    QString text = QStringLiteral("\"");
    // Any other control character below 0x20 becomes \x and two lowercase hex digits; for example
    // U+0001 is written \x01.
    for (const QChar c : value) {
        if (c == u'\\' || c == u'"')
            text += u'\\' + QString(c);
        else if (c == u'\n')
            text += QStringLiteral("\\n");
        else if (c == u'\r')
            text += QStringLiteral("\\r");
        else if (c == u'\t')
            text += QStringLiteral("\\t");
        else if (c.unicode() < 0x20)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text + u'"';
}

} // namespace

namespace ConfigText {

// Example: it's becomes 'it''s', while a value holding LF goes through doubleQuoted and keeps its
// breaks as \n.
QString quoted(QStringView value)
{
    // A line break inside single quotes reads back as a space.
    if (value.contains(u'\n') || value.contains(u'\r'))
        return doubleQuoted(value);
    QString text = value.toString();
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

// Example: a value of a, the separator and b becomes a CR LF b and then the two lines a and b.
QStringList storedLines(const QString &value)
{
    QString text = value;
    text.replace(storedLineBreak, lineEnd);
    return lines(text);
}

QStringList lines(const QString &text)
{
    // split always yields at least one piece, so last() has something to read. An empty text gives
    // one empty piece and then an empty list. With a CR LF at the end, only the single last empty
    // piece is dropped.
    QStringList pieces = text.split(lineEnd);
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

QString buttonFile(const AttributeBag &bag, const QString &id, QSize pixels)
{
    const QString url = bagGet(bag, u"url");
    const QString url2 = bagGet(bag, u"url2");
    Lines file;
    file << componentMark;
    file.key(u"id", id).blank();
    file.quotedKey(u"name", bagGet(bag, u"name")).blank();
    file.quotedKey(u"url", url);
    // An empty url2 falls back to url, so the key always carries a picture.
    file.quotedKey(u"url2", url2.isEmpty() ? url : url2).blank();
    file.key(u"x", bagGet(bag, u"x"));
    file.key(u"y", bagGet(bag, u"y")).blank();
    // The size comes from the picture on the Canvas through pixelsAsUnits, not from the bag; its
    // keys are width and high.
    file.key(u"width", pixelsAsUnits(pixels.width()));
    file.key(u"high", pixelsAsUnits(pixels.height()));
    const QStringList commands = storedLines(bagGet(bag, u"command"));
    // The commands heading appears only when there is at least one command; list on an empty list
    // adds nothing.
    if (!commands.isEmpty())
        file.blank() << QStringLiteral("commands:");
    file.list(commands);
    // asop and close are written bare, to is quoted; each one adds its blank line only when it has
    // a value.
    file.optional(bag, u"asop", false).optional(bag, u"close", false).optional(bag, u"to", true);
    return file.text();
}

QString imageFile(const AttributeBag &bag, QSize pixels)
{
    const QString width = pixelsAsUnits(pixels.width());
    const QString height = pixelsAsUnits(pixels.height());
    Lines file;
    file << componentMark;
    file.quotedKey(u"image", bagGet(bag, u"url")).blank();
    file.key(u"x", bagGet(bag, u"x"));
    file.key(u"y", bagGet(bag, u"y")).blank();
    file.key(u"width", width);
    file.key(u"high", height).blank();
    // An image writes its size twice: as width and high, and again as xshow and yshow.
    file.key(u"xshow", width);
    file.key(u"yshow", height);
    return file.text();
}

QString textFile(const AttributeBag &bag, const QString &caption)
{
    Lines file;
    file << textMark;
    file.key(u"x", bagGet(bag, u"x"));
    file.key(u"y", bagGet(bag, u"y"));
    file << QStringLiteral("text:");
    // The caption is cut at CR LF directly; it does not use the bag's stored separator.
    file.list(lines(caption));
    return file.text();
}

QString hoverTextFile(const QString &hoverText)
{
    Lines file;
    file << hoverTextMark << QStringLiteral("text:");
    file.list(storedLines(hoverText));
    return file.text();
}

QString hoverReference(const QString &reference)
{
    QString forward = reference;
    // Backslashes become slashes before quoting, so a\b is written hovertext: 'a/b'.
    forward.replace(u'\\', u'/');
    return lineEnd + QStringLiteral("hovertext: ") + quoted(forward);
}

QString guiHead(const GuiSettingsTexts &gui)
{
    Lines file;
    file << guiMark;
    // Only the path is quoted; the position and size texts are written as the boxes hold them, the
    // size once more as xshow and yshow.
    file.quotedKey(u"gui", gui.path).blank();
    file.key(u"x", gui.x);
    file.key(u"y", gui.y).blank();
    file.key(u"width", gui.width);
    file.key(u"high", gui.height).blank();
    file.key(u"xshow", gui.width);
    file.key(u"yshow", gui.height).blank();
    return file.text();
}

QString guiSection(const QString &heading, const QStringList &references)
{
    Lines section;
    section.blank() << heading + u':';
    // References are written bare, unlike list, which quotes each item.
    for (const QString &reference : references)
        section << QStringLiteral("- ") + reference;
    return section.text();
}

} // namespace ConfigText
