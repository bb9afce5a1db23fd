/*
 * Declares the Qt Test slots that check the property panel's boxes, texture paths, name box and
 * component rows; QTest runs each private slot as one test.
 */
#pragma once

#include <QObject>

class PropertyPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void sizeBoxesDoubleTheirNumber();
    /* Each slot ending in _data fills the table of rows that the slot of the same name without the
       suffix is run once for. */
    void positionBoxes_data();
    void positionBoxes();
    void centredComponentFollowsTheWindow();
    void texturePath_data();
    void texturePath();
    void typedTextureOutsideOrSpecial_data();
    void typedTextureOutsideOrSpecial();
    void secondTextureOfAButton();
    void nameBox();
    void guiSizeBoxesRelayTheCanvas();
    void numbersBeyondTheCanvas_data();
    void numbersBeyondTheCanvas();
    void textsThatAreNoNumber_data();
    void textsThatAreNoNumber();
    void refusedGuiTypingKeepsTheBoxsLastStep();
    void enterInEveryBoxMovesTheFocus();
    void rowPressShowsTheComponent_data();
    void rowPressShowsTheComponent();
    void clearComponentPanel();
};
