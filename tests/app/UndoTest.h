#pragma once

#include <QObject>

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEditUndoesAndRedoes_data();
    void everyEditUndoesAndRedoes();
    void nudgesMergeIntoOneStep();
    void clickThatMovesNothingRecordsNothing();
    void undoOfTheFirstDropEmptiesTheCanvas();
    void resizingTheWindowRecordsNothing();
    void undoKeepsWhereTheSaveWrote();
    void menuShowsWhatItWillUndo();
};
