#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

/// One of the four grey pictures the preview page stretches along its edges to draw
/// the tooltip's bevelled border.
struct BorderPicture
{
    QString id; ///< left, top, right or bottom
    QImage image;
    QByteArray png;
};

/// The pictures in the page's order: left, top, right, bottom.
QList<BorderPicture> borderPictures();
