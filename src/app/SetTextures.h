#pragma once

#include "io/SavedSetReader.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

/// The textures a saved set shows, each read once however many elements share it.
struct SetTextures
{
    /// By reference; a null picture for one that is missing, broken or refused.
    QHash<QString, QImage> pictures;
    QStringList missing;
    /// What was refused, as the problems list says it.
    QStringList refused;

    /// The picture an element shows: its texture, or a placeholder of its size with the
    /// file's name when the texture is missing or broken.
    QImage pictureFor(const QString &reference, QSize size) const;
};

/// Reads the background's and every component's texture below `texturesRoot`; nothing when
/// `progress` stopped the reading.
std::optional<SetTextures> readSetTextures(const SavedSet &set, const QString &texturesRoot,
                                           const ReadProgress &progress = {});
