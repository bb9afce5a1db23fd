#pragma once

#include <QByteArray>
#include <QString>

/// The text of a notice page for a rich-text view: read in the charset the page names
/// (byte-order mark or meta charset); a page that names none is read as UTF-8 when it is
/// valid UTF-8 and as GBK, the code page of the service's users, otherwise. Scripts are
/// left out: the view runs none, and its parser would take a "<" in one for markup and
/// hide the rest of the page.
QString noticeHtml(const QByteArray &page);
