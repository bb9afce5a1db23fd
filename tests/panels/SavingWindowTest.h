/*
 * Declares the Qt Test slots for the saving window's log, controls, ownership and encoding dialog.
 */
#pragma once

#include <QObject>

class SavingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void saveLogKeeps52Lines_data();
    void saveLogKeeps52Lines();
    void windowControls();
    void ownedModelessDialog();
    void encodingDialog_data();
    void encodingDialog();
};
