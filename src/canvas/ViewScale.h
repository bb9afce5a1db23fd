#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>

/// How the Canvas shows the document: a whole number of screen pixels per Canvas pixel of
/// the document (1 is today's two screen pixels a unit). Every conversion between the
/// Canvas widget's pixels and the document's goes through this one object.
class ViewScale
{
public:
    explicit constexpr ViewScale(int factor = 1) : m_factor(factor) {}

    int factor() const { return m_factor; }
    int percent() const { return 100 * m_factor; }

    /// Document pixels to Canvas widget pixels.
    int toScreen(int value) const { return value * m_factor; }
    double toScreen(double value) const { return value * m_factor; }
    QPoint toScreen(QPoint point) const { return point * m_factor; }
    QSize toScreen(QSize size) const { return size * m_factor; }
    QRect toScreen(const QRect &rect) const { return {toScreen(rect.topLeft()), toScreen(rect.size())}; }

    /// The document pixel a Canvas widget position lies in (rounded down, also left of
    /// and above the origin).
    QPoint toDocument(QPoint screen) const;
    /// The exact document point of a Canvas widget position.
    QPointF toDocumentF(QPointF screen) const { return screen / double(m_factor); }
    /// A pointer's travel in screen pixels as whole document pixels, towards zero, so a
    /// handle never runs ahead of the pointer.
    QPoint travelToDocument(QPoint screenTravel) const
    {
        return {screenTravel.x() / m_factor, screenTravel.y() / m_factor};
    }
    /// A Canvas widget size in document pixels.
    QSize toDocument(QSize screen) const { return {screen.width() / m_factor, screen.height() / m_factor}; }

    bool operator==(const ViewScale &other) const { return m_factor == other.m_factor; }
    bool operator!=(const ViewScale &other) const { return m_factor != other.m_factor; }

private:
    int m_factor;
};

/// The scales the zoom steps through: 100, 200, 300, 400, 600 and 800 %. Whole factors
/// keep every texture pixel a block of equal screen pixels.
constexpr std::array<int, 6> zoomFactors{1, 2, 3, 4, 6, 8};

/// The next step up or down from `factor`; the same at either end.
int nextZoomFactor(int factor);
int previousZoomFactor(int factor);

/// The largest step at which `content` (document pixels) fits into `place` (screen
/// pixels); 1 when even that does not fit.
int fittingZoomFactor(QSize content, QSize place);

/// Where a Canvas widget must go so that `documentPoint` shows at `spot` (both in the
/// coordinates of the Canvas's parent) at `scale`.
QPoint canvasPosKeeping(QPointF documentPoint, QPoint spot, ViewScale scale);
