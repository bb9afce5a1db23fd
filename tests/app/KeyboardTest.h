/*
 * Declares the Qt Test slots for keyboard handling; each _data slot supplies the rows read by the
 * slot of the same name without the suffix.
 */
#pragma once

#include <QObject>

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowsNudgeTheComponent_data();
    void arrowsNudgeTheComponent();
    void keysNeedAComponentSelection();
    void textArrowsMoveTheText();
    void ctrlSSavesWhateverIsSelected_data();
    void ctrlSSavesWhateverIsSelected();
    void pressOnAPanelTakesTheFocus();
    void shortcutsBySelection_data();
    void shortcutsBySelection();
};
