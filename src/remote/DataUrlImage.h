#pragma once

#include <QImage>
#include <QUrl>

/// The picture a `data:image/…` address carries (Base64 or percent-encoded); a null
/// image for any other address or for data that is no picture.
QImage imageFromDataUrl(const QUrl &url);
