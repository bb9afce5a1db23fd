/*
 * Qt Test class for the exported menu picture; QTest runs each private slot as a test, after its
 * _data rows where declared.
 */
#pragma once

#include <QObject>

class MenuPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void drawnAsTheCanvasDrawsIt_data();
    void drawnAsTheCanvasDrawsIt();
    void stackedOnOneBoxAsDrawnInFull_data();
    void stackedOnOneBoxAsDrawnInFull();
    void paintedReference_data();
    void paintedReference();
    void exportFromTheMenu_data();
    void exportFromTheMenu();
    void nothingToExportWithoutABackground();
};
