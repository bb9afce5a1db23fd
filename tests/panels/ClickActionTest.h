/*
 * Declares the click-action dialog test slots; refusals takes its rows from refusals_data.
 */
#pragma once

#include <QObject>

class ClickActionTest : public QObject
{
    Q_OBJECT

private slots:
    void freshButtonStoresTheDefaults();
    void commandLinesRoundTrip();
    void refusals_data();
    void refusals();
    void resizeRule();
};
