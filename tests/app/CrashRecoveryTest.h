#pragma once

#include <QObject>

class CrashRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void restoredWorkSavesAsTheOriginal();
    void leftSnapshotAtStart_data();
    void leftSnapshotAtStart();
    void newestLeftSnapshotIsOffered();
    void leftSnapshotThatIsNotRead_data();
    void leftSnapshotThatIsNotRead();
    void writesAreCoalescedAndEndWithTheRun();
    void signalKeepsUnsavedWork_data();
    void signalKeepsUnsavedWork();
    void selectedMembersAreKept();
};
