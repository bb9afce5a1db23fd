#pragma once

#include <QByteArray>
#include <QSize>

/// Texture files the editor must survive, made byte by byte.
namespace TextureBytes {

/// A one-pixel GIF (Qt writes no GIF files).
QByteArray onePixelGif();

/// A PNG whose header claims `size` but whose picture data ends at once.
QByteArray pngWithoutPixels(QSize size);

} // namespace TextureBytes
