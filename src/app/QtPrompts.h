/*
 * Declares the Qt-backed Prompts. Every override opens a modal dialog. The window given at
 * construction owns every dialog except those of showMessageOver, which takes its own owner, and
 * chooseEncoding, which has none. The window pointer is only stored, never owned.
 */
#pragma once

#include "io/Prompts.h"

class QWidget;

/// The real dialogs, each modal over the given window.
class QtPrompts : public Prompts
{
public:
    // A null window gives dialogs with no owner.
    explicit QtPrompts(QWidget *window) : m_window(window) {}

    Answer showMessage(const QString &title, const QString &text, Buttons buttons) override;
    void showReport(const QString &title, const QString &text, const QString &details) override;
    std::optional<PictureExportChoice> choosePictureExport(const QString &suggestedPath) override;
    QString chooseFolder(const QString &prompt) override;
    std::optional<QString> editText(const QString &text) override;
    Answer showMessageOver(QWidget *owner, const QString &title, const QString &text, Buttons buttons) override;
    QString chooseSaveFolder(const QString &title, const QString &startFolder) override;
    std::optional<QString> askText(const QString &title, const QString &prompt) override;
    std::optional<QString> askFilledText(const QString &title, const QString &prompt, const QString &text) override;
    QStringList choosePictures(const QString &title, const QString &startFolder) override;
    EncodingChoice chooseEncoding() override;
    UnsavedWork askUnsavedWork(const QString &title, const QString &text) override;
    QString chooseOpenFile(const QString &title, const QString &startFolder) override;
    bool offerRecovery(const QString &title, const QString &text) override;
    std::optional<int> askGridSize(int current) override;

private:
    QWidget *m_window;
};
