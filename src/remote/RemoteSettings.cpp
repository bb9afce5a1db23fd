/*
 * Reads the "remote" section into RemoteSettings and checks each value that a switched-on service
 * would put into a URL. One bad value turns its whole service off by clearing that service's host,
 * which is the field noticesOn() and pingsOn() test. apiUrl and statUrl build plain http addresses
 * from the stored fields.
 */
#include "RemoteSettings.h"

#include "io/IniFile.h"

#include <QRegularExpression>

namespace {

const QString section = QStringLiteral("remote");
const QString unusableMessage =
    QStringLiteral("tarnel: Tarnel.ini [remote] %1=%2 cannot be used; that service stays off");

bool isHost(const QString &text)
{
    // A single alphanumeric character is accepted; otherwise dots and hyphens may appear only
    // between alphanumeric ends.
    static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    return host.match(text).hasMatch();
}

bool isPort(const QString &text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    // The "+" check refuses a sign that the number conversion would accept, such as "+80".
    return ok && port > 0 && port <= 65535 && !text.startsWith(u'+');
}

bool isHostAndPort(const QString &text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return isHost(text);
    // Split at the first colon, so "h:80:1" leaves the port "80:1", which is not a number.
    return isHost(text.left(colon)) && isPort(text.mid(colon + 1));
}

// An API identifier becomes a piece of the request path.
bool isIdentifier(const QString &text)
{
    static const QRegularExpression identifier(QStringLiteral("^[^\\s/?#;]+$"));
    return identifier.match(text).hasMatch();
}

// What an INI file's inline "; comment" leaves in a value that the format does not strip.
bool holdsComment(const QString &text)
{
    // Only a ";" after whitespace counts, so "a;b" stays usable while "a ;b" does not.
    static const QRegularExpression comment(QStringLiteral("\\s;"));
    return comment.match(text).hasMatch();
}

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

RemoteSettings readRemoteSettings(const IniFile &settings,
                                  const std::function<void(const QString &why)> &reportUnusable)
{
    const auto value = [&](const char16_t *key) {
        // Values are trimmed, so surrounding spaces neither fail a check nor reach a URL.
        return settings.value(section, QString::fromUtf16(key)).trimmed();
    };
    RemoteSettings read;
    read.apiHost = value(u"api_host");
    read.loginApi = value(u"login_api");
    read.noticeApi = value(u"notice_api");
    read.logoutApi = value(u"logout_api");
    read.account = value(u"account");
    read.password = value(u"password");
    read.statHost = value(u"stat_host");
    read.statPort = value(u"stat_port");

    // Each service is checked only when it is switched on; the password's text is never shown.
    const auto unusable = [&](const char16_t *key, const QString &text, bool usable, bool secret = false) {
        if (usable)
            return false;
        reportUnusable(unusableMessage.arg(QString::fromUtf16(key),
                                           secret ? QStringLiteral("…") : text));
        return true;
    };
    if (read.noticesOn()) {
        // The checks are joined with |= and not ||, so every check runs and each bad value is
        // reported, not just the first.
        bool off = unusable(u"api_host", read.apiHost, isHostAndPort(read.apiHost));
        off |= unusable(u"login_api", read.loginApi, isIdentifier(read.loginApi));
        off |= unusable(u"notice_api", read.noticeApi, isIdentifier(read.noticeApi));
        off |= unusable(u"logout_api", read.logoutApi, isIdentifier(read.logoutApi));
        off |= unusable(u"account", read.account, !holdsComment(read.account));
        off |= unusable(u"password", read.password, !holdsComment(read.password), true);
        // Clearing the host is what switches the notices off for the rest of the run.
        if (off)
            read.apiHost.clear();
    }
    if (read.pingsOn()) {
        bool off = unusable(u"stat_host", read.statHost, isHost(read.statHost));
        off |= unusable(u"stat_port", read.statPort, isPort(read.statPort));
        // Clearing statHost makes pingsOn() false, and startUsagePing then does nothing.
        if (off)
            read.statHost.clear();
    }
    return read;
}
