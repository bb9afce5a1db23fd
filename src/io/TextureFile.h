#pragma once

#include <QImage>
#include <QSize>
#include <QString>

/// A texture as the editor reads it: its size as stored in the file, and a picture
/// decoded no larger than the editor ever needs to show it.
struct Texture
{
    QSize size{0, 0};
    QImage picture;
};

/// Largest picture decoded for showing; bigger textures are decoded scaled down (where
/// the format allows) so that a file claiming a huge size cannot exhaust memory.
constexpr int largestDecodedSide = 2048;

/// Largest texture file read; a menu's textures are a few hundred kilobytes.
constexpr qint64 largestTextureBytes = 64 * 1024 * 1024;

/// Reads a JPEG, BMP, GIF or PNG file. A file that cannot be decoded has size 0 × 0.
/// A file too large to decode whole keeps its stored size and shows what could be read.
/// Anything but a regular file of at most `largestTextureBytes` is not read at all.
Texture readTexture(const QString &filePath);

/// Whether the file is a picture the editor can show: a damaged or mislabelled file, or
/// a folder with a picture's name, is not.
inline bool isReadable(const Texture &texture)
{
    return !texture.size.isEmpty();
}
