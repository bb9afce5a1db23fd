#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

/// A small HTTP server on 127.0.0.1 for the remote tests: it records every request and
/// answers each path with a prepared answer, written in pieces when asked to.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray requestLine;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Answer
    {
        QByteArray raw;
        /// Sizes of the pieces the answer is written in, a short pause between them;
        /// empty for one write. The connection closes after the last piece.
        QList<int> pieces;
        /// Accepts the request and never answers.
        bool silent = false;
        /// After the raw answer, this many bytes of "x" more, written as fast as the client
        /// takes them; the connection closes after them.
        qint64 floodBytes = 0;
        /// After the raw answer, one "x" every 100 ms for as long as the client stays.
        bool trickle = false;
    };

    LocalHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    QString address() const;

    /// Queues an answer for a path (query included); the last one queued is kept for
    /// every later request. Other paths get an empty 200 answer.
    void answer(const QByteArray &path, Answer answer) { m_answers[path].append(std::move(answer)); }
    /// A 200 answer with this body.
    static Answer ok(const QByteArray &body);

    const QList<Request> &requests() const { return m_requests; }
    /// The requests whose request line starts with `start`, e.g. "POST" or "GET /stat".
    QList<Request> requestsStarting(const QByteArray &start) const;

private:
    void serve(QTcpSocket *socket);
    void reply(QTcpSocket *socket, const Answer &answer);
    void flood(QTcpSocket *socket, qint64 bytes);
    void trickle(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, QList<Answer>> m_answers;
    QList<Request> m_requests;
};
