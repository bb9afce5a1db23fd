/*
 * Declares the Qt Test slots for the document's modified flag and its file identity announcements.
 */
#pragma once

#include <QObject>

class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void modifiedFollowsWhatASaveWouldWrite_data();
    void modifiedFollowsWhatASaveWouldWrite();
    void listenerThatComesLateHearsTheNextChange();
    void fileIdentityIsAnnouncedWhenItChanges();
};
