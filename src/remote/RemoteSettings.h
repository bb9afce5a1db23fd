#pragma once

#include <QString>
#include <functional>

class IniFile;

/// Where the notices and the usage pings go: the section "remote" of the settings file,
/// which the editor only reads. Without a host the matching service is off.
struct RemoteSettings
{
    /// Host of the notice service, with ":port" when it is not 80; plain http.
    QString apiHost;
    QString loginApi;
    QString noticeApi;
    QString logoutApi;
    QString account;
    QString password; // never logged or shown
    QString statHost;
    QString statPort;

    bool noticesOn() const { return !apiHost.isEmpty(); }
    bool pingsOn() const { return !statHost.isEmpty(); }
    QString apiUrl(const QString &api) const;
    QString statUrl(int id) const;
};

/// Reads the section "remote". A value the services cannot use (a host or port that is
/// none, an identifier with spaces, a value that still holds a "; comment") switches its
/// service off and is reported once through `reportUnusable`.
RemoteSettings readRemoteSettings(const IniFile &settings,
                                  const std::function<void(const QString &why)> &reportUnusable);
