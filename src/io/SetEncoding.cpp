/*
 * Tells UTF-8 from GBK by counting byte patterns, and decodes bytes while tracking each byte that
 * fits neither encoding. weighEncoding walks a file's bytes twice, once per encoding, and counts
 * characters and stray bytes into EncodingEvidence. setEncoding adds up the evidence of all files
 * in a set, and fileEncoding lets a single file differ from its set only when its own bytes
 * disagree. decodeText and unitOffsets walk with the same length function as the chosen encoding.
 * As a result, each stray byte becomes exactly one U+FFFD in the text and one entry in the
 * offsets, so a place in the text can be traced back to the file.
 */
#include "SetEncoding.h"

#include <QStringDecoder>

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");
const QChar replacement(0xFFFD);

/// Length of the valid UTF-8 sequence at `at`; 0 when the byte there starts none.
int utf8Length(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return uchar(bytes.at(i)); };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    // The first continuation byte's range shuts out overlong forms, surrogates and
    // code points past U+10FFFF.
    uchar low = 0x80;
    uchar high = 0xBF;
    // C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2. F5 to FF
    // and bare continuation bytes fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // For example, E0 80 80 is refused because E0 needs A0 to BF next (an overlong form), and
        // ED A0 80 is refused because ED needs 80 to 9F (a surrogate).
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes counts as a stray lead. The walk then judges each
    // following byte again on its own.
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const uchar next = byte(at + i);
        // Only the first continuation byte has a narrowed range; the later ones may be anything
        // from 80 to BF.
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

/// Length of the GBK character at `at`; 0 when the byte there starts none. 0x80 is the
/// euro sign, which the GBK encoder writes.
int gbkLength(const QByteArray &bytes, qsizetype at)
{
    const uchar lead = uchar(bytes.at(at));
    if (lead <= 0x80)
        return 1;
    // FF never starts a pair, and a lead that is the last byte has no trail.
    if (lead == 0xFF || at + 1 >= bytes.size())
        return 0;
    const uchar trail = uchar(bytes.at(at + 1));
    // For example, B0 A1 is a pair, and so is 81 40, but 81 7F and 81 30 are not.
    return trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 0;
}

bool isCommonGbk(uchar lead, uchar trail)
{
    // The trail's upper limit of FE is already enforced by gbkLength.
    return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1;
}

using Length = int (*)(const QByteArray &, qsizetype);

/// Calls `character(at, length)` for each character and `stray(at)` for each byte that
/// starts none, which is skipped alone.
template<typename Character, typename Stray>
void walk(const QByteArray &bytes, qsizetype from, Length length, Character character, Stray stray)
{
    // A stray advances by one byte, so the walk always ends and picks up again at the very next
    // byte.
    for (qsizetype at = from; at < bytes.size();) {
        const int found = length(bytes, at);
        if (found == 0) {
            stray(at);
            ++at;
        } else {
            character(at, found);
            at += found;
        }
    }
}

/// An encoding's error rate weighed against another's without dividing.
bool fewerErrors(qint64 errors, qint64 total, qint64 otherErrors, qint64 otherTotal)
{
    // The rates errors/total are compared by cross-multiplying in 64 bits. For example, 2 strays
    // in 100 against 30 in 60 gives 2·60 = 120 < 30·100 = 3000, so the first fits better. An
    // encoding with total 0 never wins, because 0 < x·0 is false.
    return errors * otherTotal < otherErrors * total;
}

bool utf8FitsBetter(const EncodingEvidence &e)
{
    return fewerErrors(e.utf8Strays, e.utf8Sequences + e.utf8Strays, e.gbkOther, e.gbkCommon + e.gbkOther);
}

bool gbkFitsBetter(const EncodingEvidence &e)
{
    return fewerErrors(e.gbkOther, e.gbkCommon + e.gbkOther, e.utf8Strays, e.utf8Sequences + e.utf8Strays);
}

} // namespace

QString encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("GBK");
}

EncodingEvidence weighEncoding(const QByteArray &bytes)
{
    EncodingEvidence e;
    // Both walks start after the mark, so its bytes count for neither encoding.
    e.byteOrderMark = bytes.startsWith(byteOrderMark);
    const qsizetype from = e.byteOrderMark ? byteOrderMark.size() : 0;
    walk(
        bytes, from, utf8Length, [&](qsizetype, int length) { e.utf8Sequences += length > 1 ? 1 : 0; },
        [&](qsizetype) {
            e.validUtf8 = false;
            ++e.utf8Strays;
        });
    walk(
        bytes, from, gbkLength,
        [&](qsizetype at, int length) {
            // A single byte below 0x80 counts for neither encoding; a lone 0x80 counts as other.
            if (length == 2 && isCommonGbk(uchar(bytes.at(at)), uchar(bytes.at(at + 1))))
                ++e.gbkCommon;
            else if (length == 2 || uchar(bytes.at(at)) >= 0x80)
                ++e.gbkOther;
        },
        [&](qsizetype) {
            e.validGbk = false;
            ++e.gbkOther;
        });
    return e;
}

TextEncoding setEncoding(const QList<EncodingEvidence> &files)
{
    EncodingEvidence all;
    for (const EncodingEvidence &file : files) {
        all.validUtf8 = all.validUtf8 && file.validUtf8;
        all.utf8Sequences += file.utf8Sequences;
        all.utf8Strays += file.utf8Strays;
        all.gbkCommon += file.gbkCommon;
        all.gbkOther += file.gbkOther;
    }
    // Once every file is valid UTF-8, the statistics are ignored even if the bytes are valid GBK
    // too. An empty list also gives UTF-8.
    if (all.validUtf8)
        return TextEncoding::Utf8;
    return utf8FitsBetter(all) ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

TextEncoding fileEncoding(const EncodingEvidence &file, TextEncoding set)
{
    if (file.byteOrderMark)
        return TextEncoding::Utf8;
    // A file valid in its set's encoding follows the set even when its statistics lean the other
    // way.
    if (set == TextEncoding::Utf8 ? file.validUtf8 : file.validGbk)
        return set;
    if (utf8FitsBetter(file))
        return TextEncoding::Utf8;
    if (gbkFitsBetter(file))
        return TextEncoding::Gbk;
    // A tie, or a file with no evidence either way, falls back to the set's encoding.
    return set;
}

DecodedText decodeText(const QByteArray &bytes, TextEncoding encoding)
{
    const bool utf8 = encoding == TextEncoding::Utf8;
    // The mark is dropped only when reading as UTF-8; read as GBK, those three bytes are decoded
    // like any others.
    const qsizetype from = utf8 && bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    QStringDecoder gbk("GBK");
    const auto decode = [&](qsizetype start, qsizetype end) {
        const QByteArrayView run = QByteArrayView(bytes).sliced(start, end - start);
        return utf8 ? QString::fromUtf8(run) : gbk.decode(run);
    };

    DecodedText decoded;
    qsizetype runStart = from;
    int line = 1;
    qsizetype linesCountedTo = 0;
    walk(
        bytes, from, utf8 ? utf8Length : gbkLength, [](qsizetype, int) {},
        [&](qsizetype at) {
            // The run of good bytes before the stray is decoded whole, then one replacement
            // character stands for the stray.
            decoded.text += decode(runStart, at);
            decoded.text += replacement;
            runStart = at + 1;
            // Neither encoding has a line feed inside a character.
            line += int(QByteArrayView(bytes).sliced(linesCountedTo, at - linesCountedTo).count('\n'));
            linesCountedTo = at;
            // Strays on the same line are gathered into one entry.
            if (decoded.strays.isEmpty() || decoded.strays.last().line != line)
                decoded.strays.append(StrayBytes{line, QByteArray()});
            decoded.strays.last().bytes += bytes.at(at);
        });
    // The run after the last stray, or the whole input when there was none.
    decoded.text += decode(runStart, bytes.size());
    return decoded;
}

QList<qsizetype> unitOffsets(const QByteArray &bytes, TextEncoding encoding)
{
    const bool utf8 = encoding == TextEncoding::Utf8;
    const qsizetype from = utf8 && bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    QList<qsizetype> offsets;
    // At most one entry per byte, plus the end.
    offsets.reserve(bytes.size() - from + 1);
    walk(
        bytes, from, utf8 ? utf8Length : gbkLength,
        [&](qsizetype at, int length) {
            // Each stray also yields one unit, the U+FFFD that decodeText puts there.
            offsets << at;
            // Past U+FFFF a character takes two units; GBK has none there.
            if (length == 4)
                offsets << at;
        },
        [&](qsizetype at) { offsets << at; });
    // For example, UTF-8 bytes 61 C3 A9 give [0, 1, 3]: "a" at 0, "é" at 1, and the end at 3.
    offsets << bytes.size();
    return offsets;
}
