/*
 * Checks the activity log text helpers. Messages are prepended newest first, and the log is cut by
 * line breaks rather than by whole messages. The display form shows one line per message. The
 * counted variant, which carries its own line-break count, must match the plain one after every
 * single entry and after batches of any size.
 */
#include "ActivityLogTest.h"

#include "document/ActivityLogText.h"

#include <QTest>
#include <utility>

namespace {

// Builds a log by logging count messages from the pattern in turn, 1 first, so message count ends
// on top; logOf(2) yields m2 above m1.
QString logOf(int count, const QString &pattern = QStringLiteral("m%1"))
{
    QString log;
    for (int i = 1; i <= count; ++i)
        log = withLoggedMessage(log, pattern.arg(i));
    return log;
}

} // namespace

void ActivityLogTest::newestMessageFirst()
{
    QCOMPARE(logOf(2), QStringLiteral(">> m2\r\n>> m1\r\n"));
}

void ActivityLogTest::keepsSeventyMessages_data()
{
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("oldestKept");
    QTest::addColumn<QString>("ending");

    QTest::newRow("69 untouched") << 69 << 1 << ">> m1\r\n";
    // The 70th cut only removes the line feed after the oldest message.
    QTest::newRow("70 all kept") << 70 << 1 << ">> m1\r";
    QTest::newRow("71 drops the oldest") << 71 << 2 << ">> m2\r";
    // Messages m131 to m200 are the newest seventy: 200 - 131 + 1 = 70.
    QTest::newRow("200 keeps the newest 70") << 200 << 131 << ">> m131\r";
}

void ActivityLogTest::keepsSeventyMessages()
{
    QFETCH(int, messages);
    QFETCH(int, oldestKept);
    QFETCH(QString, ending);

    const QString log = logOf(messages);
    QVERIFY(log.startsWith(QStringLiteral(">> m%1\r\n").arg(messages)));
    QVERIFY2(log.endsWith(ending), qPrintable(log.right(20)));
    // Every kept message starts with one marker, so the marker count equals the kept range; for 71
    // messages that is 71 - 2 + 1 = 70.
    QCOMPARE(log.count(QStringLiteral(">> ")), messages - oldestKept + 1);
    // The message just older than the kept range must be gone entirely; for oldestKept 1 there is
    // no older message, so the check holds trivially.
    QVERIFY(!log.contains(QStringLiteral(">> m%1\r").arg(oldestKept - 1)));
}

void ActivityLogTest::messageLineBreaksCountTowardTheLimit()
{
    // Two lines a message: 35 messages reach the limit, and from then on each new
    // message cuts one line break off the end, not one message.
    const QString pattern = QStringLiteral("a%1\r\nb%1");
    const QString full = logOf(35, pattern);
    QCOMPARE(full.count(QStringLiteral("\r\n")), 70);
    QVERIFY(full.endsWith(QStringLiteral(">> a1\r\nb1\r\n")));

    QVERIFY(logOf(36, pattern).endsWith(QStringLiteral(">> a1\r\nb1\r")));
    const QString cut = logOf(37, pattern);
    // At 37 messages, messages 37 down to 2 are whole, giving 36 × 2 = 72 CR LF, and message 1 is
    // cut back to its first line and a CR.
    QCOMPARE(cut.count(QStringLiteral("\r\n")), 72);
    QVERIFY2(cut.endsWith(QStringLiteral(">> a2\r\nb2\r\n>> a1\r")), qPrintable(cut.right(30)));
}

void ActivityLogTest::displayShowsOneLinePerMessage()
{
    QCOMPARE(activityLogDisplayText(logOf(70)).split(u'\n').size(), 70);
    QCOMPARE(activityLogDisplayText(QStringLiteral(">> b\r\n>> a\r")), QStringLiteral(">> b\n>> a"));
}

void ActivityLogTest::countedTextMatchesTheCountingOne_data()
{
    QTest::addColumn<QString>("pattern");

    QTest::newRow("one line") << QStringLiteral("m%1");
    QTest::newRow("two lines") << QStringLiteral("a%1\r\nb%1");
    QTest::newRow("ends in a CR") << QStringLiteral("m%1\r");
    QTest::newRow("a CR LF of its own at the end") << QStringLiteral("m%1\r\n");
    QTest::newRow("empty") << QString();
}

void ActivityLogTest::countedTextMatchesTheCountingOne()
{
    QFETCH(QString, pattern);

    QString counting;
    CountedLogText counted;
    CountedLogText batched;
    QStringList batch;
    // Batches of one entry, of a few, and longer than the log.
    const qsizetype batchSizes[] = {1, 7, 60, 120};
    int batches = 0;
    for (int i = 1; i <= 300; ++i) {
        // The empty pattern has no %1, so it is used as it stands instead of going through arg.
        const QString entry = pattern.contains(QStringLiteral("%1")) ? pattern.arg(i) : pattern;
        counting = withLogEntry(counting, entry, 50);
        counted = withLogEntries(counted, {entry}, 50);
        QCOMPARE(counted.text, counting);
        QCOMPARE(counted.lineBreaks, counting.count(QStringLiteral("\r\n")));
        batch << entry;
        // Batch sizes cycle 1, 7, 60, 120; over 300 entries that gives 1, 7, 60, 120, 1, 7, 60 and
        // a last batch of 44 that only the i == 300 test flushes.
        if (batch.size() == batchSizes[batches % 4] || i == 300) {
            ++batches;
            batched = withLogEntries(batched, std::exchange(batch, {}), 50);
            QCOMPARE(batched.text, counting);
            QCOMPARE(batched.lineBreaks, counted.lineBreaks);
        }
    }
}
