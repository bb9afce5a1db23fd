/*
 * Turns a stored hover text into a GBK-encoded HTML page that imitates the game's tooltip, and
 * measures the box that page needs. The page is a fixed head of style rules and embedded border
 * pictures, then the body. In the body, escaping runs first and each code (the code sign plus one
 * character) is then rewritten as span or format tags. previewSize works on the raw text on its
 * own: it picks the line with the most GBK bytes, strips the codes from it and scales bytes and
 * lines into pixels.
 */
#include "PreviewPage.h"

#include "BorderPictures.h"
#include "document/GbkText.h"

#include <QStringList>

namespace {

const QString lineSeparator = QStringLiteral("\\n\\");
const QString crlf = QStringLiteral("\r\n");
const QChar codeSign = u'§';
const QString closeFormats = QStringLiteral("</s></u></i></b>");

struct ColourCode
{
    char16_t code;
    int r, g, b;
};

// The game's sixteen colours.
constexpr ColourCode colourCodes[] = {
    {u'0', 0, 0, 0},      {u'1', 0, 0, 190},     {u'2', 0, 170, 0},      {u'3', 0, 170, 170},
    {u'4', 170, 0, 0},    {u'5', 170, 0, 170},   {u'6', 255, 170, 0},    {u'7', 170, 170, 170},
    {u'8', 21, 21, 21},   {u'9', 86, 85, 255},   {u'a', 63, 254, 63},    {u'b', 86, 255, 255},
    {u'c', 255, 85, 85},  {u'd', 255, 85, 255},  {u'e', 255, 255, 86},   {u'f', 255, 255, 255},
};

struct FormatCode
{
    char16_t code;
    const char16_t *tag;
};

constexpr FormatCode formatCodes[] = {{u'l', u"<b>"}, {u'm', u"<s>"}, {u'n', u"<u>"}, {u'o', u"<i>"}};

// Only the codes become markup: the text's own markup characters are shown as text.
QString escapedForHtml(const QString &text)
{
    QString escaped;
    // Reserving the input size is only a lower bound, since each escaped character grows by three
    // or four.
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

QString code(char16_t c)
{
    return QString(codeSign) + QChar(c);
}

const char16_t *const templateLines[] = {
    u"<!DOCTYPE html>", u"<html>", u"<head>", u"\t<title></title>", u"</head>", u"<meta charset=\"GBK\">",
    u"<body scroll=\"no\">", u"<style type=\"text/css\">",
    u"body{", u"background: rgb(0,0,0);", u"color:rgb(255,255,255);", u"}",
    u"*{", u"margin:0;", u"padding:0;", u"}",
    u"div{", u"margin:0;", u"padding:16px 19px;", u"position:absolute;", u"top:0;", u"left:0;", u"}",
    u"#left{", u"height:calc( 100% - 12px );", u"width:2px;", u"position:absolute;", u"top:6px;", u"left:6px;", u"}",
    u"#top{", u"height:2px;", u"width:calc( 100% - 14px );", u"position:absolute;", u"top:6px;", u"left:8px;", u"}",
    u"#right{", u"height:calc( 100% - 12px );", u"width:2px;", u"position:absolute;", u"top:6px;",
    u"left:calc( 100% - 6px );", u"}",
    u"#bottom{", u"height:2px;", u"width:calc( 100% - 14px );", u"position:absolute;", u"top:calc( 100% - 8px );",
    u"left:8px;", u"}",
    u"</style>",
};

QString pageHead()
{
    QString head;
    for (const char16_t *line : templateLines)
        head += QString::fromUtf16(line) + crlf;
    for (const BorderPicture &picture : borderPictures()) {
        // Each picture is embedded as a base64 PNG data URL, so the page needs no files beside it.
        head += QStringLiteral("<img src=\"data:image/png;base64,") + QString::fromLatin1(picture.png.toBase64())
                + QStringLiteral("\" id=\"") + picture.id + QStringLiteral("\">") + crlf;
    }
    head += QStringLiteral("<div>") + crlf;
    return head;
}

} // namespace

QString previewBody(const QString &hoverText)
{
    QString body = escapedForHtml(hoverText);
    // Escaping has already run and the separator holds none of &, < or >, so it still matches
    // here.
    body.replace(lineSeparator, QStringLiteral("<br>"));
    for (const ColourCode &colour : colourCodes) {
        // Matching is case-insensitive, so "§A" acts like "§a". Each colour first closes every
        // format and the current span, then opens a new span: "§4Hi" becomes closeFormats,
        // "</span>", a span with rgb(170,0,0), then "Hi". The inserted markup holds no code sign,
        // so later passes cannot match it.
        body.replace(code(colour.code),
                     closeFormats + QStringLiteral("</span><span style='color:rgb(%1,%2,%3)'>")
                                        .arg(colour.r).arg(colour.g).arg(colour.b),
                     Qt::CaseInsensitive);
    }
    for (const FormatCode &format : formatCodes)
        body.replace(code(format.code), closeFormats + QString::fromUtf16(format.tag), Qt::CaseInsensitive);
    // The reset code closes the formats and the colour span without opening another.
    body.replace(code(u'r'), closeFormats + QStringLiteral("</span>"), Qt::CaseInsensitive);
    return body;
}

QByteArray previewPageBytes(const QString &hoverText)
{
    const QString page = pageHead() + previewBody(hoverText) + crlf + QStringLiteral("</div>") + crlf
                         + QStringLiteral("</body>") + crlf + QStringLiteral("</html>");
    return toGbk(page);
}

PreviewSize previewSize(const QString &hoverText)
{
    QStringList lines = hoverText.split(lineSeparator);
    // A trailing separator leaves an empty last piece that is not a line of its own. An empty text
    // leaves no lines at all, which gives a 41 by 33 box.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString longest;
    qsizetype longestBytes = -1;
    for (const QString &line : lines) {
        const qsizetype bytes = gbkByteLength(line);
        // The test is strictly greater, so among lines of equal byte length the first one wins.
        if (bytes > longestBytes) {
            longest = line;
            longestBytes = bytes;
        }
    }
    QString visible = longest;
    for (const ColourCode &colour : colourCodes)
        visible.remove(code(colour.code), Qt::CaseInsensitive);
    visible.replace(code(u'l'), QStringLiteral(" "), Qt::CaseInsensitive);
    for (char16_t removed : {u'm', u'n', u'o', u'r'})
        visible.remove(code(removed), Qt::CaseInsensitive);

    PreviewSize size;
    // For the one-line text "§aHi§lX", visible is "Hi X", which is 4 bytes. The box is then 4*8+41
    // = 73 wide and 1*18+33 = 51 high, and the window is 71 by 47.
    size.box = QSize(int(gbkByteLength(visible)) * 8 + 41, int(lines.size()) * 18 + 33);
    size.window = size.box - QSize(2, 4);
    return size;
}
