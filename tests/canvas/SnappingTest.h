/*
 * Declares the snapping test slots; dragOntoANeighbour_data supplies the rows that
 * dragOntoANeighbour runs.
 */
#pragma once

#include <QObject>

class SnappingTest : public QObject
{
    Q_OBJECT

private slots:
    void dragOntoANeighbour_data();
    void dragOntoANeighbour();
    void snappedDragIsOneUndoStep();
    void resizeSnapsTheMovingEdge();
    void gridLiesOverTheBackgroundAndCatchesADrag();
    void settingsLastBetweenRuns();
};
