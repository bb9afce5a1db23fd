#include "RemoteSettings.h"

#include "app/IniFile.h"

namespace {
const QString section = QStringLiteral("remote");
} // namespace

QString RemoteSettings::apiUrl(const QString &api) const
{
    return QStringLiteral("http://") + apiHost + QLatin1Char('/') + api;
}

QString RemoteSettings::statUrl(int id) const
{
    return QStringLiteral("http://") + statHost + QLatin1Char(':') + statPort + QStringLiteral("/stat.php?id=")
           + QString::number(id);
}

RemoteSettings readRemoteSettings(const QString &settingsFile)
{
    const auto value = [&](const char16_t *key) {
        return readIniValue(settingsFile, section, QString::fromUtf16(key)).trimmed();
    };
    RemoteSettings settings;
    settings.apiHost = value(u"api_host");
    settings.loginApi = value(u"login_api");
    settings.noticeApi = value(u"notice_api");
    settings.logoutApi = value(u"logout_api");
    settings.account = value(u"account");
    settings.password = value(u"password");
    settings.statHost = value(u"stat_host");
    settings.statPort = value(u"stat_port");
    return settings;
}
