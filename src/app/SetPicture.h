#pragma once

#include "CommandLine.h"
#include "io/SavedSetReader.h"
#include "canvas/MenuPicture.h"

#include <QString>
#include <QStringList>

struct SetTextures;

/// A saved set as a picture shows it: images, then buttons, then texts, as an open lays
/// them, each texture missing or broken drawn as its placeholder.
MenuScene menuSceneOf(const SavedSet &set, const SetTextures &textures);

/// Writes `image` as a PNG at `path`, replacing it in one step; false when it could not.
bool writePicture(const QImage &image, const QString &path);

/// What `tarnel --render` prints and ends with.
struct SetPictureOutcome
{
    /// 0 when the picture was written, 2 when the set could not be read or the picture
    /// not written.
    int exitStatus = 0;
    /// What was not read or is missing; the picture is written all the same.
    QStringList notes;
    QString error;
};

/// Reads the set as an open reads it and writes its picture; textures are looked for in
/// `request.texturesRoot`, drawn as placeholders when it is empty.
SetPictureOutcome renderSetPicture(const CommandLine::Render &request, const MenuLook &look);
