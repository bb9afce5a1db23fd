/*
 * Declares the save-flow test cases that QtTest runs as private slots. Each slot ending in _data
 * feeds rows to the slot named without that suffix, which runs once per row.
 */
#pragma once

#include <QObject>

class SaveFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingToSaveWithoutBackground();
    void abandonedSave_data();
    void abandonedSave();
    void folderChooserStartsWhereTheLastSaveWent();
    void quillonFolder_data();
    void quillonFolder();
    void nameIsAskedUntilAccepted();
    void refusedName_data();
    void refusedName();
    void acceptedName_data();
    void acceptedName();
    void encodingChoice_data();
    void encodingChoice();
    void savingWindowCaptionsAndButtons();
    void endButtonsAndClose();
    void newGui_data();
    void newGui();
    void unwritableFileIsCountedAsFailed();
    void editsDuringASaveWaitForTheNextSave();
    void clickDuringASaveIsIgnored();
};
