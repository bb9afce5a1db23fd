/*
 * Declares the Qt Test slots of the edit-history tests; each _data slot supplies the rows for the
 * test slot of the same name.
 */
#pragma once

#include <QObject>

class EditHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoAnEdit_data();
    void undoAndRedoAnEdit();
    void nothingChangedNothingRecorded_data();
    void nothingChangedNothingRecorded();
    void typedGuiValuesBelongToTheNextEdit();
    void typingInAGuiBoxIsAStepOfItsOwn();
    void unrecordedChangeIsCaught_data();
    void unrecordedChangeIsCaught();
};
