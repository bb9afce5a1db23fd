/*
 * Declares the table-driven QtTest slots for drag, handle and resize arithmetic.
 */
#pragma once

#include <QObject>

class DragMathTest : public QObject
{
    Q_OBJECT

private slots:
    void dragStep_data();
    void dragStep();
    void handlePlacement_data();
    void handlePlacement();
    void resizeStep_data();
    void resizeStep();
};
