#pragma once

#include <QObject>

class MenuPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void drawnAsTheCanvasDrawsIt_data();
    void drawnAsTheCanvasDrawsIt();
    void paintedReference_data();
    void paintedReference();
    void exportFromTheMenu_data();
    void exportFromTheMenu();
    void nothingToExportWithoutABackground();
};
