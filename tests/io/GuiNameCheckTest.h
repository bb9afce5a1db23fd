/*
 * Declares the QTest slots for the name checks, where each _data slot fills the rows its partner
 * runs.
 */
#pragma once

#include <QObject>

class GuiNameCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedNames_data();
    void refusedNames();
    void acceptedNames_data();
    void acceptedNames();
    void unquotedListItems_data();
    void unquotedListItems();
};
