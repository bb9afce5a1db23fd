/*
 * Declares the undo test case. QTest runs these private slots in order; each slot ending in _data
 * supplies the row table for the slot of the same name, which then runs once per row.
 */
#pragma once

#include <QObject>

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEditUndoesAndRedoes_data();
    void everyEditUndoesAndRedoes();
    void undoAndRedoShowTheSelectionAsItWas_data();
    void undoAndRedoShowTheSelectionAsItWas();
    void nudgesMergeIntoOneStep();
    void nudgesOfAnotherElementAreAStepOfTheirOwn_data();
    void nudgesOfAnotherElementAreAStepOfTheirOwn();
    void nudgesBackToTheStartLeaveNoStep_data();
    void nudgesBackToTheStartLeaveNoStep();
    void clickThatMovesNothingRecordsNothing();
    void undoOfTheFirstDropEmptiesTheCanvas();
    void resizingTheWindowRecordsNothing();
    void undoKeepsWhereTheSaveWrote();
    void redoOfAnAddedElementKeepsWhereTheSaveWrote_data();
    void redoOfAnAddedElementKeepsWhereTheSaveWrote();
    void menuShowsWhatItWillUndo();
};
