/*
 * Takes a URL apart into scheme security, lower-case host, port and path, without rejecting
 * anything. A missing port falls back to 80 or 443, and a missing path to "/".
 */
#include "UrlParts.h"

namespace {
const QString httpScheme = QStringLiteral("http://");
const QString httpsScheme = QStringLiteral("https://");
constexpr int httpPort = 80;
constexpr int httpsPort = 443;
} // namespace

UrlParts splitUrl(const QString &url)
{
    UrlParts parts;
    // Only the first five characters decide security, compared without regard to case.
    parts.secure = url.left(5).toLower() == QStringLiteral("https");

    // Everything is looked for behind the scheme: a host such as "h" or "tp" also occurs inside "http://".
    qsizetype hostStart = 0;
    if (url.startsWith(httpsScheme, Qt::CaseInsensitive))
        hostStart = httpsScheme.size();
    else if (const qsizetype at = url.indexOf(httpScheme, 0, Qt::CaseInsensitive); at >= 0)
        hostStart = at + httpScheme.size();
    const qsizetype slash = url.indexOf(QLatin1Char('/'), hostStart);
    const QString hostAndPort = url.mid(hostStart, slash >= 0 ? slash - hostStart : -1).toLower();

    parts.host = hostAndPort.section(QLatin1Char(':'), 0, 0);
    if (hostAndPort.contains(QLatin1Char(':')))
        parts.port = hostAndPort.section(QLatin1Char(':'), -1).toInt();
    else
        parts.port = parts.secure ? httpsPort : httpPort;
    parts.path = slash >= 0 ? url.mid(slash) : QStringLiteral("/");
    return parts;
}
