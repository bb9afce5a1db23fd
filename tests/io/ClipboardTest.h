/*
 * Declares the clipboard test slots; the _data slots supply rows to their namesakes.
 */
#pragma once

#include <QObject>

class ClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    void elementsComeBackAsCopied();
    void forgedBytesAreRefused_data();
    void forgedBytesAreRefused();
    void pastedElementsMoveOffTakenPlaces_data();
    void pastedElementsMoveOffTakenPlaces();
};
