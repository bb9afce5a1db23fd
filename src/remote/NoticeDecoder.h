#pragma once

#include <QByteArray>
#include <QString>

/// Turns a scrambled notice answer into its page: the first two characters are the key,
/// the rest are letter pairs ("A" = 0 … "P" = 15) of bytes XORed with a key stream. The
/// stream keeps the service's 1-based positions, so it is not textbook RC4.
/// The result ends at a zero byte; an empty answer gives the empty page.
QByteArray decodeNotice(const QString &answer);
