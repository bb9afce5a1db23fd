/*
 * Declares a Qt Test class of private slots for reading saved sets back. QtTest pairs each
 * name_data slot with the slot of that name, running the test once per row the data slot adds.
 * readingWritesNothing has no data slot, so it runs once.
 */
#pragma once

#include <QObject>

class SavedSetReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void handWrittenFiles_data();
    void handWrittenFiles();
    void readAsThePlugInReads_data();
    void readAsThePlugInReads();
    void guiFileOutsideTheGuiFolder_data();
    void guiFileOutsideTheGuiFolder();
    void readingWritesNothing();
    void filesThatAreNotRead_data();
    void filesThatAreNotRead();
    void problemsPastTheLimitAreCounted_data();
    void problemsPastTheLimitAreCounted();
    void progressAndCancel_data();
    void progressAndCancel();
    void linksOnTheWay_data();
    void linksOnTheWay();
    void encodingOfTheSet_data();
    void encodingOfTheSet();
    void lineBreaksInValuesReadBack_data();
    void lineBreaksInValuesReadBack();
};
