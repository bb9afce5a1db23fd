/*
 * Declares a Qt Test case. QTest runs its private slots in declaration order and calls init before
 * each test function. Each slot ending in _data supplies the row table for the slot of the same
 * name without that suffix.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <memory>

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void discovery_data();
    void discovery();
    void manualChoiceIsRemembered();
    void cancelEndsTheProgram_data();
    void cancelEndsTheProgram();
    void unusableSettingsFileIsNoValue_data();
    void unusableSettingsFileIsNoValue();
    void unwritableProgramFolderUsesTheUserSettings_data();
    void unwritableProgramFolderUsesTheUserSettings();
    void unwritableSettingsFileStillRuns_data();
    void unwritableSettingsFileStillRuns();
    void runStateAndShutdown();
    void plantedLinksKeepTheirTargets_data();
    void plantedLinksKeepTheirTargets();
    void focusGoesToTheFocusHolder();
    void terminationSignalsCleanUp_data();
    void terminationSignalsCleanUp();
    void checkRunsWithoutADisplay_data();
    void checkRunsWithoutADisplay();
    void renderRunsWithoutADisplay_data();
    void renderRunsWithoutADisplay();
    void commandLine_data();
    void commandLine();

private:
    QString path(const QString &relative) const;

    /* QTemporaryDir deletes its folder when destroyed unless auto-removal is turned off, so the
       folder lasts only as long as the object this pointer owns. */
    std::unique_ptr<QTemporaryDir> m_dir;
};
