/*
 * Declares the Qt Test slots for the text input dialog: what it hands back, its code palette, its
 * live preview and unchanged edits.
 */
#pragma once

#include <QObject>

class TextDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void whatTheCallerGets_data();
    void whatTheCallerGets();
    void paletteTypesCodesAtTheCursor_data();
    void paletteTypesCodesAtTheCursor();
    void previewFollowsTheTyping();
    void handedBackUnchangedChangesNothing_data();
    void handedBackUnchangedChangesNothing();
};
