#pragma once

#include <QString>

/// Where an HTTP request goes. The URL is taken apart leniently, not validated.
struct UrlParts
{
    bool secure = false;
    /// Lower case, without the port.
    QString host;
    int port = 80;
    /// From the first "/" after the host, query included, case kept; "/" when there is none.
    QString path;
};

UrlParts splitUrl(const QString &url);
