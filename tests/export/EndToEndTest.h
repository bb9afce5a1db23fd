/*
 * Declares the end-to-end QtTest slots; the two with a _data companion read a table of rows, and
 * the first runs once.
 */
#pragma once

#include <QObject>

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeCompositionIsSavedByteForByte();
    void openedMenuSavesTheSameBytes_data();
    void openedMenuSavesTheSameBytes();
    void unreadFilesKeepTheirListLines_data();
    void unreadFilesKeepTheirListLines();
};
