/*
 * Declares the Qt Test slots for the layers panel; each slot ending in _data fills a table of
 * rows, and QTest runs the slot of the same name once for each row.
 */
#pragma once

#include <QObject>

class LayersPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void barShowsWhenRowsDoNotFit();
    void wheel_data();
    void wheel();
    void halfNotchesOverTheRowsAddUp();
    void tabsKeepTheirOwnBar();
    void fittingRowsPutTheListAtRest();
    void rowsInSightShow_data();
    void rowsInSightShow();
    void addTextButtonWidth();
    void rowsEndWithTheirBar_data();
    void rowsEndWithTheirBar();
    void layerMenuFromTheCanvas();
    void rowPictures();
    void thumbnailKeepsProportions();
    void placesInSight_data();
    void placesInSight();
    void manyRowsLiveOnlyInSight();
};
