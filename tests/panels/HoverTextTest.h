/*
 * Declares the Qt Test slots for hover text. They cover storing typed text with code signs, the
 * text input dialog, and the hover preview's placement, visibility and clean-up. Each _data slot
 * feeds the slot of the same name.
 */
#pragma once

#include <QObject>

class HoverTextTest : public QObject
{
    Q_OBJECT

private slots:
    void editStoresTheTypedText();
    void onlyCodesTakeTheCodeSign_data();
    void onlyCodesTakeTheCodeSign();
    void emptiedTextRemovesTheHoverText();
    void textInputDialog();
    void previewFollowsThePointer();
    void previewDuringADrag();
    void previewIsThePointedElements_data();
    void previewIsThePointedElements();
    void deletedElementTakesItsPreview_data();
    void deletedElementTakesItsPreview();
    void previewStaysOnTheScreen_data();
    void previewStaysOnTheScreen();
    void leavingTheCanvasEndsTheHoverEffects_data();
    void leavingTheCanvasEndsTheHoverEffects();
};
