#pragma once

#include "ComponentLifecycle.h"

/// Asks for a new text, puts it at the Canvas's centre with its row under the text tab,
/// and selects it. Without a background only a message is logged. Returns the text's id,
/// or 0 when none was added.
int addText(const ElementLifecycle &parts);

/// Asks for a text's new caption; its box keeps its top-left corner and follows the size
/// of the new caption. The caption handed back unchanged (the box cancelled) is no edit.
void editText(const ElementLifecycle &parts, int textId);

/// Removes a text: later texts take the id one lower, their rows move up one place, and
/// nothing stays selected.
void deleteText(const ElementLifecycle &parts, int textId);
