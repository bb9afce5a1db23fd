/*
 * Qt Test class; QTest runs its one private slot as the test.
 */
#pragma once

#include <QObject>

class ManyElementsTest : public QObject
{
    Q_OBJECT

private slots:
    void manyElementsAreDrawnPastTheUsualStack();
};
