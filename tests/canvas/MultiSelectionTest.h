/*
 * Qt Test slots for multiple selection on the Canvas: Ctrl gathering, marked rows, group drags and
 * copies, selection rectangles, zoom, locked members, keys and arrange commands.
 */
#pragma once

#include <QObject>

class MultiSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void ctrlClickGathersOnCanvasAndRows();
    void membersRowsAreMarked();
    void plainClicksSelectOneAsBefore();
    void groupDragIsOneEdit();
    void selectionRectangle_data();
    void selectionRectangle();
    void zoomedCanvasKeepsDocumentPlaces();
    void lockedMemberStaysBehind();
    void groupCopyLandsAsAt100WhenZoomed();
    void keysActOnEverySelectedElement();
    void arrange_data();
    void arrange();
    void arrangeItemsFollowTheSelection();
};
