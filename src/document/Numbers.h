#pragma once

#include <QString>
#include <QStringView>

/// Canvas positions and sizes the editor computes are kept even so that their halves
/// (configuration units) are whole: an odd number is raised by 1.
int evenUp(int value);

/// The quotient rounded down, also for negative numbers (C++ division rounds toward zero).
qint64 floorDivide(qint64 numerator, qint64 denominator);

/// Reads a typed number the forgiving way: full-width digits, signs and spaces become
/// ASCII, then leading spaces, an optional sign and the leading digits are read.
/// A text without leading digits is 0; "12.7" is 12. Saturates at the int range.
int readWholeNumber(QStringView text);

/// The largest place or size, in configuration units either way, that the Canvas shows
/// and the pixel arithmetic holds; a typed number beyond it is refused.
constexpr int largestCanvasUnits = 1000000;

/// Whether a typed number, read as readWholeNumber reads it, lies within the Canvas.
bool fitsTheCanvas(QStringView text);

/// Whether a number box may take `text`: a decimal number such as "12", "-3", "12.5" or
/// ".5", with the full-width forms and the spaces around it that readWholeNumber takes. A
/// whole number with a leading zero is refused: the plug-in reads "010" as octal. A word
/// without any digit ("abc") still passes and counts as 0.
bool isTypedNumber(QStringView text);

/// Writes a number as printf's "%.13g" does: whole numbers plain, halves as ".5".
QString formatNumber(double value);

/// Canvas pixels as configuration units (half), e.g. 25 -> "12.5", 24 -> "12".
QString pixelsAsUnits(int pixels);
