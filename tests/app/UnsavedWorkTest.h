/*
 * Qt Test class whose closing slot runs once per row that closing_data adds.
 */
#pragma once

#include <QObject>

class UnsavedWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void closing_data();
    void closing();
    void editsAfterASaveAskAgain();
};
