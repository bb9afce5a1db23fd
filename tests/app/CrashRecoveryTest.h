/*
 * Declares a QtTest class whose private slots QtTest runs as test functions, in declaration order.
 * A slot ending in _data fills a table of rows for the slot with the same name without that
 * suffix, and QtTest runs that slot once per row.
 */
#pragma once

#include <QObject>

/* Q_OBJECT lets moc register the private slots, which is how QtTest finds them. */
class CrashRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void restoredWorkSavesAsTheOriginal();
    void restoredDrawingSitsWhereItSat();
    void restoredDrawingFollowsTheFrame_data();
    void restoredDrawingFollowsTheFrame();
    void restoredSelectionIsShown_data();
    void restoredSelectionIsShown();
    void leftSnapshotAtStart_data();
    void leftSnapshotAtStart();
    void newestLeftSnapshotIsOffered();
    void leftSnapshotThatIsNotRead_data();
    void leftSnapshotThatIsNotRead();
    void writesAreCoalescedAndEndWithTheRun();
    void runEndsAfterTheWriteUnderWay();
    void signalKeepsUnsavedWork_data();
    void signalKeepsUnsavedWork();
    void selectedMembersAreKept();
    void restoredWorkSavesOverItsSet();
    void saveBookkeepingIsKept_data();
    void saveBookkeepingIsKept();
    void snapshotsAreTheUsersAlone_data();
    void snapshotsAreTheUsersAlone();
    void anotherUsersSnapshotIsNotOffered();
    void writeFailureNamesItsReason_data();
    void writeFailureNamesItsReason();
};
