/*
 * Converts Canvas positions between screen and document pixels and steps the zoom through
 * zoomFactors. That array must stay sorted ascending for the binary searches and the fitting loop
 * below.
 */
#include "ViewScale.h"

#include "document/Numbers.h"

#include <algorithm>
#include <cmath>

QPoint ViewScale::toDocument(QPoint screen) const
{
    return {int(floorDivide(screen.x(), m_factor)), int(floorDivide(screen.y(), m_factor))};
}

int nextZoomFactor(int factor)
{
    // upper_bound finds the first step above `factor`: 4 gives 6, 5 also gives 6, and 8 stays 8.
    const auto next = std::upper_bound(zoomFactors.begin(), zoomFactors.end(), factor);
    return next == zoomFactors.end() ? zoomFactors.back() : *next;
}

int previousZoomFactor(int factor)
{
    // lower_bound finds the first step at or above `factor`, so the one before it lies below: 6
    // gives 4, and 1 stays 1.
    const auto below = std::lower_bound(zoomFactors.begin(), zoomFactors.end(), factor);
    return below == zoomFactors.begin() ? zoomFactors.front() : *(below - 1);
}

int fittingZoomFactor(QSize content, QSize place)
{
    int fitting = zoomFactors.front();
    for (int factor : zoomFactors) {
        if (content.width() * factor <= place.width() && content.height() * factor <= place.height())
            fitting = factor;
    }
    return fitting;
}

QPoint canvasPosKeeping(QPointF documentPoint, QPoint spot, ViewScale scale)
{
    const QPointF shown = documentPoint * scale.factor();
    return {spot.x() - int(std::lround(shown.x())), spot.y() - int(std::lround(shown.y()))};
}
