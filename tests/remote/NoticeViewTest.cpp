/*
 * Tests the notice view and noticeHtml. ShownNotice shows a NoticeView with one page and records
 * each URL the view passes to its callback. The link tests click on laid-out text and check which
 * URLs were handed on and that the page stayed put. The picture test counts pixels grabbed from
 * the viewport. The text tests parse the output of noticeHtml into a QTextDocument and compare its
 * plain text.
 */
#include "NoticeViewTest.h"

#include "remote/NoticeText.h"
#include "remote/NoticeView.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringEncoder>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

/// A notice view shown on its own, counting the links it hands on.
struct ShownNotice
{
    // The callback captures this and appends to opened, which is declared before view and so
    // exists when view is built; a ShownNotice must therefore stay where it was made.
    explicit ShownNotice(const QByteArray &page) : view(nullptr, [this](const QUrl &url) { opened << url; })
    {
        view.resize(398, 153);
        view.showPage(page);
        view.show();
        // Waiting for exposure ensures that clicks and the pixel grab hit painted, laid-out
        // content.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    /// Clicks in the middle of the first place that shows `text`.
    void click(const QString &text)
    {
        QTextCursor found = view.document()->find(text);
        QVERIFY(!found.isNull());
        // Moving one character into the match puts the click inside the text rather than on its
        // left edge.
        found.setPosition(found.selectionStart() + 1);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(found).center());
    }

    QList<QUrl> opened;
    NoticeView view;
};

// Encodes a 12×8 picture of one colour as a base64 PNG data URL, so that the picture travels
// inside the page itself.
QByteArray pngDataUrl(QColor colour)
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

} // namespace

// Each row gives an opening anchor tag and the URLs the callback must receive: http and mailto
// links are handed on, while script and file links give none.
void NoticeViewTest::clickedLinks_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QList<QUrl>>("opened");

    const QUrl news(QStringLiteral("http://news.example/a"));
    QTest::newRow("plain link") << QByteArray("<a href=\"http://news.example/a\">") << QList<QUrl>{news};
    QTest::newRow("link to a new window")
        << QByteArray("<a target=\"_blank\" href=\"http://news.example/a\">") << QList<QUrl>{news};
    QTest::newRow("mail") << QByteArray("<a href=\"mailto:maker@news.example\">")
                          << QList<QUrl>{QUrl(QStringLiteral("mailto:maker@news.example"))};
    QTest::newRow("script") << QByteArray("<a href=\"javascript:location='http://news.example/a'\">")
                            << QList<QUrl>{};
    QTest::newRow("local file") << QByteArray("<a href=\"file:///etc/passwd\">") << QList<QUrl>{};
}

void NoticeViewTest::clickedLinks()
{
    QFETCH(QByteArray, link);
    QFETCH(QList<QUrl>, opened);
    ShownNotice notice("<p>before " + link + "the link</a> after</p>");
    const QString shown = notice.view.toPlainText();
    notice.click(QStringLiteral("the link"));
    QCOMPARE(notice.opened, opened);
    // The view never leaves its page, whatever the link.
    QCOMPARE(notice.view.toPlainText(), shown);
    // An empty source shows the view never navigated to the clicked address.
    QVERIFY(notice.view.source().isEmpty());
    notice.click(QStringLiteral("after")); // plain text beside the link opens nothing
    QCOMPARE(notice.opened, opened);
}

void NoticeViewTest::pictures()
{
    // A picture inside the page shows; one named by a file address does not, even when
    // the file exists.
    QImage red(12, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = QDir::temp().filePath(QStringLiteral("tarnel-notice-picture.png"));
    QVERIFY(red.save(file));
    ShownNotice notice("<p><img src=\"" + pngDataUrl(Qt::green) + "\"><img src=\"" + file.toUtf8() + "\"><img src=\""
                       + QUrl::fromLocalFile(file).toEncoded() + "\"></p>");
    const QImage shown = notice.view.viewport()->grab().toImage();
    // The file is removed only after the grab, so it existed while the view laid out the page.
    QFile::remove(file);
    int green = 0;
    int redPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            green += shown.pixelColor(x, y) == QColor(Qt::green);
            redPixels += shown.pixelColor(x, y) == QColor(Qt::red);
        }
    }
    // The green data picture covers 12 × 8 = 96 pixels, which shows it appeared once at its own
    // size; zero red pixels show that neither the file path nor the file URL loaded.
    QCOMPARE(green, 12 * 8);
    QCOMPARE(redPixels, 0);
}

void NoticeViewTest::pageText_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("text");

    const QString chinese = QStringLiteral("公告：新版本");
    const QByteArray gbk = QStringEncoder("GBK").encode(chinese);
    // Each text appears once with its charset named and once without, and both must decode to the
    // same Chinese text.
    QTest::newRow("UTF-8, named") << "<meta charset=\"utf-8\"><p>" + chinese.toUtf8() << chinese;
    QTest::newRow("UTF-8, unnamed") << "<p>" + chinese.toUtf8() << chinese;
    QTest::newRow("GBK, named") << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\"><p>" + gbk
                                << chinese;
    QTest::newRow("GBK, unnamed") << "<p>" + gbk << chinese;
    // Qt's parser would take the "<" inside for markup and hide the rest.
    QTest::newRow("script left out") << QByteArray("<SCRIPT type=\"text/javascript\">if (1 < 2) x();</script >"
                                                   "<p>after</p>") << "after";
    // With no closing tag, everything after "<script>" is dropped, leaving only "before".
    QTest::newRow("script left open") << QByteArray("<p>before</p><script>while (1 < 2);") << "before";
}

void NoticeViewTest::pageText()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, text);
    QTextDocument document;
    // Setting the output of noticeHtml on a plain QTextDocument checks the converted HTML apart
    // from the view.
    document.setHtml(noticeHtml(page));
    QCOMPARE(document.toPlainText(), text);
}
