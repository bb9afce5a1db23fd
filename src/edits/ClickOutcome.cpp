/*
 * Reads a button's click action out of its attribute bag and turns it into one line of text for
 * the user: the commands, then the close or the GUI opened.
 */
#include "ClickOutcome.h"

namespace {
const QString clickedMessage = QStringLiteral("点击“%1”：%2");
const QString playerCommand = QStringLiteral("以玩家身份执行：%1");
const QString operatorCommand = QStringLiteral("以OP身份执行：%1");
const QString closesMessage = QStringLiteral("关闭菜单");
const QString opensMessage = QStringLiteral("打开GUI：%1");
const QString missingTargetMessage = QStringLiteral("要打开的GUI不存在：%1");
const QString nothingMessage = QStringLiteral("没有点击事件");
const QString separator = QStringLiteral("；");
const QString trueText = QStringLiteral("true");
} // namespace

ClickOutcome clickOutcomeOf(const AttributeBag &bag)
{
    ClickOutcome outcome;
    // The stored command text is split into lines on CRLF, and each non-empty line gets a leading
    // slash.
    const QString commands = linesFromBagValue(bagGet(bag, u"command"));
    for (const QString &command : commands.split(QStringLiteral("\r\n"))) {
        // A blank line is written as an empty entry, which runs nothing.
        if (!command.isEmpty())
            outcome.commands << u'/' + command;
    }
    // Only the exact text "true" turns a flag on; any other value, or a missing key, leaves it
    // off.
    outcome.asOperator = bagGet(bag, u"asop") == trueText;
    outcome.closesMenu = bagGet(bag, u"close") == trueText;
    outcome.targetGui = bagGet(bag, u"to");
    return outcome;
}

QString clickOutcomeText(const QString &buttonName, const ClickOutcome &outcome, bool targetFound)
{
    QStringList steps;
    // One flag covers every command, so either all of them run as operator or all run as player.
    for (const QString &command : outcome.commands)
        steps << (outcome.asOperator ? operatorCommand : playerCommand).arg(command);
    // The dialog refuses both at once; a hand-edited file may hold both, and closing ends the menu.
    if (outcome.closesMenu)
        steps << closesMessage;
    else if (!outcome.targetGui.isEmpty())
        steps << (targetFound ? opensMessage : missingTargetMessage).arg(outcome.targetGui);
    // Empty exactly when doesNothing() would hold, so the line always tells something.
    if (steps.isEmpty())
        steps << nothingMessage;
    return clickedMessage.arg(buttonName, steps.join(separator));
}
