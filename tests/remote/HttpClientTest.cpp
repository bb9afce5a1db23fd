/*
 * Tests URL splitting and the HTTP form-post client against LocalHttpServer on the loopback
 * address. Each test queues an answer on a fresh server, posts through postOnWorker, and then
 * checks both the returned text and the requests the server recorded. The _data slots feed rows to
 * the slot of the same name. The hostile-answer rows bound each exchange in time with the silence
 * value, httpWholeExchangeSilences and a thread allowance, and bound it in memory with
 * httpAnswerCapBytes through the resident-size peak. An empty result stands for a failed or
 * refused exchange.
 */
#include "HttpClientTest.h"

#include "LocalHttpServer.h"
#include "RemoteTestSupport.h"
#include "remote/UrlParts.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

// Rows pin the splitting rules: the host is lower-cased, the path keeps its case and query, the
// port defaults to 80 or 443 by scheme, and a missing path becomes "/".
void HttpClientTest::urlParts_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");

    QTest::newRow("path and query") << "http://Example.COM/abc?x=1" << "example.com" << 80 << "/abc?x=1";
    QTest::newRow("capitals and port, no path") << "http://NoTiCe.Host:8080" << "notice.host" << 8080 << "/";
    QTest::newRow("path keeps its case") << "http://h.org:81/Api/AbC" << "h.org" << 81 << "/Api/AbC";
    QTest::newRow("https default port") << "HTTPS://secure.org/x" << "secure.org" << 443 << "/x";
    QTest::newRow("no scheme") << "plain.org/q" << "plain.org" << 80 << "/q";
    // With "a:1:2" the port is read after the last colon, so the port is 2 and the host is "a".
    QTest::newRow("last colon gives the port") << "http://a:1:2/p" << "a" << 2 << "/p";
    // These hosts also occur inside the scheme.
    QTest::newRow("host h") << "http://h/abc?d=1" << "h" << 80 << "/abc?d=1";
    // "TP" also occurs in "HTTP"; the expected host is still the lower-cased "tp" with port 8080.
    QTest::newRow("host tp with port") << "HTTP://TP:8080/Up/x" << "tp" << 8080 << "/Up/x";
    QTest::newRow("host ttp, https") << "https://ttp/p/q" << "ttp" << 443 << "/p/q";
    // No port and no path here, so the row expects the defaults 80 and "/".
    QTest::newRow("host h, no path") << "http://h" << "h" << 80 << "/";
}

// QTEST fetches each expected column by name and compares it with the matching field from
// splitUrl.
void HttpClientTest::urlParts()
{
    QFETCH(QString, url);
    const UrlParts parts = splitUrl(url);
    QTEST(parts.host, "host");
    QTEST(parts.port, "port");
    QTEST(parts.path, "path");
}

void HttpClientTest::requestIsAFormPost()
{
    LocalHttpServer server;
    // The server looks answers up by the request target, query included, so this key must match
    // the posted path exactly; otherwise the empty default 200 comes back and the first compare
    // fails.
    server.answer("/api/Login?v=1", LocalHttpServer::ok("fine"));
    const QString answer =
        postOnWorker(QStringLiteral("http://") + server.address() + QStringLiteral("/api/Login?v=1"), "a=1&b=two");

    QCOMPARE(answer, QStringLiteral("fine"));
    // Exactly one recorded request shows the client sent no retry or extra request.
    QCOMPARE(server.requests().size(), 1);
    const LocalHttpServer::Request &request = server.requests().first();
    QCOMPARE(request.requestLine, QByteArray("POST /api/Login?v=1 HTTP/1.1"));
    QCOMPARE(request.headers.value("user-agent"), QByteArray("Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)"));
    QCOMPARE(request.headers.value("accept"), QByteArray("*/*"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(request.headers.value("host"), server.address().toLatin1());
    QCOMPARE(request.headers.value("cache-control"), QByteArray("no-cache"));
    QCOMPARE(request.body, QByteArray("a=1&b=two"));
}

// Each row appends a path to the server address and gives the request target expected on the wire;
// an empty path must become "/", and escapes and "+" must pass through undecoded.
void HttpClientTest::requestLineKeepsThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("none") << "" << QByteArray("/");
    QTest::newRow("query") << "/stat.php?id=3&x=" << QByteArray("/stat.php?id=3&x=");
    QTest::newRow("escapes kept as written")
        << "/a/b.htm?q=a+b&r=%2F%3F%26%3D&s=%E5%85%AC" << QByteArray("/a/b.htm?q=a+b&r=%2F%3F%26%3D&s=%E5%85%AC");
    QTest::newRow("case and marks") << "/~user/Mixed_Case-1.php" << QByteArray("/~user/Mixed_Case-1.php");
    QTest::newRow("folder") << "/dir/sub/" << QByteArray("/dir/sub/");
}

void HttpClientTest::requestLineKeepsThePath()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, target);
    LocalHttpServer server;
    // No answer is queued, so the server replies with an empty 200; only the recorded request line
    // is checked.
    postOnWorker(QStringLiteral("http://") + server.address() + path, "a=1");
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().requestLine, "POST " + target + " HTTP/1.1");
}

void HttpClientTest::answerBodyIsReturned_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<QString>("expected");

    // Ten characters repeated 300 times gives 3000 bytes.
    const QByteArray long3000 = QByteArray("0123456789").repeated(300);
    QTest::newRow("3000 bytes to the close, in pieces")
        << "HTTP/1.1 200 OK\r\n\r\n" + long3000 << QList<int>{19 + 1024, 1024, 952} << QString::fromLatin1(long3000);
    // The chunk sizes are hex: 0x400 = 1024 and 0x7b8 = 1976, which add up to 3000. The pieces of
    // 500, 1500 and 2000 bytes cut across the chunk boundaries.
    QTest::newRow("3000 bytes chunked")
        << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n400\r\n" + long3000.left(1024) + "\r\n7b8\r\n"
               + long3000.mid(1024) + "\r\n0\r\n\r\n"
        << QList<int>{500, 1500, 2000} << QString::fromLatin1(long3000);
    // The 302 body comes back as the answer; the request count checked in the test slot shows the
    // Location was not followed.
    QTest::newRow("redirect returned, not followed")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 5\r\n\r\nmoved")
        << QList<int>{} << "moved";
    QTest::newRow("error status, body kept")
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone") << QList<int>{} << "gone";
    // Six UTF-8 bytes, one zero byte and "tail" make the 11 bytes of Content-Length; the expected
    // text stops before the zero byte.
    QTest::newRow("UTF-8, ends at a zero byte")
        << QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n\xe5\x85\xac\xe5\x91\x8a\0tail")
        << QList<int>{} << QStringLiteral("公告");
}

void HttpClientTest::answerBodyIsReturned()
{
    QFETCH(QByteArray, raw);
    QFETCH(QList<int>, pieces);
    LocalHttpServer server;
    // The brace list fills raw, pieces and silent, so the server writes this answer and then
    // closes.
    server.answer("/x", {raw, pieces, false});
    QTEST(postOnWorker(QStringLiteral("http://") + server.address() + QStringLiteral("/x"), "q"), "expected");
    // A followed redirect would show as a second request.
    QCOMPARE(server.requests().size(), 1);
}

// Listening on port 0 and then destroying the probe frees the chosen port, so the post goes to a
// port on which this test no longer listens.
void HttpClientTest::unreachablePortGivesEmptyText()
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    // The 1000 is passed in the same place as the silence value in the other tests; the refused
    // connection must yield empty text.
    const QString answer = postOnWorker(QStringLiteral("http://127.0.0.1:") + QString::number(closedPort), "a=1",
                                        {1000});
    QCOMPARE(answer, QString());
}

void HttpClientTest::silentServerIsCutOffByTheBound()
{
    LocalHttpServer server;
    // raw and pieces are empty and silent is true: the server records the request but never writes
    // anything back.
    server.answer("/", {{}, {}, true});
    QElapsedTimer clock;
    clock.start();
    const QString answer = postOnWorker(QStringLiteral("http://") + server.address(), "a=1", {300}, 5000);
    QCOMPARE(answer, QString());
    // serve records the request before reply checks silent, so a silent answer still counts one
    // request.
    QCOMPARE(server.requests().size(), 1);
    // Finishing well under the 5000 passed as the last argument shows that the 300 ended the wait.
    QVERIFY2(clock.elapsed() < 3000, "the read bound did not end the wait");
}

// Columns: the raw start of the answer, the count of "x" bytes flooded after it, whether one byte
// trickles every 100 ms, and the expected text (null where the exchange must fail).
void HttpClientTest::hostileAnswersEndPromptly_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<qint64>("floodBytes");
    QTest::addColumn<bool>("trickle");
    QTest::addColumn<QString>("expected");

    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Twice the cap: had it been buffered as body, the cap would end the exchange.
    const qint64 flood = 2 * httpAnswerCapBytes;
    const QByteArray first = chunked + "3\r\nabc\r\n";
    // Qt reads on after these until the flood stops; the silence bound ends the exchange.
    QTest::newRow("chunk size -6, then a flood") << first + "-6\r\n" << flood << false << QString();
    QTest::newRow("chunk size -1, then a flood") << first + "-1\r\n" << flood << false << QString();
    // Qt takes a size it cannot read for 0, the last chunk.
    QTest::newRow("chunk size ffffffffffffffff, then a flood")
        << first + "ffffffffffffffff\r\n" << flood << false << "abc";
    QTest::newRow("chunk size line without CR LF") << first + "5" << flood << false << QString();
    QTest::newRow("chunk without CR LF after its data") << first + "5\r\nhello" << flood << false << QString();
    // The text after ";" on a size line is skipped, so chunk data "A" and "BCD" give "ABCD".
    QTest::newRow("chunk extensions")
        << chunked + "1;ext\r\nA\r\n3;name=\"v\"\r\nBCD\r\n0\r\n\r\n" << qint64(0) << false << "ABCD";

    // Bytes arrive every 100 ms, more often than the 1000 ms silence value, so only the bound on
    // the whole exchange can end this row.
    QTest::newRow("endless trickle in the body")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n") << qint64(0) << true << QString();
    QTest::newRow("endless trickle in the head") << QByteArray("HTTP/1.1 200 OK\r\nX-Slow: ") << qint64(0) << true
                                                 << QString();

    // A body of exactly httpAnswerCapBytes is returned whole; the next row has one byte more,
    // declared and sent, and must give empty text.
    const QByteArray atCap(httpAnswerCapBytes, 'a');
    QTest::newRow("body at the cap") << "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(atCap.size())
                                            + "\r\n\r\n" + atCap
                                     << qint64(0) << false << QString::fromLatin1(atCap);
    QTest::newRow("body a byte over the cap")
        << "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(atCap.size() + 1) + "\r\n\r\n" + atCap + 'a'
        << qint64(0) << false << QString();
    // No Content-Length and 50,000,000 flooded bytes: the exchange must fail, and the memory check
    // in the test slot applies.
    QTest::newRow("50 MB to the close") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << qint64(50'000'000) << false
                                        << QString();
    // The server closes after 3 of the 10 declared bytes, which must give empty text rather than a
    // partial body.
    QTest::newRow("body shorter than its length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc") << qint64(0) << false << QString();

    // As with the 302 row, 3xx and 5xx bodies come back as the answer text.
    QTest::newRow("temporary redirect with a body")
        << QByteArray("HTTP/1.1 307 Temporary Redirect\r\nLocation: /elsewhere\r\nContent-Length: 5\r\n\r\nthere")
        << qint64(0) << false << "there";
    QTest::newRow("server error with a body")
        << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 6\r\n\r\nbroken") << qint64(0) << false
        << "broken";
}

void HttpClientTest::hostileAnswersEndPromptly()
{
    QFETCH(QByteArray, raw);
    QFETCH(qint64, floodBytes);
    QFETCH(bool, trickle);
    LocalHttpServer server;
    LocalHttpServer::Answer answer;
    answer.raw = raw;
    answer.floodBytes = floodBytes;
    answer.trickle = trickle;
    server.answer("/x", answer);

    constexpr int silence = 1000;
    // Qt 6.4 may hold the exchange this much longer while it lets go of a busy connection thread.
    constexpr int qtThreadWait = 5000;
    // With silence at 1000, the limit is 1000 × httpWholeExchangeSilences plus 5000 ms for the
    // thread release.
    constexpr int bound = silence * httpWholeExchangeSilences + qtThreadWait;
    const qint64 peakBefore = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    // The last argument, bound + 3000, is larger than the bound + 1000 that the timing check
    // allows.
    QTEST(postOnWorker(QStringLiteral("http://") + server.address() + QStringLiteral("/x"), "q", {silence},
                       bound + 3000),
          "expected");
    QVERIFY2(clock.elapsed() < bound + 1000, "the exchange outlived its bounds");
    QCOMPARE(server.requests().size(), 1);
    // The memory check runs only for flood rows, and only where peakResidentBytes gave a positive
    // reading before the post.
    if (floodBytes > 0 && peakBefore > 0) {
        // A flood may pass through buffers, but none may be kept whole (measured where the
        // system tells the peak).
        const qint64 growth = peakResidentBytes() - peakBefore;
        // Growth must stay below three times the cap; on failure the message shows the growth in
        // bytes.
        QVERIFY2(growth < 3 * httpAnswerCapBytes, qPrintable(QString::number(growth)));
    }
}
