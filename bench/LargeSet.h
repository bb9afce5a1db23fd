#pragma once

#include <QString>

class EditorFixture;

/// A set to open in the benchmarks, written with the save's own writer as a save of a
/// menu built by hand would be: `components` components (every other one a button with a
/// name and a hover text, and with `hoverPictures` a second texture) and `texts` texts,
/// their textures below the fixture's textures folder.
struct LargeSet
{
    int components = 1000;
    int texts = 200;
    bool hoverPictures = false;
};

/// Writes the set below the fixture's folder; returns its GUI file.
QString writeLargeSet(EditorFixture &fixture, const LargeSet &set);
