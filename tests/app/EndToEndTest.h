/*
 * Declares the Qt Test slots for end-to-end cases; each slot ending in _data fills the table that
 * the same-named slot reads.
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
    void hoverTextKeepsItsSignsWhenSavedOver_data();
    void hoverTextKeepsItsSignsWhenSavedOver();
    void unreadFilesKeepTheirListLines_data();
    void unreadFilesKeepTheirListLines();
};
