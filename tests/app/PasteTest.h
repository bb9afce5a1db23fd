/*
 * Declares the paste tests run by Qt Test; the _data slot feeds its rows to
 * texturesFromAnotherFolder.
 */
#pragma once

#include <QObject>

class PasteTest : public QObject
{
    Q_OBJECT

private slots:
    void pastedIntoAnotherWindow();
    void pastedOntoTheOriginalsMovesOn();
    void cutIsOneStep();
    void texturesFromAnotherFolder_data();
    void texturesFromAnotherFolder();
    void aBoxKeepsItsKeys();
};
