/*
 * Wires the four centring items of the context menus to centre(). centre() writes "-1" into the
 * component's x or y position box and then moves focus away, so that the box's own commit applies
 * the value. All of this runs inside one recorded edit.
 */
#include "Alignment.h"

#include "PanelWidgets.h"
#include "document/EditHistory.h"
#include "canvas/ContextMenus.h"
#include "canvas/FocusHolder.h"

#include <QAction>
#include <QLineEdit>

Alignment::Alignment(EditHistory &history, const PanelWidgets &widgets, const ContextMenus &menus,
                     QObject *parent)
    : QObject(parent), m_history(history), m_widgets(widgets)
{
    auto wire = [this](QAction *action, Qt::Orientation orientation, bool fromTextMenu) {
        action->setEnabled(true);
        // The orientation and the menu flag are captured by value, so each item keeps its own pair
        // of arguments.
        connect(action, &QAction::triggered, this, [=] { centre(orientation, fromTextMenu); });
    };
    wire(menus.centreVertically, Qt::Vertical, false);
    wire(menus.centreHorizontally, Qt::Horizontal, false);
    wire(menus.centreTextVertically, Qt::Vertical, true);
    wire(menus.centreTextHorizontally, Qt::Horizontal, true);
}

void Alignment::centre(Qt::Orientation orientation, bool fromTextMenu)
{
    // The edit is opened before focus moves, so the commit that the focus change sets off happens
    // while it exists.
    RecordedEdit recorded(m_history, QStringLiteral("居中"));
    const PanelWidgets &w = m_widgets;
    // Both menus write through the component boxes; the text menu differs only in where focus ends
    // up.
    QLineEdit *edit = orientation == Qt::Horizontal ? w.component.x : w.component.y;
    edit->setFocus();
    edit->setText(QStringLiteral("-1"));
    // Leaving the box commits it: the one place where a typed position is applied.
    w.focusHolder->setFocus();
    // Focus reaches the text holder only after the component holder has taken it, so the commit
    // has already run.
    if (fromTextMenu)
        w.textFocusHolder->setFocus();
}
