/*
 * Declares the Qt Test slots that check how components and buttons are copied.
 */
#pragma once

#include <QObject>

class CopyTest : public QObject
{
    Q_OBJECT

private slots:
    void copyIsCentredAndSelected();
    void buttonCopyKeepsItsSettingsButNotItsFiles();
};
