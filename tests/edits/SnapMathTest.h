/*
 * Declares the snapping QtTest slots, each paired with a _data slot that fills its table.
 */
#pragma once

#include <QObject>

class SnapMathTest : public QObject
{
    Q_OBJECT

private slots:
    void nearestLine_data();
    void nearestLine();
    void move_data();
    void move();
    void resize_data();
    void resize();
};
