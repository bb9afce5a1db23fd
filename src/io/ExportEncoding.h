#pragma once

#include <QByteArray>
#include <QString>

/// The file encoding of one save. NotChosen (the encoding dialog was closed without a
/// choice) is written as ANSI.
enum class ExportEncoding { NotChosen = 0, Ansi = 1, Utf8 = 2 };

/// What the encoding dialog returns: the encoding and whether to keep it for the run.
struct EncodingChoice
{
    ExportEncoding encoding = ExportEncoding::NotChosen;
    bool remember = false;
};

/// A configuration text as the bytes of a file.
struct EncodedText
{
    QByteArray bytes;
    /// Characters the encoding cannot hold, each once, in order of appearance; they were
    /// written as "?".
    QString unencodable;
};

/// ANSI gives GBK bytes, UTF8 gives UTF-8 without a byte-order mark.
EncodedText encodeConfigText(const QString &text, ExportEncoding encoding);
