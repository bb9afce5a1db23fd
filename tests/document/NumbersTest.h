/*
 * Declares the table-driven Qt Test slots for the helpers that read, check, format and measure
 * numbers and text.
 */
#pragma once

#include <QObject>

class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void evenUpRaisesOddValues_data();
    void evenUpRaisesOddValues();
    void readWholeNumber_data();
    void readWholeNumber();
    void isTypedNumber_data();
    void isTypedNumber();
    void formatNumber_data();
    void formatNumber();
    void gbkByteLength_data();
    void gbkByteLength();
};
