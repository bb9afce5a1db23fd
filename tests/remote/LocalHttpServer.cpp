/*
 * Implements the loopback test server. The constructor listens on a free port, and every accepted
 * socket routes readyRead to serve. serve gathers bytes in a socket property until the head and
 * Content-Length bytes of body are in, records the Request, and picks an answer queued under the
 * request target. reply writes that answer in timed pieces, then closes, floods or trickles.
 * m_requests and m_answers are shared with the inline accessors and answer() in the header.
 */
#include "LocalHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <memory>

LocalHttpServer::LocalHttpServer()
{
    // No port is given, so the system picks a free one; port() and address() read it back
    // afterwards.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Parenting each socket to the server deletes it together with the server at the end
            // of a test.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString LocalHttpServer::address() const
{
    return QStringLiteral("127.0.0.1:") + QString::number(port());
}

LocalHttpServer::Answer LocalHttpServer::ok(const QByteArray &body)
{
    return {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body, {}, false};
}

QList<LocalHttpServer::Request> LocalHttpServer::requestsStarting(const QByteArray &start) const
{
    QList<Request> found;
    for (const Request &request : m_requests) {
        if (request.requestLine.startsWith(start))
            found << request;
    }
    return found;
}

void LocalHttpServer::serve(QTcpSocket *socket)
{
    // The request is complete once its head and Content-Length bytes of body are in.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    // Without the blank line the head is incomplete; the next readyRead tries again.
    if (headEnd < 0)
        return;
    Request request;
    // Splitting on "\n" and trimming removes the "\r" of each CRLF line.
    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    request.requestLine = lines.first().trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // For a line without a colon, indexOf gives -1; left(-1) and mid(0) both return the whole
        // line, which then serves as both name and value.
        const qsizetype colon = lines[i].indexOf(':');
        request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    request.body = received.mid(headEnd + 4);
    // A missing Content-Length reads as 0, so the head alone completes a request; a short body
    // waits for more bytes.
    if (request.body.size() < request.headers.value("content-length").toInt())
        return;
    m_requests << request;
    // The target is the second word of the request line, query included, matching the keys given
    // to answer().
    const QByteArray path = request.requestLine.split(' ').value(1);
    QList<Answer> &queued = m_answers[path];
    // With answers A and B queued, the first request takes A and every later one gets B; an empty
    // queue gets an empty 200.
    reply(socket, queued.isEmpty() ? ok({}) : queued.size() > 1 ? queued.takeFirst() : queued.first());
}

void LocalHttpServer::reply(QTcpSocket *socket, const Answer &answer)
{
    // A silent answer writes nothing and leaves the connection open.
    if (answer.silent)
        return;
    QList<QByteArray> pieces;
    // The listed sizes cut raw in order and any rest forms a final piece, e.g. 3043 bytes with
    // sizes {1043, 1024} give pieces of 1043, 1024 and 976.
    qsizetype at = 0;
    for (int size : answer.pieces) {
        pieces << answer.raw.mid(at, size);
        at += size;
    }
    if (at < answer.raw.size())
        pieces << answer.raw.mid(at);
    // The QPointer turns pending writes into no-ops once the socket is gone.
    QPointer<QTcpSocket> guarded(socket);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Piece i is written i × 30 ms after the reply starts. The lambda holds copies of the
        // piece and the answer because reply returns before the writes happen. Only the last piece
        // ends the exchange.
        QTimer::singleShot(int(i) * 30, this,
                           [this, guarded, piece = pieces[i], last = i + 1 == pieces.size(), answer] {
            if (!guarded)
                return;
            guarded->write(piece);
            guarded->flush();
            if (!last)
                return;
            if (answer.trickle)
                trickle(guarded);
            else if (answer.floodBytes > 0)
                flood(guarded, answer.floodBytes);
            else
                guarded->disconnectFromHost();
        });
    }
}

void LocalHttpServer::flood(QTcpSocket *socket, qint64 bytes)
{
    // Written a block at a time as the client drains them, so the server holds little itself.
    const QByteArray block(64 * 1024, 'x');
    // The count left is shared so that each call of the refill lambda continues where the previous
    // one stopped.
    auto left = std::make_shared<qint64>(bytes);
    auto more = [socket, block, left] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        // Refilling only while less than one block waits to be sent keeps at most about two 64 KiB
        // blocks queued.
        while (*left > 0 && socket->bytesToWrite() < block.size()) {
            const qint64 size = std::min<qint64>(*left, block.size());
            socket->write(block.constData(), size);
            *left -= size;
        }
        // disconnectFromHost closes only after the pending bytes are written, so the whole flood
        // is sent first.
        if (*left == 0)
            socket->disconnectFromHost();
    };
    // Each bytesWritten triggers the next refill; the direct call below starts the flood.
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

void LocalHttpServer::trickle(QTcpSocket *socket)
{
    // Parenting the timer to the socket deletes it together with the socket.
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [socket, timer] {
        // The timer stops once the client has gone, so no writes go to a closed socket.
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        socket->write("x");
    });
    timer->start(100);
}
