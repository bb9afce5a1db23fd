/*
 * Declares the Qt Test slots that check the canvas while zoomed: what drags, nudges and handle
 * resizes write, where the wheel, zoom keys and fit-to-window put the view, and how snapping,
 * grid, pictures and clipping follow the scale.
 */
#pragma once

#include <QObject>

class ZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void dragWritesTheSameUnits_data();
    void dragWritesTheSameUnits();
    void nudgeMovesOneUnit();
    void handleResizesInUnits();
    void backTo100RestoresEveryPlace();
    void wheelKeepsThePointUnderThePointer();
    void keysZoomAroundTheVisibleMiddle();
    void fitWindowCentresTheBackground();
    void dropAndWindowResizeWhileZoomed();
    void picturesStaySharpAndTextsGrow();
    void hoverTextureAtZoom();
    void snapReachIsInScreenPixels_data();
    void snapReachIsInScreenPixels();
    void gridIsDrawnAtTheScale();
    void canvasShowsOnlyInItsFrame_data();
    void canvasShowsOnlyInItsFrame();
};
