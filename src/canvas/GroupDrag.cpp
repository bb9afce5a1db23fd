/*
 * Carries a group drag: dragCompanions records the other movable members and their start corners,
 * moveCompanions shifts them along with the dragged element, and storeCompanions commits their
 * places and clears the list.
 */
#include "GroupDrag.h"

#include "CanvasPicking.h"
#include "edits/Placement.h"

#include <algorithm>

std::vector<std::pair<ElementRef, QPoint>> dragCompanions(const Composition &composition,
                                                         const std::vector<ElementRef> &members, ElementRef dragged)
{
    std::vector<std::pair<ElementRef, QPoint>> companions;
    // A drag that starts on a non-member moves nothing else.
    if (std::find(members.begin(), members.end(), dragged) == members.end())
        return companions;
    for (ElementRef member : members) {
        // A locked member stays behind: it cannot be moved on the Canvas.
        if (member != dragged && canvasCanMove(composition, member))
            companions.emplace_back(member, composition.elementRect(member).topLeft());
    }
    return companions;
}

void moveCompanions(Composition &composition, const CanvasDrag &drag, QPoint draggedTopLeft)
{
    // If the dragged element started at (10,10) and is now at (15,12), the shift is (5,2), and a
    // companion that started at (40,0) goes to (45,2).
    const QPoint shift = draggedTopLeft - drag.startPos;
    for (const auto &[member, start] : drag.companions) {
        // Members removed mid-drag are skipped.
        if (composition.hasElement(member))
            composition.setElementRect(member, QRect(start + shift, composition.elementRect(member).size()));
    }
}

bool storeCompanions(Composition &composition, CanvasDrag &drag)
{
    bool moved = false;
    for (const auto &[member, start] : drag.companions) {
        if (composition.hasElement(member) && storeMovedPlace(composition, member, start))
            moved = true;
    }
    // The companions are cleared even when none moved.
    drag.companions.clear();
    return moved;
}
