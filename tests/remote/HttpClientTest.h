/*
 * Declares the Qt Test slots for the HTTP client tests; each _data slot fills rows for the slot
 * named without the suffix, which then runs once per row.
 */
#pragma once

#include <QObject>

class HttpClientTest : public QObject
{
    Q_OBJECT

private slots:
    void urlParts_data();
    void urlParts();
    void requestIsAFormPost();
    void requestLineKeepsThePath_data();
    void requestLineKeepsThePath();
    void answerBodyIsReturned_data();
    void answerBodyIsReturned();
    void unreachablePortGivesEmptyText();
    void silentServerIsCutOffByTheBound();
    void hostileAnswersEndPromptly_data();
    void hostileAnswersEndPromptly();
};
