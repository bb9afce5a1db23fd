/*
 * Declares the centring and alignment test slots; centre takes its rows from centre_data.
 */
#pragma once

#include <QObject>

class AlignmentTest : public QObject
{
    Q_OBJECT

private slots:
    void centre_data();
    void centre();
    void dragAfterCentringStoresANumber();
    void textCentringKeepsTheTextKeys();
};
