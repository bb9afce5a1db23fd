#pragma once

#include <QString>

/// Hover texts keep their colour and format codes as "§" + one character; users and
/// hand-edited files may write "&" for the "§". Only an "&" before a character that the
/// preview takes as a code (0–9, a–f, k–o, r, either case) is a code: "R&D" is text.
namespace HoverCodes {

/// Each "&" that starts a code turned into "§"; every other "&" kept.
QString fromAmpersands(QString text);

/// Each "§" that starts a code written as "&": how a file that wrote its codes so gets
/// them back.
QString toAmpersands(QString text);

/// Whether every code of `text` is written with "&", and there is at least one.
bool writtenWithAmpersands(const QString &text);

/// The bag key that records a hover text's file writing its codes with "&", and its value.
inline constexpr char16_t signKey[] = u"hovertext_sign";
inline constexpr char16_t ampersand[] = u"&";

} // namespace HoverCodes
