#include "ScriptedPrompts.h"

Prompts::Answer ScriptedPrompts::showMessage(const QString &title, const QString &text, Buttons buttons)
{
    asked.append({QStringLiteral("message"), title, text, buttons});
    return messageAnswers.isEmpty() ? Answer::Cancel : messageAnswers.takeFirst();
}

QString ScriptedPrompts::chooseFolder(const QString &prompt)
{
    asked.append({QStringLiteral("folder"), QString(), prompt, Buttons::Ok});
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

QString ScriptedPrompts::editText(const QString &text)
{
    asked.append({QStringLiteral("text"), QString(), text, Buttons::Ok});
    return textAnswers.isEmpty() ? text : textAnswers.takeFirst();
}
