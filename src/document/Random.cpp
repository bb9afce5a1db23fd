/*
 * Wraps QRandomGenerator; bounded excludes its upper limit, hence high + 1.
 */
#include "Random.h"

quint32 Random::freshSeed()
{
    return QRandomGenerator::system()->generate();
}

int Random::between(int low, int high)
{
    return m_generator.bounded(low, high + 1);
}
