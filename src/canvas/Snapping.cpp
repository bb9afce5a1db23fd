/*
 * Connects the Canvas's drags and resizes to the snapping math. begin() records the companions,
 * and prepare() turns the boxes of the elements that stay put into snap lines, once per dragged
 * element. Each snapMove or snapResize step hands those lines, the zoom and the grid to the math
 * and shows the guides it returns. The guide and grid overlays are child widgets of the Canvas and
 * are resized with it through the event filter. m_element records whose lines are collected, and
 * clearing it makes the next step collect them again.
 */
#include "Snapping.h"

#include "SnapOverlays.h"

#include <QEvent>
#include <algorithm>
#include <QWidget>

Snapping::Snapping(Composition &composition, QWidget *canvas, QWidget *background, QObject *parent)
    : QObject(parent),
      m_composition(composition),
      m_canvas(canvas),
      m_guides(new GuideOverlay(canvas)),
      m_grid(new GridOverlay(canvas))
{
    // Right above the background: elements shown later all go over it.
    m_grid->stackUnder(background);
    // Together the two calls leave the grid directly above the background, whatever their order
    // was before.
    background->stackUnder(m_grid);
    canvas->installEventFilter(this);
    connect(&composition, &Composition::backgroundChanged, this, &Snapping::showGrid);
}

void Snapping::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        end();
}

void Snapping::setGridUnits(int units)
{
    m_gridUnits = std::clamp(units, 0, largestGridUnits);
    // A drag under way snaps to the new grid from its next step.
    m_element = ElementRef();
    showGrid();
}

void Snapping::setScale(ViewScale scale)
{
    m_scale = scale;
    m_guides->setScale(scale);
    m_grid->setScale(scale);
}

void Snapping::showGrid()
{
    // Without a set background the grid has no corner to hang on, so it is hidden by passing 0
    // units.
    const bool shown = m_gridUnits > 0 && m_composition.background().set;
    m_grid->setGrid(shown ? m_gridUnits : 0, m_composition.backgroundRect().topLeft());
}

bool Snapping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_canvas && event->type() == QEvent::Resize) {
        m_guides->setGeometry(m_canvas->rect());
        m_grid->setGeometry(m_canvas->rect());
    }
    return QObject::eventFilter(watched, event);
}

void Snapping::begin(ElementRef element, std::vector<ElementRef> companions)
{
    // This is cleared even when the same element is dragged again, so lines from an earlier drag
    // are never reused with new companions.
    m_element = ElementRef();
    m_companions = std::move(companions);
    if (m_enabled)
        prepare(element, Qt::NoModifier);
}

bool Snapping::prepare(ElementRef element, Qt::KeyboardModifiers modifiers)
{
    // Alt clears the guides for this step but keeps the collected lines, so the next step without
    // Alt snaps at once.
    if (!m_enabled || modifiers.testFlag(Qt::AltModifier) || !m_composition.hasElement(element)) {
        m_guides->setGuides({});
        return false;
    }
    if (element == m_element)
        return true;
    m_element = element;
    // What moves with the element offers no line to meet.
    std::vector<bool> movingComponents(std::size_t(m_composition.componentCount()) + 1);
    std::vector<bool> movingTexts(std::size_t(m_composition.textCount()) + 1);
    for (ElementRef moving : m_companions) {
        std::vector<bool> &flags = moving.kind == ElementRef::Kind::Text ? movingTexts : movingComponents;
        if (moving.index >= 1 && std::size_t(moving.index) < flags.size())
            flags[std::size_t(moving.index)] = true;
    }
    std::vector<QRect> boxes;
    boxes.reserve(1 + m_composition.componentCount() + m_composition.textCount());
    // A background being resized is not offered as its own target.
    if (m_composition.background().set && element.kind != ElementRef::Kind::Background)
        boxes.push_back(m_composition.backgroundRect());
    for (int index = 1; index <= m_composition.componentCount(); ++index) {
        const bool offersLines = !movingComponents[std::size_t(index)] && !m_composition.component(index).flags.hidden;
        if (element != ElementRef::component(index) && offersLines)
            boxes.push_back(m_composition.component(index).rect);
    }
    for (int id = 1; id <= m_composition.textCount(); ++id) {
        if (element != ElementRef::text(id) && !movingTexts[std::size_t(id)] && !m_composition.text(id).flags.hidden)
            boxes.push_back(m_composition.text(id).rect);
    }
    m_lines = snapLinesOf(boxes);
    return true;
}

SnapOptions Snapping::options() const
{
    SnapOptions options;
    options.zoom = m_scale.factor();
    // The grid hangs on the background, so a background being resized has none to meet.
    if (m_composition.background().set && m_element.kind != ElementRef::Kind::Background) {
        options.gridUnits = m_gridUnits;
        options.gridOrigin = m_composition.backgroundRect().topLeft();
    }
    return options;
}

QRect Snapping::snapMove(ElementRef element, const QRect &box, Qt::KeyboardModifiers modifiers)
{
    if (!prepare(element, modifiers))
        return box;
    const MoveSnap snap = ::snapMove(box, m_lines, options());
    m_guides->setGuides(snap.guides);
    // Only the shift is taken from the snap, so the box keeps its size.
    return box.translated(snap.shift);
}

QRect Snapping::snapResize(ElementRef element, HandleKind kind, const QRect &box, QSize startSize,
                           Qt::KeyboardModifiers modifiers)
{
    if (!prepare(element, modifiers))
        return box;
    const ResizeSnap snap = ::snapResize(kind, box, startSize, m_lines, options());
    m_guides->setGuides(snap.guides);
    return snap.box;
}

void Snapping::end()
{
    m_element = ElementRef();
    m_companions.clear();
    m_lines = SnapLines();
    m_guides->setGuides({});
}
