/*
 * Qt Test class for the canvas element layer; QTest runs each private slot as one test, first
 * taking rows from its _data companion where one is declared.
 */
#pragma once

#include <QObject>

class ElementLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void gridFindsTheBoxesAtAPoint_data();
    void gridFindsTheBoxesAtAPoint();
    void pointerGoesToTheTopmostThatTakesIt_data();
    void pointerGoesToTheTopmostThatTakesIt();
    void pressHoldsThePointerForItsElement();
    void changeRepaintsOnlyItsPlaces();
    void manyMovedAtOnceShowAndTakeThePointerAnew();
    void windowResizeLeavesTheDocument();
    void centredElementFollowsTheCanvas_data();
    void centredElementFollowsTheCanvas();
};
