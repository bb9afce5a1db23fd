/*
 * Qt Test slots for the remote notices: link navigation, the full notice sequence, an empty or
 * hostile index page, page file handling, usage pings and missing settings.
 */
#pragma once

#include <QObject>

class RemoteNoticesTest : public QObject
{
    Q_OBJECT

private slots:
    void navigationRule_data();
    void navigationRule();
    void noticeSequenceShowsBothNotices();
    void emptyIndexAnswerLeavesPanelHidden();
    void hostileNoticeOnlyShows();
    void noticeFilesGoWhenTheEditorEndsFirst_data();
    void noticeFilesGoWhenTheEditorEndsFirst();
    void noticeNamesTakenByOthersAreLeftAlone();
    void usagePings();
    void withoutSettingsNothingIsSent();
};
