#pragma once

#include "document/LayerOrder.h"

#include <QObject>

class EditHistory;
class QAction;
struct MainMenus;
struct Selection;

/// Serves the 排列 menu's stacking items (上移一层, 下移一层, 置顶, 置底) on the selected
/// components, and its lock of the GUI background.
class LayerCommands : public QObject
{
    Q_OBJECT

public:
    LayerCommands(Composition &composition, const Selection &selection, EditHistory &history, const MainMenus &menus,
                  QObject *parent = nullptr);

    /// Enables each stacking item when it would move something; called as the menu opens.
    void refresh();
    /// Moves the selected components among their kind, as one edit named `label`.
    void move(LayerMove move, const QString &label);

private:
    QSet<quint64> selectedIdentities() const;

    Composition &m_composition;
    const Selection &m_selection;
    EditHistory &m_history;
    std::vector<std::pair<QAction *, LayerMove>> m_items;
};
