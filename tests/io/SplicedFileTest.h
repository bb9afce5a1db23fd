/*
 * Declares the Qt Test slots for spliced-file tests; each _data slot feeds its same-named test.
 */
#pragma once

#include <QObject>

class SplicedFileTest : public QObject
{
    Q_OBJECT

private slots:
    void changedValuesOnly_data();
    void changedValuesOnly();
    void writersOwnFormFollowsTheWriter_data();
    void writersOwnFormFollowsTheWriter();
    void whatLibyamlCannotReadIsNotSpliced();
};
