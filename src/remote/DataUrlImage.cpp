/*
 * Decodes the picture carried by a data address and returns a null image for anything else.
 */
#include "DataUrlImage.h"

QImage imageFromDataUrl(const QUrl &url)
{
    if (url.scheme().compare(u"data", Qt::CaseInsensitive) != 0)
        return {};
    const QByteArray content = url.path(QUrl::FullyEncoded).toLatin1();
    const qsizetype comma = content.indexOf(',');
    if (comma < 0)
        return {};
    const QByteArray header = content.left(comma).toLower();
    if (!header.startsWith("image/"))
        return {};
    const QByteArray payload = QByteArray::fromPercentEncoding(content.mid(comma + 1));
    // The header is lowercased, so ";BASE64" also selects Base64; otherwise the percent-decoded
    // bytes go to QImage unchanged.
    return QImage::fromData(header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload);
}
