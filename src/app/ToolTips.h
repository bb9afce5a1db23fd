#pragma once

struct MainWindowWidgets;

/// Tells what each control of the main window does, with its key where it has one; the
/// path boxes show their whole path, which the box itself cuts to its tail.
void addToolTips(const MainWindowWidgets &widgets);
