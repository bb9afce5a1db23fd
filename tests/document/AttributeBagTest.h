/*
 * Declares the Qt Test slots for reading, setting and removing attribute bag keys.
 */
#pragma once

#include <QObject>

class AttributeBagTest : public QObject
{
    Q_OBJECT

private slots:
    void getAndSet_data();
    void getAndSet();
    void setThenGetRoundTrips();
    void removeTakesTheFirstLineOnly();
};
