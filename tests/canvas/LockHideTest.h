/*
 * Qt Test class for locking and hiding; QTest runs each private slot as a test, fed by its _data
 * rows.
 */
#pragma once

#include <QObject>

class LockHideTest : public QObject
{
    Q_OBJECT

private slots:
    void pressOnALockedOrHiddenElementGoesBelow_data();
    void pressOnALockedOrHiddenElementGoesBelow();
    void lockedElementKeepsItsPlaceButTakesTypedValues();
    void lockedBackgroundCannotBeTaken();
    void hiddenElementsAreNoSnapTargets_data();
    void hiddenElementsAreNoSnapTargets();
};
