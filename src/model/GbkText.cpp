#include "GbkText.h"

#include <QStringEncoder>

QByteArray toGbk(QStringView text)
{
    // Encoders carry state, so each call takes its own.
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

qsizetype gbkByteLength(QStringView text)
{
    return toGbk(text).size();
}
