#pragma once

#include "ConfigText.h"

#include <QString>

class Composition;

/// What a save would put into the plug-in's files, as one text: the GUI settings and every
/// component's and text's configuration and size, without the save's own bookkeeping
/// ("src"). Two equal texts mean nothing worth saving changed; a window resize, which
/// only moves elements on the screen, changes nothing in it.
QString savedContent(const Composition &composition, const GuiSettingsTexts &gui);
