#include "NavigationRule.h"

bool opensInBrowser(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https")
           || scheme == QStringLiteral("mailto");
}

bool FirstNavigationOnly::allow(const QUrl &url)
{
    if (!m_navigated) {
        m_navigated = true;
        return true;
    }
    if (opensInBrowser(url) && m_open)
        m_open(url);
    return false;
}
