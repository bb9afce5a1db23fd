/*
 * Stands in for the editor's dialogs in tests. Each override appends a Question describing the
 * call to asked, then pops the front of its own answer queue, or gives a fixed reply when that
 * queue is empty. Queues are used first in, first out, so a test lists answers in the order the
 * editor will ask. Reports and messages share messageAnswers, and both text prompts share
 * textAnswers.
 */
#include "ScriptedPrompts.h"

Prompts::Answer ScriptedPrompts::showMessage(const QString &title, const QString &text, Buttons buttons)
{
    asked.append({QStringLiteral("message"), title, text, buttons});
    // An empty queue yields Cancel whatever buttons were offered.
    return messageAnswers.isEmpty() ? Answer::Cancel : messageAnswers.takeFirst();
}

void ScriptedPrompts::showReport(const QString &title, const QString &text, const QString &details)
{
    // Asked as a message is; its only button needs no answer.
    asked.append({QStringLiteral("message"), title, text, Buttons::Ok, details});
    // A report is recorded as a message and still uses up one message answer, so later messages
    // stay paired with the answers meant for them. The taken value is dropped.
    if (!messageAnswers.isEmpty())
        messageAnswers.takeFirst();
}

std::optional<PictureExportChoice> ScriptedPrompts::choosePictureExport(const QString &suggestedPath)
{
    asked.append({QStringLiteral("picture"), QString(), suggestedPath, Buttons::OkCancel});
    // Recorded under kind "picture" with the suggested path as its text. A queued nullopt also
    // reads as cancelled.
    return pictureExportAnswers.isEmpty() ? std::nullopt : pictureExportAnswers.takeFirst();
}

QString ScriptedPrompts::chooseFolder(const QString &prompt)
{
    asked.append({QStringLiteral("folder"), QString(), prompt, Buttons::Ok});
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

std::optional<QString> ScriptedPrompts::editText(const QString &text)
{
    asked.append({QStringLiteral("edit"), QString(), text, Buttons::Ok});
    // With no answer the offered text comes back rather than nullopt, so the edit closes
    // unchanged.
    return editAnswers.isEmpty() ? text : editAnswers.takeFirst();
}

QString ScriptedPrompts::chooseSaveFolder(const QString &title, const QString &startFolder)
{
    asked.append({QStringLiteral("saveFolder"), title, startFolder, Buttons::OkCancel});
    return saveFolderAnswers.isEmpty() ? QString() : saveFolderAnswers.takeFirst();
}

std::optional<QString> ScriptedPrompts::askText(const QString &title, const QString &prompt)
{
    asked.append({QStringLiteral("text"), title, prompt, Buttons::OkCancel});
    return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
}

std::optional<QString> ScriptedPrompts::askFilledText(const QString &title, const QString &prompt,
                                                      const QString &text)
{
    asked.append({QStringLiteral("text"), title, prompt, Buttons::OkCancel, text});
    return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
}

QStringList ScriptedPrompts::choosePictures(const QString &title, const QString &startFolder)
{
    asked.append({QStringLiteral("pictures"), title, startFolder, Buttons::OkCancel});
    return pictureAnswers.isEmpty() ? QStringList() : pictureAnswers.takeFirst();
}

Prompts::UnsavedWork ScriptedPrompts::askUnsavedWork(const QString &title, const QString &text)
{
    asked.append({QStringLiteral("unsaved"), title, text, Buttons::OkCancel});
    return unsavedAnswers.isEmpty() ? UnsavedWork::Cancel : unsavedAnswers.takeFirst();
}

bool ScriptedPrompts::offerRecovery(const QString &title, const QString &text)
{
    asked.append({QStringLiteral("recovery"), title, text, Buttons::OkCancel});
    // Short-circuits to false on an empty queue, so takeFirst runs only when an answer exists.
    return !recoveryAnswers.isEmpty() && recoveryAnswers.takeFirst();
}

EncodingChoice ScriptedPrompts::chooseEncoding()
{
    asked.append({QStringLiteral("encoding"), QString(), QString(), Buttons::Ok});
    return encodingAnswers.isEmpty() ? EncodingChoice() : encodingAnswers.takeFirst();
}

QList<ScriptedPrompts::Question> ScriptedPrompts::askedOf(const QString &kind) const
{
    // Holds copies of the matching questions in the order they were asked. An unknown kind gives
    // an empty list.
    QList<Question> found;
    for (const Question &question : asked) {
        if (question.kind == kind)
            found.append(question);
    }
    return found;
}

QString ScriptedPrompts::chooseOpenFile(const QString &title, const QString &startFolder)
{
    asked.append({QStringLiteral("open"), title, startFolder, Buttons::OkCancel});
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

std::optional<int> ScriptedPrompts::askGridSize(int current)
{
    // The current spacing is recorded as decimal text: 16 becomes "16".
    asked.append({QStringLiteral("grid"), QString(), QString::number(current), Buttons::OkCancel});
    return gridAnswers.isEmpty() ? std::nullopt : gridAnswers.takeFirst();
}
