#include "GbkText.h"

#include <QStringEncoder>
#include <array>
#include <atomic>

QByteArray toGbk(QStringView text)
{
    // Encoders carry state, so each call takes its own.
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

qsizetype gbkByteLength(QStringView text)
{
    // Text cells ask one character at a time, for every character of every text drawn; a
    // code unit's length never changes, so each is encoded once. 0 means not yet known.
    static std::array<std::atomic<qint8>, 0x10000> unitLengths{};
    if (text.size() == 1) {
        std::atomic<qint8> &known = unitLengths[text.front().unicode()];
        qint8 length = known.load(std::memory_order_relaxed);
        if (length == 0) {
            length = qint8(toGbk(text).size());
            known.store(length, std::memory_order_relaxed);
        }
        return length;
    }
    return toGbk(text).size();
}
