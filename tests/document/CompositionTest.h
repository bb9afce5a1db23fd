/*
 * Declares the Qt Test slots for composition identities, snapshots, restoring save references and
 * the placement of unread references.
 */
#pragma once

#include <QObject>

class CompositionTest : public QObject
{
    Q_OBJECT

private slots:
    void identitiesOutliveIndices();
    void snapshotKeepsItsRecords();
    void identityLookupsFollowEveryMutation_data();
    void identityLookupsFollowEveryMutation();
    void recordPutBackKeepsWhereTheSaveWroteIt_data();
    void recordPutBackKeepsWhereTheSaveWroteIt();
    void unreadReferencesKeepTheirPlace_data();
    void unreadReferencesKeepTheirPlace();
};
