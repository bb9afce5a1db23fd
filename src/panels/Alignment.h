#pragma once

#include <QObject>

class EditHistory;
struct ContextMenus;
struct PanelWidgets;

/// "纵向居中" and "横向居中" of both context menus: the axis is stored as "-1", which
/// the plug-in reads as centred, and the element is shown at the Canvas's centre.
class Alignment : public QObject
{
    Q_OBJECT

public:
    /// Wires the four items of `menus`; centring goes through the position boxes of `widgets`.
    Alignment(EditHistory &history, const PanelWidgets &widgets, const ContextMenus &menus,
              QObject *parent = nullptr);

    /// Centres the selected component (or, from the text menu, the selected text) by
    /// committing "-1" through its position box, exactly as typing it would.
    void centre(Qt::Orientation orientation, bool fromTextMenu);

private:
    EditHistory &m_history;
    const PanelWidgets &m_widgets;
};
