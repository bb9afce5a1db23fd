/*
 * Decodes a notice answer into its page bytes. decodeNotice splits off a key of up to two
 * characters and turns the rest into bytes through lettersToBytes and letterDigit. It then mixes a
 * 256-entry table with that key and XORs each byte with the key stream until a zero byte comes.
 */
#include "NoticeDecoder.h"

#include <array>
#include <utility>

namespace {

constexpr int keyLength = 2;
constexpr int tableSize = 256;
// Characters outside the alphabet still count, as the service's own reader counts them.
constexpr int outsideAlphabet = -2;

int letterDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'a' && u <= u'z')
        return u - u'a';
    return outsideAlphabet;
}

QByteArray lettersToBytes(const QString &letters)
{
    QByteArray bytes;
    // Each pair of characters makes one byte. An odd trailing character is read alone, so it gives
    // just its own digit.
    for (qsizetype at = 0; at < letters.size(); at += 2) {
        const QString piece = letters.mid(at, 2);
        int value = 0;
        for (const QChar c : piece)
            value = value * 16 + letterDigit(c);
        // Only the low eight bits are kept, so a negative value wraps: a lone character outside
        // the alphabet gives -2 & 0xFF = 254.
        bytes += char(value & 0xFF);
    }
    return bytes;
}

} // namespace

QByteArray decodeNotice(const QString &answer)
{
    // Returning here also keeps key.size() from being zero in the modulo below.
    if (answer.isEmpty())
        return {};
    const QString key = answer.left(keyLength);
    const QByteArray bytes = lettersToBytes(answer.mid(keyLength));

    // Index 0 is unused: the positions below are 1-based on purpose.
    std::array<int, tableSize + 1> s{};
    std::array<int, tableSize + 1> k{};
    for (int n = 1; n <= tableSize; ++n) {
        s[n] = n - 1;
        // The key is repeated over the table: with key "XY", positions 1, 2, 3 take X, Y, X.
        k[n] = key.at((n - 1) % key.size()).unicode();
    }
    int j = 0;
    for (int i = 1; i <= tableSize; ++i) {
        // The "+ 1" keeps j within 1..256, inside the 257-entry arrays.
        j = ((j + s[i] + k[i]) % tableSize) + 1;
        std::swap(s[i], s[j]);
    }

    QByteArray page;
    int i = 0;
    j = 0;
    for (const char b : bytes) {
        i = ((i + 1) % tableSize) + 1;
        j = ((j + s[i]) % tableSize) + 1;
        std::swap(s[i], s[j]);
        const int t = ((s[i] + s[j]) % tableSize) + 1;
        const char out = char(uchar(b) ^ s[t]);
        // The first zero byte ends the page, and the bytes after it are dropped.
        if (out == '\0')
            break;
        page += out;
    }
    return page;
}
