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
    void laterNavigationGoesToTheBrowser();
    void usagePings();
    void withoutSettingsNothingIsSent();
};
