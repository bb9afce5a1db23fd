/*
 * Qt Test class with findings running once per findings_data row.
 */
#pragma once

#include <QObject>

class SetCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
};
