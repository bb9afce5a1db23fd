#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

/// The look of a stretch of a hover text. A code closes the format before it, so one
/// format holds at a time, as on the preview page.
enum class TooltipFormat { Plain, Bold, Strike, Underline, Italic };

/// A stretch of one line drawn alike, starting `column` GBK bytes from the line's start.
struct TooltipRun
{
    QString text;
    QColor colour;
    TooltipFormat format = TooltipFormat::Plain;
    int column = 0;
};

using TooltipLine = QList<TooltipRun>;

/// The colour of text before any colour code and after "§r".
QColor tooltipDefaultColour();

/// The game's colour for a colour code's letter (0–9, a–f, either case).
std::optional<QColor> gameColour(QChar code);

/// The lines of a hover text as stored (lines joined by "\n\", codes "§" + letter) cut
/// into runs, the codes taken out: colour codes set the colour and end the format, "§l",
/// "§m", "§n" and "§o" set the format, "§r" ends both, "§k" is dropped; any other "§" is
/// text. Colour and format carry on to the next line. An empty piece after the last
/// separator is no line; an empty line has no runs.
QList<TooltipLine> tooltipLines(const QString &hoverText);
