/*
 * Declares number and boolean scalar test slots, each paired with its _data row table.
 */
#pragma once

#include <QObject>

class Yaml11ScalarTest : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void booleans_data();
    void booleans();
};
