#include "NoticeDecoderTest.h"

#include "RemoteTestSupport.h"
#include "remote/NoticeDecoder.h"

#include <QTest>
#include <vector>


void NoticeDecoderTest::shortAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("key only") << "KY" << QByteArray();
    const std::vector<int> stream = keyStream(QStringLiteral("KY"), 2);
    // "AB" is byte 1; the lone "C" counts as a one-digit piece, byte 2.
    QTest::newRow("five characters")
        << "KYABC" << QByteArray(1, char(1 ^ stream[0])) + char(2 ^ stream[1]);
    // Worked out by hand, apart from any code: the key schedule for "KY" leaves S[2]=29,
    // S[4]=16, S[6]=75, S[8]=208, S[15]=62, S[30]=126, S[47]=84, S[76]=18, S[101]=157,
    // S[123]=195, S[156]=222 and S[227]=175, so the stream begins 222, 157, 62, 175. Then
    // JG = 0x96 ^ 222 = 'H', PE = 0xF4 ^ 157 = 'i', BP = 0x1F ^ 62 = '!', and KP = 0xAF ^ 175
    // is the zero byte that ends the page before OF.
    QTest::newRow("worked by hand") << "KYJGPEBPKPOF" << QByteArray("Hi!");
}

void NoticeDecoderTest::shortAnswers()
{
    QFETCH(QString, answer);
    QTEST(decodeNotice(answer), "expected");
}

void NoticeDecoderTest::sameBytesSamePage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("sameAs");

    QTest::newRow("lower-case letters") << "KYob" << "KYOB";
    // An outside character counts -2: "1B" is -2 * 16 + 1 = -31, whose low byte is 0xE1 ("OB").
    QTest::newRow("digit outside the alphabet") << "KY1B" << "KYOB";
    QTest::newRow("punctuation in the low place") << "KYB?" << "KYAO"; // 16 - 2 = 14
    QTest::newRow("single letter at the end") << "KYABC" << "KYABAC";
}

void NoticeDecoderTest::sameBytesSamePage()
{
    QFETCH(QString, answer);
    QFETCH(QString, sameAs);
    const QByteArray page = decodeNotice(answer);
    QCOMPARE(page, decodeNotice(sameAs));
    QVERIFY(!page.isEmpty());
}

void NoticeDecoderTest::roundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("page");

    QTest::newRow("html") << "qz" << QByteArray("<html><body><a href=\"http://x.org\">公告</a></body></html>");
    QTest::newRow("longer than the table") << "AB" << QByteArray("notice ").repeated(60);
    QTest::newRow("every byte but zero") << "Zk" << [] {
        QByteArray all;
        for (int b = 1; b < 256; ++b)
            all += char(b);
        return all;
    }();
}

void NoticeDecoderTest::roundTrip()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, page);
    QCOMPARE(decodeNotice(encode(key, page)), page);
}
