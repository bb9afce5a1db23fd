/*
 * Declares the trial-play window tests for Qt Test; the two _data slots supply rows to
 * clickSaysWhatHappens and scaleChangesThePicture.
 */
#pragma once

#include <QObject>

class PlayWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void clickSaysWhatHappens_data();
    void clickSaysWhatHappens();
    void clickOffButtonsChangesNothing();
    void jumpShowsTheOtherGuiUntilReturn();
    void jumpLooksWhereTheDocumentWasSaved();
    void hoverShowsPictureAndText();
    void scaleChangesThePicture_data();
    void scaleChangesThePicture();
    void followsEditsAtOnce();
    void escapeEnds();
};
