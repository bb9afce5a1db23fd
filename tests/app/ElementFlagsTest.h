/*
 * Qt Test slots for element lock and hide flags; each _data slot feeds its namesake's rows.
 */
#pragma once

#include <QObject>

class ElementFlagsTest : public QObject
{
    Q_OBJECT

private slots:
    void togglesAreUndoableAndNoUnsavedWork_data();
    void togglesAreUndoableAndNoUnsavedWork();
    void flagsSurviveARestore();
    void snapshotOfThePreviousFormatStillReads();
    void newDocumentUnlocksTheBackground();
};
