#pragma once

#include <QByteArray>
#include <QStringView>

/// The text in the GBK code page, the encoding in which the plug-in's users count bytes.
/// Characters GBK cannot hold become one "?" byte each.
QByteArray toGbk(QStringView text);

/// Length of the text in GBK bytes: 1 for ASCII, 2 for a Chinese character.
qsizetype gbkByteLength(QStringView text);
