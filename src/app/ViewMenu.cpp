/*
 * Builds the Canvas's Snapping and wires the snap toggle and the grid action to it. Start values
 * come from view.ini in the settings folder, when that file can be used. Each later change is
 * written back through store.
 */
#include "ViewMenu.h"

#include "MainWindow.h"
#include "io/IniFile.h"
#include "io/Prompts.h"
#include "edits/SnapMath.h"
#include "canvas/PictureBox.h"
#include "canvas/Snapping.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QSettings>

namespace {
const QString fileName = QStringLiteral("view.ini");
const QString snappingKey = QStringLiteral("view/snapping");
const QString gridKey = QStringLiteral("view/gridUnits");

void store(const QString &folder, const QString &key, const QVariant &value)
{
    // When there is no folder, the folder cannot be made or the file cannot be used, nothing is
    // stored, but the change still applies for this run.
    if (folder.isEmpty() || !QDir().mkpath(folder) || !settingsFileUsable(QDir(folder).filePath(fileName)))
        return;
    QSettings(QDir(folder).filePath(fileName), QSettings::IniFormat).setValue(key, value);
}
} // namespace

Snapping *createSnapping(MainWindow &window, Composition &composition, Prompts &prompts,
                         const QString &settingsFolder, QObject *parent)
{
    const MainWindowWidgets &w = window.widgets();
    auto *snapping = new Snapping(composition, w.canvas, w.guiBackground, parent);
    // Without a usable file, Snapping keeps the state its constructor gave it.
    if (!settingsFolder.isEmpty() && settingsFileUsable(QDir(settingsFolder).filePath(fileName))) {
        const QSettings settings(QDir(settingsFolder).filePath(fileName), QSettings::IniFormat);
        snapping->setEnabled(settings.value(snappingKey, false).toBool());
        // A hand-edited spacing out of range is no grid rather than a surprising one.
        const int units = settings.value(gridKey, 0).toInt();
        // A stored -3, or anything above largestGridUnits, becomes 0.
        snapping->setGridUnits(units >= 0 && units <= largestGridUnits ? units : 0);
    }

    const MainMenus &menus = window.mainMenus();
    // Checked before the toggled connection exists, so setting the start state neither stores it
    // again nor calls setEnabled.
    menus.snap->setChecked(snapping->enabled());
    QObject::connect(menus.snap, &QAction::toggled, snapping, [snapping, settingsFolder](bool on) {
        snapping->setEnabled(on);
        store(settingsFolder, snappingKey, on);
    });
    // `prompts` is captured by reference, so it must outlive the Snapping this connection belongs
    // to.
    QObject::connect(menus.grid, &QAction::triggered, snapping, [snapping, &prompts, settingsFolder] {
        const std::optional<int> units = prompts.askGridSize(snapping->gridUnits());
        if (!units)
            return;
        snapping->setGridUnits(*units);
        // What Snapping holds after setGridUnits is stored, not the raw answer.
        store(settingsFolder, gridKey, snapping->gridUnits());
    });
    return snapping;
}
