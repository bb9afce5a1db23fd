/*
 * Declares the Qt Test slots for layer ordering; each slot with a `_data` companion runs once per
 * row that its companion adds.
 */
#pragma once

#include <QObject>

class LayerOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void stackingCommandsReorderTheSavedLists_data();
    void stackingCommandsReorderTheSavedLists();
    void itemsAreEnabledOnlyWhenSomethingCanMove_data();
    void itemsAreEnabledOnlyWhenSomethingCanMove();
    void draggingARowReordersItsKind_data();
    void draggingARowReordersItsKind();
    void lockAndHideAreNeverSaved();
};
