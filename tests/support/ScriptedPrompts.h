#pragma once

#include "app/Prompts.h"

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
        QString kind; // "message", "folder" or "text"
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
    };

    QList<Answer> messageAnswers;
    QStringList folderAnswers;
    /// What the user leaves in the text box; without an answer the box closes unchanged.
    QStringList textAnswers;
    QList<Question> asked;

    Answer showMessage(const QString &title, const QString &text, Buttons buttons) override;
    QString chooseFolder(const QString &prompt) override;
    QString editText(const QString &text) override;
};
