#include "MemberOutlines.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <utility>

namespace {
const QColor outlineColour(0, 120, 215);
// Beyond this many outlines moved before the next repaint, the whole overlay is repainted.
constexpr int mostMovesAsked = 64;

/// Names a component or text apart from every other element.
quint64 keyOf(ElementRef element)
{
    return (quint64(element.kind) << 32) | quint32(element.index);
}
} // namespace

MemberOutlines::MemberOutlines(const Composition &composition, const SelectionModel &selection,
                               const ViewScale &scale, QWidget *canvas)
    : QWidget(canvas), m_composition(composition), m_selection(selection.value()), m_scale(scale)
{
    setObjectName(QStringLiteral("多选轮廓"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(canvas->rect());
    canvas->installEventFilter(this);
    hide();
    // A member dragged, nudged or aligned moves its outline with it.
    connect(&composition, &Composition::componentRectChanged, this,
            [this](int index) { follow(ElementRef::component(index)); });
    connect(&composition, &Composition::textRectChanged, this, [this](int id) { follow(ElementRef::text(id)); });
    connect(&composition, &Composition::placesShifted, this, &MemberOutlines::shiftAll);
    connect(&selection, &SelectionModel::changed, this, &MemberOutlines::refresh);
}

QRect MemberOutlines::outlineOf(ElementRef member) const
{
    return m_scale.toScreen(m_composition.elementRect(member)).adjusted(0, 0, -1, -1);
}

void MemberOutlines::follow(ElementRef element)
{
    if (!isVisible())
        return;
    // Only where the outline was and where it goes: the whole Canvas under the overlay
    // would take every element's repaint at each step of a group drag.
    const auto shown = m_shown.find(keyOf(element));
    if (shown == m_shown.end())
        return;
    // Once a step moves many, one repaint of the whole costs less than a region of thousands.
    const bool many = ++m_movesAsked > mostMovesAsked;
    if (!many)
        update(shown->adjusted(0, 0, 1, 1));
    *shown = outlineOf(element);
    if (!many)
        update(shown->adjusted(0, 0, 1, 1));
    else if (m_movesAsked == mostMovesAsked + 1)
        update();
}

void MemberOutlines::shiftAll(QPoint offset)
{
    if (m_shown.isEmpty())
        return;
    const QPoint shownOffset = m_scale.toScreen(offset);
    for (QRect &shown : m_shown)
        shown.translate(shownOffset);
    update();
}

void MemberOutlines::refresh()
{
    m_shown.clear();
    const ElementRef primary = primaryElement(m_selection);
    for (ElementRef member : m_selection.members) {
        if (member != primary && m_composition.hasElement(member))
            m_shown.insert(keyOf(member), outlineOf(member));
    }
    const bool shown = !m_selection.members.empty();
    setVisible(shown);
    if (!shown)
        return;
    // Elements added since are stacked above; the outlines stay on top.
    raise();
    update();
}

bool MemberOutlines::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void MemberOutlines::paintEvent(QPaintEvent *event)
{
    m_movesAsked = 0;
    QPainter painter(this);
    painter.setPen(QPen(outlineColour, 1));
    // A drag step repaints two small places; thousands of outlines elsewhere stay as drawn.
    // Members stacked on one box share one outline, drawn once.
    const QRect exposed = event->rect();
    QSet<QRect> drawn;
    for (const QRect &shown : std::as_const(m_shown)) {
        if (shown.adjusted(0, 0, 1, 1).intersects(exposed) && !drawn.contains(shown)) {
            drawn.insert(shown);
            painter.drawRect(shown);
        }
    }
}
