#pragma once

#include <QRandomGenerator>

/// The editor's one source of random numbers (run number, file stems, button ids).
/// Seeded once; tests give a fixed seed to get the same draws every time.
class Random
{
public:
    explicit Random(quint32 seed) : m_generator(seed) {}

    /// A seed that differs between runs started at the same time.
    static quint32 freshSeed();

    /// A uniformly drawn whole number from `low` to `high`, both included.
    int between(int low, int high);

private:
    QRandomGenerator m_generator;
};
