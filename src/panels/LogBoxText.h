#pragma once

#include <QString>

class QPlainTextEdit;

/// Shows `text` in a log box that shows `shown`, where `text` is `entry` put on top of
/// `shown` with lines cut off its end (or `entry` alone). Only the new lines are laid out
/// and the cut ones taken away, instead of the whole text: an action on thousands of
/// elements logs a line for each. Any other text replaces the box's whole.
void showLogText(QPlainTextEdit &box, const QString &shown, const QString &entry, const QString &text);
