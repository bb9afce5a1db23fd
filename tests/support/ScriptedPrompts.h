#pragma once

#include "io/Prompts.h"

#include <QList>
#include <QStringList>

/// Answers the editor's questions from a script and records every question asked.
/// A question the script has no answer for is recorded and answered with Cancel
/// (or no folder), which ends most flows, so the test sees it in `asked`.
class ScriptedPrompts : public Prompts
{
public:
    struct Question
    {
        QString kind; // "message", "folder", "saveFolder", "text", "edit", "encoding", "unsaved", "open",
                      // "recovery", "grid" or "pictures"
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
        /// A report's details, shown when asked for.
        QString details{};
    };

    QList<Answer> messageAnswers;
    QStringList folderAnswers;
    /// What the user leaves in the resizable text box; without an answer it closes unchanged.
    /// Nothing cancels the text box.
    QList<std::optional<QString>> editAnswers;
    QStringList saveFolderAnswers;
    /// Nothing stands for Cancel; serves the filled input box too.
    QList<std::optional<QString>> textAnswers;
    /// The files chosen in the picture chooser; without an answer it is cancelled.
    QList<QStringList> pictureAnswers;
    QList<EncodingChoice> encodingAnswers;
    /// Without an answer the window stays open (Cancel).
    QList<UnsavedWork> unsavedAnswers;
    /// Without an answer the file chooser is cancelled.
    QStringList openFileAnswers;
    /// True restores; without an answer the left work is not restored.
    QList<bool> recoveryAnswers;
    /// Without an answer the grid question is cancelled.
    QList<std::optional<int>> gridAnswers;
    QList<std::optional<PictureExportChoice>> pictureExportAnswers;
    QList<Question> asked;

    Answer showMessage(const QString &title, const QString &text, Buttons buttons) override;
    void showReport(const QString &title, const QString &text, const QString &details) override;
    std::optional<PictureExportChoice> choosePictureExport(const QString &suggestedPath) override;
    QString chooseFolder(const QString &prompt) override;
    std::optional<QString> editText(const QString &text) override;
    /// Recorded with the start folder as its text.
    QString chooseSaveFolder(const QString &title, const QString &startFolder) override;
    std::optional<QString> askText(const QString &title, const QString &prompt) override;
    /// Recorded as a "text" question with the offered text as its details.
    std::optional<QString> askFilledText(const QString &title, const QString &prompt, const QString &text) override;
    /// Recorded with the start folder as its text.
    QStringList choosePictures(const QString &title, const QString &startFolder) override;
    EncodingChoice chooseEncoding() override;
    UnsavedWork askUnsavedWork(const QString &title, const QString &text) override;
    /// Recorded with the start folder as its text.
    QString chooseOpenFile(const QString &title, const QString &startFolder) override;
    bool offerRecovery(const QString &title, const QString &text) override;
    /// Recorded with the offered spacing as its text.
    std::optional<int> askGridSize(int current) override;

    /// The questions of one kind, in order.
    QList<Question> askedOf(const QString &kind) const;
};
