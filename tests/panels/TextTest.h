/*
 * Declares the Qt Test slots for the text tests; each slot runs as one test case, and the _data
 * slot fills rows for its partner.
 */
#pragma once

#include <QObject>

class TextTest : public QObject
{
    Q_OBJECT

private slots:
    void noTextWithoutBackground();
    void cancelledDialogChangesNothing();
    void markupShowsAsTyped();
    void selectedTextIsOutlined();
    void addedTextIsCentredAndSelected_data();
    void addedTextIsCentredAndSelected();
    void editKeepsTheTopLeftCorner();
    void rowPressSelectsTheTextOnly();
    void labelAnswersTheMouse();
};
