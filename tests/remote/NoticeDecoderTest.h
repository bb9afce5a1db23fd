/*
 * Declares data-driven test slots for decodeNotice: short answers, equivalent inputs, round trips.
 */
#pragma once

#include <QObject>

class NoticeDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void shortAnswers_data();
    void shortAnswers();
    void sameBytesSamePage_data();
    void sameBytesSamePage();
    void roundTrip_data();
    void roundTrip();
};
