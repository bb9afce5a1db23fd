#pragma once

#include "SetEncoding.h"

#include <QByteArray>
#include <QString>
#include <optional>

/// A file written over as the bytes it had, with only what changed replaced.
struct SplicedFile
{
    QByteArray bytes;
    /// Characters of the replaced values that the file's encoding cannot hold, each once;
    /// they were written as "?".
    QString unencodable;
};

/// `bytes`, a file read in `encoding`, with every top-level value that differs between
/// `before` and `after` (two texts the configuration writer rendered: the file as the
/// writer would have written it from what was read, and as it writes it now) replaced by
/// `after`'s rendering. A value the file lacks goes where the writer puts it, one that
/// `after` drops is taken out with its lines, and a list keeps the lines of the items it
/// still has. Everything else stays byte for byte: comments, quoting, key order, blank
/// lines, line ends, a byte-order mark, unknown keys. The shown sizes ("xshow", "yshow")
/// follow the size only where they equalled it.
///
/// Nothing when one of the three is no YAML mapping libyaml can read.
std::optional<SplicedFile> splicedFile(const QByteArray &bytes, TextEncoding encoding, const QString &before,
                                       const QString &after);
