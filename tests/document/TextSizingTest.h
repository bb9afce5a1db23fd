/*
 * Declares the table-driven QtTest slots for text box sizing.
 */
#pragma once

#include <QObject>

class TextSizingTest : public QObject
{
    Q_OBJECT

private slots:
    void textBoxSize_data();
    void textBoxSize();
};
