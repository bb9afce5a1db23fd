#include "HttpClient.h"

#include "UrlParts.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <memory>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

namespace {

const QByteArray userAgent = QByteArrayLiteral("Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)");
const QByteArray formHeaders =
    QByteArrayLiteral("Accept: */*\r\nContent-Type: application/x-www-form-urlencoded");
const QByteArray lineEnd = QByteArrayLiteral("\r\n");
const QByteArray headerEnd = QByteArrayLiteral("\r\n\r\n");
constexpr qint64 readBufferSize = 1024;

QByteArray requestText(const QByteArray &method, const UrlParts &parts, const QByteArray &headers,
                       const QByteArray &body)
{
    const bool defaultPort = parts.port == (parts.secure ? 443 : 80);
    QByteArray host = parts.host.toUtf8();
    if (!defaultPort)
        host += ':' + QByteArray::number(parts.port);
    QByteArray text = method + ' ' + parts.path.toUtf8() + " HTTP/1.1" + lineEnd;
    text += "Host: " + host + lineEnd;
    text += "User-Agent: " + userAgent + lineEnd;
    text += headers + lineEnd;
    if (method == "POST")
        text += "Content-Length: " + QByteArray::number(body.size()) + lineEnd;
    // Every request goes to the server; one request per connection, so its end is the answer's end.
    text += "Cache-Control: no-cache" + lineEnd + "Pragma: no-cache" + lineEnd;
    text += "Connection: close" + lineEnd + lineEnd;
    return text + body;
}

/// The value of a header of an answer's head, empty when it is missing.
QByteArray headerValue(const QByteArray &head, const QByteArray &name)
{
    const QList<QByteArray> lines = head.split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

/// Undoes chunked transfer coding; `complete` tells whether the last chunk has come.
QByteArray unchunk(const QByteArray &data, bool *complete)
{
    QByteArray body;
    qsizetype at = 0;
    *complete = false;
    for (;;) {
        const qsizetype sizeEnd = data.indexOf(lineEnd, at);
        if (sizeEnd < 0)
            return body;
        bool ok = false;
        const qsizetype size = data.mid(at, sizeEnd - at).split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok)
            return body;
        if (size == 0) {
            *complete = true;
            return body;
        }
        const qsizetype chunkAt = sizeEnd + lineEnd.size();
        body += data.mid(chunkAt, size);
        if (data.size() < chunkAt + size + lineEnd.size())
            return body;
        at = chunkAt + size + lineEnd.size();
    }
}

/// The body of what has arrived so far, and whether the answer says it is complete.
QByteArray answerBody(const QByteArray &received, bool *complete)
{
    *complete = false;
    const qsizetype headLength = received.indexOf(headerEnd);
    if (headLength < 0)
        return {};
    const QByteArray head = received.left(headLength);
    const QByteArray data = received.mid(headLength + headerEnd.size());
    if (headerValue(head, "Transfer-Encoding").toLower().contains("chunked"))
        return unchunk(data, complete);
    bool hasLength = false;
    const qsizetype length = headerValue(head, "Content-Length").toLongLong(&hasLength);
    if (hasLength && data.size() >= length) {
        *complete = true;
        return data.left(length);
    }
    return data;
}

std::unique_ptr<QTcpSocket> connectedSocket(const UrlParts &parts, HttpBounds bounds)
{
    std::unique_ptr<QTcpSocket> socket;
    if (parts.secure) {
#if QT_CONFIG(ssl)
        if (!QSslSocket::supportsSsl())
            return nullptr;
        auto secure = std::make_unique<QSslSocket>();
        secure->setProxy(QNetworkProxy::NoProxy);
        secure->connectToHostEncrypted(parts.host, quint16(parts.port));
        if (!secure->waitForEncrypted(bounds.connectMilliseconds))
            return nullptr;
        socket = std::move(secure);
#else
        return nullptr;
#endif
    } else {
        socket = std::make_unique<QTcpSocket>();
        socket->setProxy(QNetworkProxy::NoProxy);
        socket->connectToHost(parts.host, quint16(parts.port));
        if (!socket->waitForConnected(bounds.connectMilliseconds))
            return nullptr;
    }
    return socket;
}

/// One request on its own connection; the answer's body as far as it came.
QByteArray exchange(const QByteArray &method, const QString &url, const QByteArray &headers,
                    const QByteArray &body, HttpBounds bounds)
{
    const UrlParts parts = splitUrl(url);
    if (parts.port <= 0 || parts.port > 65535)
        return {};
    const std::unique_ptr<QTcpSocket> socket = connectedSocket(parts, bounds);
    if (!socket)
        return {};
    socket->write(requestText(method, parts, headers, body));

    QByteArray received;
    bool complete = false;
    for (;;) {
        while (socket->bytesAvailable() > 0)
            received += socket->read(readBufferSize);
        answerBody(received, &complete);
        if (complete || socket->state() != QAbstractSocket::ConnectedState)
            break;
        // A silent server or a broken connection ends the read with what has come.
        if (!socket->waitForReadyRead(bounds.readMilliseconds) && socket->bytesAvailable() == 0)
            break;
    }
    socket->abort();
    return answerBody(received, &complete);
}

} // namespace

QString httpPostForm(const QString &url, const QByteArray &body, HttpBounds bounds)
{
    QByteArray answer = exchange("POST", url, formHeaders, body, bounds);
    const qsizetype zero = answer.indexOf('\0');
    if (zero >= 0)
        answer.truncate(zero);
    return QString::fromUtf8(answer);
}

void httpGet(const QString &url, HttpBounds bounds)
{
    exchange("GET", url, QByteArrayLiteral("Accept: */*"), {}, bounds);
}
