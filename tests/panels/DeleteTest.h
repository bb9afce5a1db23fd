/*
 * Declares the Qt Test slots for deleting components and texts, with data tables.
 */
#pragma once

#include <QObject>

class DeleteTest : public QObject
{
    Q_OBJECT

private slots:
    void deletedComponentLeavesNoGap_data();
    void deletedComponentLeavesNoGap();
    void deleteDuringADragEndsIt();
    void deletedTextLeavesNoGap_data();
    void deletedTextLeavesNoGap();
};
