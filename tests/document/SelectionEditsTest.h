/*
 * Declares the selection-edit QtTest slots; only toggle reads a table, filled by toggle_data.
 */
#pragma once

#include <QObject>

class SelectionEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void toggle_data();
    void toggle();
    void membersFollowRemovalAndInsertion();
    void undoStateNamesMembersByIdentity();
};
