#pragma once

#include "document/AttributeBag.h"

#include <QString>
#include <QStringList>

/// What the plug-in does when a player clicks a button, read from the button's bag.
struct ClickOutcome
{
    /// Each command as the server runs it, with its slash.
    QStringList commands;
    bool asOperator = false;
    bool closesMenu = false;
    /// The GUI opened next; empty for none.
    QString targetGui;

    bool doesNothing() const { return commands.isEmpty() && !closesMenu && targetGui.isEmpty(); }
};

/// The click action a bag keeps: "command" ("\n\" between lines), "asop", "close" and "to".
ClickOutcome clickOutcomeOf(const AttributeBag &bag);

/// One line telling what a click on the button named `buttonName` does: its commands in
/// order, then the menu closing or the GUI opened. `targetFound` says whether that GUI is
/// in the set's folder.
QString clickOutcomeText(const QString &buttonName, const ClickOutcome &outcome, bool targetFound);
