#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// The two encodings a save writes, and so the two a read tells apart.
enum class TextEncoding { Utf8, Gbk };

/// "UTF-8" or "GBK", as the activity log names them.
QString encodingName(TextEncoding encoding);

/// What the bytes of one file say about their encoding. Bytes below 0x80 count for neither.
struct EncodingEvidence
{
    bool byteOrderMark = false;
    bool validUtf8 = true;
    bool validGbk = true;
    /// Multi-byte UTF-8 sequences, and bytes no sequence takes.
    int utf8Sequences = 0;
    int utf8Strays = 0;
    /// GBK pairs of the common (GB2312) range, and everything else above 0x7F: rare pairs,
    /// single bytes and bytes no pair takes. Real GBK text is nearly all common pairs;
    /// UTF-8 text cut into pairs is not.
    int gbkCommon = 0;
    int gbkOther = 0;

    /// No byte above 0x7F: the same text in either encoding.
    bool ascii() const { return utf8Sequences + utf8Strays + gbkCommon + gbkOther == 0; }
};

EncodingEvidence weighEncoding(const QByteArray &bytes);

/// UTF-8 when every file is valid UTF-8; otherwise GBK, unless the files that are not
/// valid UTF-8 look more like UTF-8 with stray bytes than like GBK.
TextEncoding setEncoding(const QList<EncodingEvidence> &files);

/// The encoding one file of a set is read in: the set's where the bytes allow it (a file
/// valid in both follows its set), the file's own where they say otherwise, and UTF-8
/// for a file that starts with a byte-order mark.
TextEncoding fileEncoding(const EncodingEvidence &file, TextEncoding set);

/// Bytes that are no text in the encoding, on one line.
struct StrayBytes
{
    /// 1-based.
    int line = 0;
    QByteArray bytes;
};

struct DecodedText
{
    QString text;
    /// Each replaced by U+FFFD in the text; one entry per line that has any.
    QList<StrayBytes> strays;
};

/// The bytes as text in `encoding`, a leading byte-order mark dropped.
DecodedText decodeText(const QByteArray &bytes, TextEncoding encoding);

/// Where each UTF-16 unit of `decodeText`'s text starts in the bytes, and the bytes' size
/// last: how a place in the text is found again in the file.
QList<qsizetype> unitOffsets(const QByteArray &bytes, TextEncoding encoding);
