/*
 * Declares the table-driven QtTest slot for arrange placement.
 */
#pragma once

#include <QObject>

class ArrangeMathTest : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
};
