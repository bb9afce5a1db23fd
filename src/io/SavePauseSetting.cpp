/*
 * Reads the save pause from `[save] pause_ms`. Empty text gives the default, and a whole number
 * from 0 to 1000 is used as written. Anything else is logged together with the default that takes
 * its place.
 */
#include "SavePauseSetting.h"

#include "IniFile.h"

namespace {
const QString section = QStringLiteral("save");
const QString pauseKey = QStringLiteral("pause_ms");
constexpr int longestPause = 1000;
const QString logUnusablePause =
    QStringLiteral("配置项[save]pause_ms=%1无效(应为0到%2的整数)，保存间隔使用默认值%3毫秒");
} // namespace

int savePauseFromSettings(const IniFile &userSettings, int defaultMilliseconds, const LogFunction &log)
{
    const QString text = userSettings.value(section, pauseKey);
    if (text.isEmpty())
        return defaultMilliseconds;
    bool whole = false;
    // toInt rejects text such as "1.5" or "20ms", so these are logged rather than read in part.
    const int milliseconds = text.toInt(&whole);
    if (whole && milliseconds >= 0 && milliseconds <= longestPause)
        return milliseconds;
    // In one pass: a value holding "%2" stays as the user wrote it.
    log(logUnusablePause.arg(text, QString::number(longestPause), QString::number(defaultMilliseconds)));
    return defaultMilliseconds;
}
