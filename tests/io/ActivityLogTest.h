/*
 * Declares the activity-log test slots; each slot ending in _data supplies the rows its namesake
 * fetches.
 */
#pragma once

#include <QObject>

class ActivityLogTest : public QObject
{
    Q_OBJECT

private slots:
    void newestMessageFirst();
    void keepsSeventyMessages_data();
    void keepsSeventyMessages();
    void messageLineBreaksCountTowardTheLimit();
    void displayShowsOneLinePerMessage();
    void countedTextMatchesTheCountingOne_data();
    void countedTextMatchesTheCountingOne();
};
