/*
 * Declares a Qt Test object with two data-driven test slots, each fed by its matching _data table.
 */
#pragma once

#include <QObject>

class RegularFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readWholeOrRefused_data();
    void readWholeOrRefused();
    void regularAsQtTells_data();
    void regularAsQtTells();
};
