/*
 * Turns each aligning or distributing menu action into one recorded edit that moves the selected
 * elements, and keeps the actions enabled only while the selection allows them. Aligning measures
 * against the primary element's rectangle, or against the background rectangle when the background
 * toggle is checked and a background is set. Distributions always measure against the background
 * rectangle. arrangedPlaces gives the new top-left points, and only the ones that differ are
 * written back inside a RecordedEdit, after which the group selection is refreshed.
 */
#include "ArrangeCommands.h"

#include "MainMenus.h"
#include "document/Document.h"
#include "edits/Placement.h"
#include "canvas/GroupSelection.h"

#include <QAction>
#include <QMenu>

ArrangeCommands::ArrangeCommands(Document &document, GroupSelection &group, const MainMenus &menus, QObject *parent)
    : QObject(parent), m_document(document), m_group(group), m_alignToBackground(menus.alignToBackground)
{
    // Pairs each action with its kind; both the triggered connections below and refreshEnabled
    // walk this one list.
    m_items = {{menus.alignLeft, ArrangeKind::Left},
               {menus.alignRight, ArrangeKind::Right},
               {menus.alignTop, ArrangeKind::Top},
               {menus.alignBottom, ArrangeKind::Bottom},
               {menus.alignHorizontalCentres, ArrangeKind::HorizontalCentres},
               {menus.alignVerticalCentres, ArrangeKind::VerticalCentres},
               {menus.distributeHorizontally, ArrangeKind::DistributeHorizontally},
               {menus.distributeVertically, ArrangeKind::DistributeVertically}};
    for (const auto &[action, kind] : m_items) {
        connect(action, &QAction::triggered, this,
                [this, action = action, kind = kind] { arrange(kind, action->text()); });
    }
    // The items are checked as the menu opens, from the menu bar or from a right-click
    // menu, and as the selection changes.
    connect(menus.arrange, &QMenu::aboutToShow, this, &ArrangeCommands::refreshEnabled);
    connect(menus.alignToBackground, &QAction::toggled, this, &ArrangeCommands::refreshEnabled);
    connect(&document.selectionModel(), &SelectionModel::changed, this, &ArrangeCommands::refreshEnabled);
    connect(&group, &GroupSelection::changed, this, &ArrangeCommands::refreshEnabled);
}

bool ArrangeCommands::toBackground() const
{
    // Both conditions are needed: with no background set, the checked toggle has no effect and
    // aligning falls back to the primary.
    return m_alignToBackground->isChecked() && m_document.composition().background().set;
}

bool ArrangeCommands::applicable(ArrangeKind kind) const
{
    const int count = int(selectedElements(m_document.selection()).size());
    // Aligning to the background needs just one selected element, since no primary is used as
    // reference; distributions always need leastArrangedCount(kind).
    if (!isDistribution(kind) && toBackground())
        return count >= 1;
    return count >= leastArrangedCount(kind);
}

void ArrangeCommands::refreshEnabled()
{
    for (const auto &[action, kind] : m_items)
        action->setEnabled(applicable(kind));
}

void ArrangeCommands::arrange(ArrangeKind kind, const QString &label)
{
    // Checked again here because arrange is public and may be called while the item would be
    // disabled.
    if (!applicable(kind))
        return;
    Composition &composition = m_document.composition();
    const ElementRef primary = primaryElement(m_document.selection());
    // When aligning to the primary, the primary itself is left out below, so it stays put and only
    // the others move to it.
    const bool fromPrimary = !isDistribution(kind) && !toBackground();
    std::vector<ElementRef> moved;
    std::vector<QRect> boxes;
    for (ElementRef element : selectedElements(m_document.selection())) {
        // Elements no longer in the composition are skipped; moved and boxes grow together, so
        // index i names the same element in both and in places.
        if (composition.hasElement(element) && !(fromPrimary && element == primary)) {
            moved.push_back(element);
            boxes.push_back(composition.elementRect(element));
        }
    }
    const QRect reference = fromPrimary ? composition.elementRect(primary) : composition.backgroundRect();
    const std::vector<QPoint> places = arrangedPlaces(boxes, reference, kind);

    // Opened before any change, so every rectangle set below lands in one undo step under `label`.
    RecordedEdit edit(m_document.history(), label);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const QPoint from = boxes[i].topLeft();
        // Elements already at their new place are not written.
        if (places[i] == from)
            continue;
        composition.setElementRect(moved[i], QRect(places[i], boxes[i].size()));
        storeMovedPlace(composition, moved[i], from);
    }
    // The panel and the handles show the primary's new place.
    m_group.apply(m_document.selection());
}
