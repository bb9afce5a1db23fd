#pragma once

class CanvasZoom;
struct MainMenus;

/// Serves the "缩放" submenu, "适合窗口" and "100%" of the "视图" menu: zooming in and out,
/// one checkable item per scale that also shows the current one, and enables each step
/// only while there is a scale to go to.
void wireZoomMenu(const MainMenus &menus, CanvasZoom &zoom);
