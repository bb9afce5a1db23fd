/*
 * Turns a stored hover text into lines of styled runs for drawing. tooltipLines cuts the text at
 * each separator and walks every piece one character at a time, handing plain characters and style
 * changes to a LineBuilder. The builder closes a run whenever the colour or format changes, and
 * moves the next run's column on by the GBK byte length of the text it closed. Colour and format
 * pass from the end of one line to the start of the next through `look`, while each line's columns
 * start again at 0.
 */
#include "TooltipLayout.h"

#include "document/GbkText.h"

namespace {

const QString lineSeparator = QStringLiteral("\\n\\");
constexpr QChar codeSign = u'§';
constexpr char16_t hiddenTextCode = u'k';
constexpr char16_t resetCode = u'r';

// The game's standard text colours, by code.
constexpr QRgb gameColours[16] = {
    qRgb(0, 0, 0),     qRgb(0, 0, 170),    qRgb(0, 170, 0),    qRgb(0, 170, 170),
    qRgb(170, 0, 0),   qRgb(170, 0, 170),  qRgb(255, 170, 0),  qRgb(170, 170, 170),
    qRgb(85, 85, 85),  qRgb(85, 85, 255),  qRgb(85, 255, 85),  qRgb(85, 255, 255),
    qRgb(255, 85, 85), qRgb(255, 85, 255), qRgb(255, 255, 85), qRgb(255, 255, 255),
};

// Case-insensitive: "§L" sets bold just as "§l" does. A letter that is no format code gives
// nothing, so the caller goes on to try the other codes.
std::optional<TooltipFormat> formatOf(QChar code)
{
    switch (code.toLower().unicode()) {
    case u'l':
        return TooltipFormat::Bold;
    case u'm':
        return TooltipFormat::Strike;
    case u'n':
        return TooltipFormat::Underline;
    case u'o':
        return TooltipFormat::Italic;
    default:
        return std::nullopt;
    }
}

/// Gathers the runs of one line while the codes change the look.
class LineBuilder
{
public:
    explicit LineBuilder(const TooltipRun &look) : m_run(look) {}

    void append(QStringView text) { m_run.text += text; }

    // The same colour and format leave the open run going, so "§c§c" splits nothing.
    void restyle(const QColor &colour, TooltipFormat format)
    {
        if (colour == m_run.colour && format == m_run.format)
            return;
        flush();
        m_run.colour = colour;
        m_run.format = format;
    }

    TooltipLine finish()
    {
        flush();
        return m_line;
    }

    const TooltipRun &look() const { return m_run; }

private:
    // Empty text makes no run, so codes at a line's start or back to back leave no empty runs and
    // no gap in the columns. For example, "中§cx" gives "中" at column 0 and "x" at column 2.
    void flush()
    {
        if (m_run.text.isEmpty())
            return;
        m_line.append(m_run);
        m_run.column += int(gbkByteLength(m_run.text));
        m_run.text.clear();
    }

    TooltipRun m_run;
    TooltipLine m_line;
};

} // namespace

QColor tooltipDefaultColour()
{
    return QColor(255, 255, 255);
}

std::optional<QColor> gameColour(QChar code)
{
    const char16_t letter = code.toLower().unicode();
    if (letter >= u'0' && letter <= u'9')
        return QColor(gameColours[letter - u'0']);
    if (letter >= u'a' && letter <= u'f')
        return QColor(gameColours[letter - u'a' + 10]);
    return std::nullopt;
}

QList<TooltipLine> tooltipLines(const QString &hoverText)
{
    // "a\n\b\n\" splits into "a", "b" and an empty piece, which is dropped; an empty hover text
    // likewise gives no lines.
    QStringList pieces = hoverText.split(lineSeparator);
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();

    QList<TooltipLine> lines;
    TooltipRun look{QString(), tooltipDefaultColour(), TooltipFormat::Plain, 0};
    for (const QString &piece : std::as_const(pieces)) {
        LineBuilder line(look);
        for (qsizetype at = 0; at < piece.size(); ++at) {
            // A "§" as a piece's last character has no letter after it and stays text.
            const bool isCode = piece.at(at) == codeSign && at + 1 < piece.size();
            const QChar letter = isCode ? piece.at(at + 1) : QChar();
            if (!isCode) {
                line.append(QStringView(piece).mid(at, 1));
            } else if (const std::optional<QColor> colour = gameColour(letter)) {
                line.restyle(*colour, TooltipFormat::Plain);
                ++at;
            } else if (const std::optional<TooltipFormat> format = formatOf(letter)) {
                line.restyle(line.look().colour, *format);
                ++at;
            } else if (letter.toLower() == resetCode) {
                line.restyle(tooltipDefaultColour(), TooltipFormat::Plain);
                ++at;
            } else if (letter.toLower() == hiddenTextCode) {
                ++at;
            } else {
                // An unknown code keeps only its "§" here. The letter is not skipped, so the next
                // turn appends it too and "§z" shows whole, while "§§l" shows one "§" and then
                // sets bold.
                line.append(QStringView(piece).mid(at, 1));
            }
        }
        look.colour = line.look().colour;
        look.format = line.look().format;
        lines.append(line.finish());
    }
    return lines;
}
