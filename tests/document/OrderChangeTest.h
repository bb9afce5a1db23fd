/*
 * Declares the layer-order QtTest slots; each _data slot fills the table that the slot of the same
 * name reads with QFETCH.
 */
#pragma once

#include <QObject>

class OrderChangeTest : public QObject
{
    Q_OBJECT

private slots:
    void editsUndoThroughTheirChange_data();
    void editsUndoThroughTheirChange();
    void reorderIsToldFromAddingAndRemoving_data();
    void reorderIsToldFromAddingAndRemoving();
    void rowsPutBackLandAtTheirPlaces_data();
    void rowsPutBackLandAtTheirPlaces();
};
