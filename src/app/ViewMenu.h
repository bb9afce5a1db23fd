#pragma once

#include <QString>

class Composition;
class MainWindow;
class Prompts;
class QObject;
class Snapping;

/// Makes the Canvas's snapping as the last run left it (snapping on or off, the grid)
/// and serves the "视图" menu, which switches it and remembers each change in `view.ini`
/// in the user's settings folder. Snapping is off until the user first switches it on.
Snapping *createSnapping(MainWindow &window, Composition &composition, Prompts &prompts,
                         const QString &settingsFolder, QObject *parent);
