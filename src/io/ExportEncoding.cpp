#include "ExportEncoding.h"

#include <QStringEncoder>

namespace {

// Finds the characters behind an encoder error, one code point at a time.
QString charactersOutsideGbk(const QString &text)
{
    QString found;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QStringEncoder encoder("GBK");
        const QByteArray bytes = encoder(character); // the encoder works when its result is taken
        if (encoder.hasError() && !found.contains(character))
            found += character;
        i += length;
    }
    return found;
}

} // namespace

EncodedText encodeConfigText(const QString &text, ExportEncoding encoding)
{
    if (encoding == ExportEncoding::Utf8)
        return {text.toUtf8(), {}};
    QStringEncoder encoder("GBK");
    EncodedText encoded{encoder.encode(text), {}};
    if (encoder.hasError())
        encoded.unencodable = charactersOutsideGbk(text);
    return encoded;
}
