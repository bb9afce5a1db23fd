#pragma once

#include "HttpClient.h"
#include "RemoteSettings.h"

/// A session with the notice service: logging in on creation keeps the answer as the
/// status code of the later requests; destruction logs out. Lives on one worker thread.
class NoticeClient
{
public:
    NoticeClient(RemoteSettings settings, HttpBounds bounds);
    ~NoticeClient();
    NoticeClient(const NoticeClient &) = delete;
    NoticeClient &operator=(const NoticeClient &) = delete;

    /// The scrambled answers; empty when the service gave none.
    QString fetchIndexNotice();
    QString fetchSaveNotice();

private:
    QString post(const QString &api, const QString &body);
    QString sessionBody() const;

    RemoteSettings m_settings;
    HttpBounds m_bounds;
    QString m_statusCode;
};
