/*
 * Declares Composition test slots; the record-put-back and unread-reference tests take rows from
 * same-named _data slots.
 */
#pragma once

#include <QObject>

class CompositionTest : public QObject
{
    Q_OBJECT

private slots:
    void identitiesOutliveIndices();
    void snapshotKeepsItsRecords();
    void recordPutBackKeepsWhereTheSaveWroteIt_data();
    void recordPutBackKeepsWhereTheSaveWroteIt();
    void unreadReferencesKeepTheirPlace_data();
    void unreadReferencesKeepTheirPlace();
};
