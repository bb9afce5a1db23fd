/*
 * Qt Test slots for the layout computation; each _data slot supplies rows to its namesake.
 */
#pragma once

#include <QObject>

class CanvasLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void scaledLayout_data();
    void scaledLayout();
    void placeOnAxis_data();
    void placeOnAxis();
    void elementsFollowTheirBags();
    void backgroundCarriesWhatFollowsIt();
};
