/*
 * Declares the test slot for the plain YAML reader and its _data row table.
 */
#pragma once

#include <QObject>

class YamlTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void plainFilesReadAsYamlCppReadsThem_data();
    void plainFilesReadAsYamlCppReadsThem();
};
