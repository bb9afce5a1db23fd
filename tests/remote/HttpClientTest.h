#pragma once

#include <QObject>

class HttpClientTest : public QObject
{
    Q_OBJECT

private slots:
    void urlParts_data();
    void urlParts();
    void requestIsAFormPost();
    void answerBodyIsReturned_data();
    void answerBodyIsReturned();
    void unreachablePortGivesEmptyText();
    void silentServerIsCutOffByTheBound();
};
