/*
 * Allows only http, https and mailto links, matched case-insensitively, and drops clicks when no
 * opener is set.
 */
#include "NavigationRule.h"

bool opensInBrowser(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https")
           || scheme == QStringLiteral("mailto");
}

void followClickedLink(const QUrl &url, const LinkOpener &open)
{
    if (opensInBrowser(url) && open)
        open(url);
}
