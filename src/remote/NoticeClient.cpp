/*
 * Wraps the notice service in a login session. The constructor posts the credentials and keeps the
 * answer. Every later post carries that answer along with the account name, and the destructor
 * posts a logout.
 */
#include "NoticeClient.h"

NoticeClient::NoticeClient(RemoteSettings settings, HttpBounds bounds)
    : m_settings(std::move(settings)), m_bounds(bounds)
{
    // Whatever the login answers is passed on unchecked: the service judges it.
    m_statusCode = post(m_settings.loginApi, QStringLiteral("UserName=") + m_settings.account
                                                 + QStringLiteral("&UserPwd=") + m_settings.password
                                                 + QStringLiteral("&Version=1.0"));
}

NoticeClient::~NoticeClient()
{
    // The logout is posted even when the login answered empty, in which case it carries an empty
    // status code.
    post(m_settings.logoutApi, sessionBody());
}

QString NoticeClient::fetchIndexNotice()
{
    // The index and save notices differ only in the Version field sent after the session fields.
    return post(m_settings.noticeApi, sessionBody() + QStringLiteral("&Version=2.0"));
}

QString NoticeClient::fetchSaveNotice()
{
    return post(m_settings.noticeApi, sessionBody() + QStringLiteral("&Version=1.0"));
}

QString NoticeClient::post(const QString &api, const QString &body)
{
    return httpPostForm(m_settings.apiUrl(api), body.toLatin1(), m_bounds);
}

QString NoticeClient::sessionBody() const
{
    return QStringLiteral("StatusCode=") + m_statusCode + QStringLiteral("&UserName=") + m_settings.account;
}
