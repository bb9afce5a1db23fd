#pragma once

#include <QString>
#include <QStringView>
#include <optional>

/// A plain (unquoted) scalar resolved as the plug-in's YAML 1.1 parser resolves it. Quoted
/// scalars are strings and never reach these functions.
namespace Yaml11 {

/// An int (decimal, 0b binary, 0 octal, 0x hex, base 60 "1:30", "_" ignored, a sign) or a
/// float ("1.5", "1_0.5e+2", ".inf", ".nan"); nothing for any other text. An int beyond
/// 64 bits still resolves, to its nearest double.
std::optional<double> number(QStringView plain);

/// y, yes, on, true and their negations, in lower, capitalised or upper case.
std::optional<bool> boolean(QStringView plain);

/// The text an edit box shows for `plain`: a decimal number kept as it was typed, any
/// other number written in decimal ("010" -> "8"); nothing when it is no number.
std::optional<QString> numberText(QStringView plain);

} // namespace Yaml11
