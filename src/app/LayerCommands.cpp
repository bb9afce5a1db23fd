/*
 * Binds the four stacking actions and the background lock to the composition. Each stacking action
 * runs move with its LayerMove, using its own text as the edit's label. refresh, run as the
 * arrange menu opens, enables an action only when canMoveLayers says the selection would move. The
 * lock's check mark follows elementFlagsChanged, not just its own clicks.
 */
#include "LayerCommands.h"

#include "MainMenus.h"
#include "document/EditHistory.h"
#include "document/Selection.h"

#include <QAction>
#include <QMenu>

LayerCommands::LayerCommands(Composition &composition, const Selection &selection, EditHistory &history,
                             const MainMenus &menus, QObject *parent)
    : QObject(parent), m_composition(composition), m_selection(selection), m_history(history)
{
    // refresh and the trigger lambdas both walk this list.
    m_items = {{menus.raise, LayerMove::Raise},
               {menus.lower, LayerMove::Lower},
               {menus.bringToFront, LayerMove::BringToFront},
               {menus.sendToBack, LayerMove::SendToBack}};
    for (const auto &[action, kind] : m_items) {
        connect(action, &QAction::triggered, this,
                [this, action = action, kind = kind] { move(kind, action->text()); });
    }
    connect(menus.arrange, &QMenu::aboutToShow, this, &LayerCommands::refresh);

    QAction *lock = menus.lockBackground;
    connect(lock, &QAction::triggered, this, [this] {
        toggleElementFlag(m_composition, m_history, ElementRef::background(), ElementFlag::Lock);
    });
    // With `lock` as context, the connection ends when the action is destroyed.
    connect(&composition, &Composition::elementFlagsChanged, lock, [this, lock](ElementRef element) {
        if (element.kind == ElementRef::Kind::Background)
            lock->setChecked(m_composition.background().locked);
    });
}

// Texts, the background and indices that no longer exist are left out; an empty set disables all
// four items.
QSet<quint64> LayerCommands::selectedIdentities() const
{
    QSet<quint64> identities;
    for (ElementRef element : selectedElements(m_selection)) {
        if (element.isComponent() && m_composition.hasComponent(element.index))
            identities.insert(m_composition.component(element.index).identity);
    }
    return identities;
}

void LayerCommands::refresh()
{
    const QSet<quint64> selected = selectedIdentities();
    for (const auto &[action, kind] : m_items)
        action->setEnabled(!selected.isEmpty() && canMoveLayers(m_composition, selected, kind));
}

void LayerCommands::move(LayerMove move, const QString &label)
{
    const QSet<quint64> selected = selectedIdentities();
    // Checked again here so that a move with nothing to do opens no edit.
    if (selected.isEmpty() || !canMoveLayers(m_composition, selected, move))
        return;
    RecordedEdit edit(m_history, label);
    moveLayers(m_composition, selected, move);
}
