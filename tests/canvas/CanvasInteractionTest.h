/*
 * Declares the canvas interaction tests for Qt Test. Qt Test runs each private slot as a test
 * function and feeds a slot that has a _data partner once per row.
 */
#pragma once

#include <QObject>

class CanvasInteractionTest : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesInEvenSteps_data();
    void dragMovesInEvenSteps();
    void clickWithoutMovementStoresTheBagAgain();
    void centredAxisStaysCentred();
    void dragStoresItsOwnPlaceNotTheBoxes();
    void releaseOverAPanelEndsTheDrag();
    void handlesDuringAndAfterADrag();
    void hoverTexture();
    void missingHoverTextureIsLogged();
    void hoverTextureThatShowsNothingKeepsThePicture_data();
    void hoverTextureThatShowsNothingKeepsThePicture();
    void backgroundAndEmptyCanvas();
};
