#include "SnapOverlays.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

namespace {
const QColor guideColour(230, 0, 200);
// Faint enough that a texture under it stays readable, on light and dark ones alike.
const QColor gridColour(0, 140, 255, 70);
// A finer grid still snaps on every line but draws only every few, or it would grey
// the textures over.
constexpr int leastDrawnSpacing = 8;

void makeOverlay(QWidget *overlay, QWidget *canvas, const QString &name)
{
    overlay->setObjectName(name);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setAttribute(Qt::WA_NoSystemBackground);
    overlay->setGeometry(canvas->rect());
}
} // namespace

GuideOverlay::GuideOverlay(QWidget *canvas) : QWidget(canvas)
{
    makeOverlay(this, canvas, QStringLiteral("参考线"));
    hide();
}

void GuideOverlay::setGuides(const SnapGuides &guides)
{
    if (guides.empty() && m_guides.empty())
        return;
    // Only the lines that go or come are repainted: the whole Canvas under the overlay
    // would take every element's repaint at each drag step.
    const QRegion changed = linesOf(m_guides) + linesOf(guides);
    m_guides = guides;
    if (m_guides.empty()) {
        hide();
        return;
    }
    // Handles and elements raised since the last step stay under the guides. Raising
    // repaints the whole overlay, so only when something came above it.
    const QObjectList &siblings = parentWidget()->children();
    if (siblings.isEmpty() || siblings.last() != this)
        raise();
    if (isHidden())
        show();
    else
        update(changed);
}

QRegion GuideOverlay::linesOf(const SnapGuides &guides) const
{
    QRegion lines;
    for (const SnapGuide &guide : guides.vertical)
        lines += QRect(lineAt(guide.at), 0, 1, height());
    for (const SnapGuide &guide : guides.horizontal)
        lines += QRect(0, lineAt(guide.at), width(), 1);
    return lines;
}

int GuideOverlay::lineAt(double at) const
{
    // A centre on a half pixel is drawn on the pixel before it.
    return int(std::floor(m_scale.toScreen(at)));
}

void GuideOverlay::setScale(ViewScale scale)
{
    m_scale = scale;
    update();
}

void GuideOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(guideColour, 1));
    for (const SnapGuide &guide : m_guides.vertical) {
        const int x = lineAt(guide.at);
        painter.drawLine(x, 0, x, height());
    }
    for (const SnapGuide &guide : m_guides.horizontal) {
        const int y = lineAt(guide.at);
        painter.drawLine(0, y, width(), y);
    }
}

GridOverlay::GridOverlay(QWidget *canvas) : QWidget(canvas)
{
    makeOverlay(this, canvas, QStringLiteral("网格"));
    hide();
}

void GridOverlay::setGrid(int units, QPoint origin)
{
    m_units = units;
    m_origin = origin;
    setVisible(units > 0);
    update();
}

void GridOverlay::setScale(ViewScale scale)
{
    m_scale = scale;
    update();
}

void GridOverlay::paintEvent(QPaintEvent *event)
{
    if (m_units <= 0)
        return;
    const int spacing = m_scale.toScreen(2 * m_units);
    const int step = spacing * ((leastDrawnSpacing + spacing - 1) / spacing);
    const QRect area = event->rect();
    QPainter painter(this);
    painter.setPen(QPen(gridColour, 1));
    // The first drawn line at or before the area's edge, counted from the origin.
    auto firstLine = [step](int edge, int origin) {
        const int offset = (edge - origin) % step;
        return edge - (offset < 0 ? offset + step : offset);
    };
    const QPoint origin = m_scale.toScreen(m_origin);
    for (int x = firstLine(area.left(), origin.x()); x <= area.right(); x += step)
        painter.drawLine(x, area.top(), x, area.bottom());
    for (int y = firstLine(area.top(), origin.y()); y <= area.bottom(); y += step)
        painter.drawLine(area.left(), y, area.right(), y);
}
