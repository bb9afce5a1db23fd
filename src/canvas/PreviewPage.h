#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

/// The HTML page that imitates the game's tooltip for a hover text as stored (lines
/// joined by "\n\", codes written "§" + one character). The text's own "<", ">" and "&"
/// are escaped first, so only the codes turn into markup. GBK bytes, as its charset says.
QByteArray previewPageBytes(const QString &hoverText);

/// The page without its head: the body the codes turn into.
QString previewBody(const QString &hoverText);

/// Sizes of the preview for a hover text: the drawn tooltip's box and the window around it.
struct PreviewSize
{
    QSize box;
    QSize window;
};

/// Eight pixels a byte of the longest line (codes left out, bold counted as one space),
/// eighteen a line, plus the border.
PreviewSize previewSize(const QString &hoverText);
