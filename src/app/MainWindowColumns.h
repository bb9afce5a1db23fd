#pragma once

struct MainWindowWidgets;
class QWidget;

/// Builds the controls of the main window at their form places, sizes and texts, in the
/// z-order they need (the Canvas lowest, the two columns above it).
void buildCanvasArea(QWidget *window, MainWindowWidgets &widgets);
void buildLeftColumn(QWidget *window, MainWindowWidgets &widgets);
void buildRightColumn(QWidget *window, MainWindowWidgets &widgets);
