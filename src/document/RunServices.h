#pragma once

#include <QString>
#include <functional>

/// Writes one line to the activity log.
using LogFunction = std::function<void(const QString &message)>;

/// Where this run finds its textures and keeps its pages; start-up fills both in, and the
/// parts given a reference to it read them when they need them.
struct RunPlaces
{
    /// Native path ending in a separator; every texture reference is relative to it.
    QString texturesRoot;
    /// This run's own folder below the temporary folder; empty before start-up drew the
    /// run number.
    QString runFolder;
};

/// Sizes the Canvas for the window, the background and the view's scale, centres the
/// background and, with `replaceElements`, puts every element where its bag places it.
using LayoutFunction = std::function<void(bool replaceElements)>;
