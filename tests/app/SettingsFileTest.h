/*
 * Qt Test case whose paired _data slots feed rows to settings-file checks, all sharing the one
 * temporary folder m_dir.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class SettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void remoteValues_data();
    void remoteValues();
    void refusedFileIsNotWrittenOver();
    void userFilesThatAreNotRead_data();
    void userFilesThatAreNotRead();
    void savePause_data();
    void savePause();

private:
    QTemporaryDir m_dir;
};
