#include "HttpClient.h"

#include "UrlParts.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <climits>

namespace {

const QByteArray userAgent = QByteArrayLiteral("Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)");
const QByteArray formType = QByteArrayLiteral("application/x-www-form-urlencoded");
constexpr int httpPort = 80;
constexpr int httpsPort = 443;
// Asks Qt to read little further ahead of us; it does not always keep to it, so the cap
// below does not rely on it.
constexpr qint64 readAheadBytes = 64 * 1024;

enum class Method { Get, Post };

/// The address as Qt takes it, built from the split parts so that the request line
/// carries the path and query as they were written.
QUrl requestUrl(const UrlParts &parts)
{
    QUrl url;
    url.setScheme(parts.secure ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(parts.host);
    // Qt writes an explicit port into the Host header even when it is the default one.
    if (parts.port != (parts.secure ? httpsPort : httpPort))
        url.setPort(parts.port);
    const qsizetype question = parts.path.indexOf(QLatin1Char('?'));
    if (question < 0) {
        url.setPath(parts.path, QUrl::TolerantMode);
    } else {
        url.setPath(parts.path.left(question), QUrl::TolerantMode);
        url.setQuery(parts.path.mid(question + 1), QUrl::TolerantMode);
    }
    return url;
}

QNetworkRequest makeRequest(const QUrl &url, Method method, HttpBounds bounds)
{
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", userAgent);
    request.setRawHeader("Accept", "*/*");
    if (method == Method::Post)
        request.setRawHeader("Content-Type", formType);
    // Every request goes to the server.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(bounds.silenceMilliseconds);
    return request;
}

/// Whether the transfer itself failed. Qt also reports statuses from 400 up as errors,
/// but those answers came whole and are returned like any other.
bool transferFailed(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ConnectionRefusedError && error <= QNetworkReply::UnknownNetworkError)
           || error == QNetworkReply::ProtocolFailure;
}

/// One request with its own manager, so nothing (connection, cookie, cache) is shared
/// between requests; the answer's body, or nothing when the exchange failed.
QByteArray exchange(Method method, const QString &address, const QByteArray &body, HttpBounds bounds)
{
    const UrlParts parts = splitUrl(address);
    if (parts.port <= 0 || parts.port > 65535)
        return {};
    const QUrl url = requestUrl(parts);
    if (!url.isValid())
        return {};

    // Given a malformed chunk size, Qt 6.4 keeps its connection thread reading for as long as
    // the server sends, deaf to the abort; the manager's destructor waits up to 5 s for that
    // thread and then leaves it behind.
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    const QNetworkRequest request = makeRequest(url, method, bounds);
    QNetworkReply *reply = method == Method::Post ? manager.post(request, body) : manager.get(request);
    reply->setReadBufferSize(readAheadBytes);

    QByteArray answer;
    bool cutOff = false;
    QEventLoop loop;
    const auto take = [&] {
        // Read no further than one byte past the cap, however much Qt holds.
        while (!cutOff && reply->bytesAvailable() > 0) {
            answer += reply->read(httpAnswerCapBytes + 1 - answer.size());
            if (answer.size() > httpAnswerCapBytes) {
                cutOff = true;
                reply->abort();
            }
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The silence bound alone never ends an answer that trickles in for ever.
    QTimer whole;
    whole.setSingleShot(true);
    QObject::connect(&whole, &QTimer::timeout, &loop, [&] {
        cutOff = true;
        reply->abort();
    });
    whole.start(int(std::min<qint64>(qint64(bounds.silenceMilliseconds) * httpWholeExchangeSilences, INT_MAX)));

    if (!reply->isFinished())
        loop.exec();
    if (!cutOff && reply->isOpen())
        take();

    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (cutOff || !answered || transferFailed(reply->error()))
        return {};
    return answer;
}

} // namespace

QString httpPostForm(const QString &url, const QByteArray &body, HttpBounds bounds)
{
    QByteArray answer = exchange(Method::Post, url, body, bounds);
    const qsizetype zero = answer.indexOf('\0');
    if (zero >= 0)
        answer.truncate(zero);
    return QString::fromUtf8(answer);
}

void httpGet(const QString &url, HttpBounds bounds)
{
    exchange(Method::Get, url, {}, bounds);
}
