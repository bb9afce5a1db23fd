#include "NoticeText.h"

#include <QStringDecoder>

namespace {

// Where a browser looks for a page's charset before it reads the page.
constexpr qsizetype charsetSearchLength = 1024;

bool namesItsCharset(const QByteArray &page)
{
    for (const char *mark : {"\xef\xbb\xbf", "\xff\xfe", "\xfe\xff"}) {
        if (page.startsWith(mark))
            return true;
    }
    return page.left(charsetSearchLength).toLower().contains("charset");
}

QString decoded(const QByteArray &page)
{
    if (namesItsCharset(page)) {
        QStringDecoder named = QStringDecoder::decoderForHtml(page);
        if (named.isValid())
            return named.decode(page);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(page);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK");
    return gbk.decode(page);
}

// A script runs to the first "</script" after it, whatever it holds, as in a browser; one
// left open runs to the end of the page.
QString withoutScripts(QString html)
{
    const QString open = QStringLiteral("<script");
    const QString close = QStringLiteral("</script");
    for (qsizetype start = html.indexOf(open, 0, Qt::CaseInsensitive); start >= 0;
         start = html.indexOf(open, start, Qt::CaseInsensitive)) {
        const qsizetype closing = html.indexOf(close, start + open.size(), Qt::CaseInsensitive);
        const qsizetype tagEnd = closing < 0 ? -1 : html.indexOf(u'>', closing);
        const qsizetype end = tagEnd < 0 ? html.size() : tagEnd + 1;
        html.remove(start, end - start);
    }
    return html;
}

} // namespace

QString noticeHtml(const QByteArray &page)
{
    return withoutScripts(decoded(page));
}
