/*
 * Builds texture file bytes by hand: a fixed GIF, and a PNG assembled from length-prefixed chunks,
 * each carrying a CRC.
 */
#include "TextureBytes.h"

#include <QtEndian>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // This is the bitwise reflected CRC-32 that PNG chunks carry. The expression 0u - (crc &
        // 1u) is all ones when the low bit is 1 and zero otherwise, so the polynomial is XORed in
        // only then.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray TextureBytes::onePixelGif()
{
    return QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
}

QByteArray TextureBytes::pngWithoutPixels(QSize size)
{
    auto chunk = [](const QByteArray &type, const QByteArray &data) {
        // The chunk is its data length, then the type, the data, and a CRC over type plus data.
        // The empty IEND chunk comes to 12 bytes.
        return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
    };
    const QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()))
                              + QByteArray::fromHex("0806000000"); // 8 bits, RGBA, no interlace
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header)
           + chunk("IDAT", QByteArray::fromHex("789c030000000001")) + chunk("IEND", QByteArray());
}
