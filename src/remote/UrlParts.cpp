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
    parts.secure = url.left(5).toLower() == QStringLiteral("https");

    QString lower = url.toLower();
    if (!lower.endsWith(QLatin1Char('/')))
        lower += QLatin1Char('/');
    if (!lower.startsWith(httpsScheme) && !lower.contains(httpScheme))
        lower.prepend(httpScheme);
    const qsizetype start =
        lower.startsWith(httpsScheme) ? httpsScheme.size() : lower.indexOf(httpScheme) + httpScheme.size();
    const QString hostAndPort = lower.mid(start, lower.indexOf(QLatin1Char('/'), start) - start);

    parts.host = hostAndPort.section(QLatin1Char(':'), 0, 0);
    if (hostAndPort.contains(QLatin1Char(':')))
        parts.port = hostAndPort.section(QLatin1Char(':'), -1).toInt();
    else
        parts.port = parts.secure ? httpsPort : httpPort;

    parts.path = QStringLiteral("/");
    const qsizetype hostAt = url.indexOf(parts.host, 0, Qt::CaseInsensitive);
    if (hostAt >= 0) {
        const qsizetype slash = url.indexOf(QLatin1Char('/'), hostAt);
        if (slash >= 0)
            parts.path = url.mid(slash);
    }
    return parts;
}
