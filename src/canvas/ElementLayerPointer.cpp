/*
 * Routes the layer's mouse events to the topmost element under the pointer, to the background
 * widget beneath, or back to the parent Canvas. A press fixes its target, as a Target holding an
 * element's identity rather than its index, and moves and releases follow that target until no
 * button is held. elementOf turns the identity back into the current index, so the element can be
 * renumbered during a drag. deliver signals pressed, moved or released with positions local to the
 * element's shown box. It forwards a copied event to the background, or ignores the event so the
 * Canvas takes it.
 */
#include "ElementLayer.h"

#include <QApplication>
#include <QMouseEvent>

bool ElementLayer::takesPointer(ElementRef element) const
{
    // A hidden element is not there to take it; a locked one lets it through to what lies below.
    const ElementFlags flags = m_composition.elementFlags(element);
    return !flags.hidden && !flags.locked;
}

ElementRef ElementLayer::elementAt(QPoint position) const
{
    int topComponent = 0;
    int topText = 0;
    // The grid holds candidate keys for the cell in document coordinates, and textKeyBit marks
    // text keys. Of the candidates, the highest id or index wins if it is in range, takes the
    // pointer and has a screen box containing the exact position. Indexes and ids start at 1.
    for (quint64 key : grid().at(m_scale.toDocument(position) - m_shift)) {
        if (key & textKeyBit) {
            const int id = m_composition.textIdOf(key & ~textKeyBit);
            if (id > topText && id <= int(m_texts.size()) && takesPointer(ElementRef::text(id))
                && screenRect(m_texts[id - 1].rect).contains(position))
                topText = id;
        } else {
            const int index = m_composition.componentIndexOf(key);
            if (index > topComponent && index <= int(m_components.size())
                && takesPointer(ElementRef::component(index))
                && screenRect(m_components[index - 1].rect).contains(position))
                topComponent = index;
        }
    }
    // Texts lie over every component.
    if (topText)
        return ElementRef::text(topText);
    if (topComponent)
        return ElementRef::component(topComponent);
    return {};
}

ElementLayer::Target ElementLayer::targetOf(ElementRef element) const
{
    Target target;
    if (!holds(element))
        return target;
    target.kind = Target::Kind::Element;
    target.elementKind = element.kind;
    // The identity is stored, not the index, so elementOf can still find the element if indexes
    // shift before the release.
    target.identity = element.kind == ElementRef::Kind::Text ? m_texts[element.index - 1].identity
                                                               : m_components[element.index - 1].identity;
    return target;
}

void ElementLayer::sendNextPressTo(ElementRef element)
{
    // Overrides the hit test for the next press only; mousePressEvent clears it once used.
    m_nextPress = targetOf(element);
}

ElementLayer::Target ElementLayer::targetAt(QPoint position) const
{
    Target target;
    const ElementRef element = elementAt(position);
    if (element.kind != ElementRef::Kind::Nothing)
        return targetOf(element);
    // A locked background lets the pointer through to the Canvas, as a hidden one does.
    const QWidget *background = m_background;
    // The background's geometry is in the parent's coordinates, so the position is mapped there
    // before the test.
    if (background && background->isVisible() && !background->testAttribute(Qt::WA_TransparentForMouseEvents)
        && background->geometry().contains(mapToParent(position)))
        target.kind = Target::Kind::Background;
    return target;
}

QWidget *ElementLayer::pressTargetAt(QPoint position) const
{
    switch (targetAt(position).kind) {
    case Target::Kind::Element: return const_cast<ElementLayer *>(this);
    case Target::Kind::Background: return m_background;
    case Target::Kind::Canvas: break;
    }
    // The Canvas case and anything else fall back to the parent widget.
    return parentWidget();
}

ElementRef ElementLayer::elementOf(const Target &target) const
{
    if (target.elementKind == ElementRef::Kind::Text) {
        const int id = m_composition.textIdOf(target.identity);
        // The identity must also match the element at that slot, so a stale lookup yields Nothing
        // rather than a different element.
        if (id >= 1 && id <= int(m_texts.size()) && m_texts[id - 1].identity == target.identity)
            return ElementRef::text(id);
    } else if (target.elementKind == ElementRef::Kind::Component) {
        const int index = m_composition.componentIndexOf(target.identity);
        if (index >= 1 && index <= int(m_components.size()) && m_components[index - 1].identity == target.identity)
            return ElementRef::component(index);
    }
    return {};
}

void ElementLayer::mousePressEvent(QMouseEvent *event)
{
    // The press belongs to what it hit until the release, as a widget's grab would.
    m_grabbed = m_nextPress ? *std::exchange(m_nextPress, std::nullopt) : targetAt(event->position().toPoint());
    m_grabbing = true;
    deliver(m_grabbed, event);
}

void ElementLayer::mouseMoveEvent(QMouseEvent *event)
{
    // A release that went elsewhere (a menu opened by the press) ended the grab.
    if (event->buttons() == Qt::NoButton)
        m_grabbing = false;
    deliver(m_grabbing ? m_grabbed : targetAt(event->position().toPoint()), event);
}

void ElementLayer::mouseReleaseEvent(QMouseEvent *event)
{
    // The target is fixed before the grab is cleared, so the release that ends a grab still
    // reaches the grabbed target.
    const Target target = m_grabbing ? m_grabbed : targetAt(event->position().toPoint());
    if (event->buttons() == Qt::NoButton)
        m_grabbing = false;
    deliver(target, event);
}

void ElementLayer::deliver(const Target &target, QMouseEvent *event)
{
    if (target.kind == Target::Kind::Canvas) {
        // Passed on to the Canvas, the parent.
        event->ignore();
        return;
    }
    if (target.kind == Target::Kind::Background) {
        QWidget *background = m_background;
        if (!background) {
            event->ignore();
            return;
        }
        // The position goes through the shared parent's coordinates into the background's own.
        const QPointF onBackground = background->mapFromParent(mapToParent(event->position()));
        QMouseEvent passed(event->type(), onBackground, event->scenePosition(),
                           event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                           event->pointingDevice());
        // Sent synchronously. The original is then accepted, so the Canvas does not also handle
        // it.
        QApplication::sendEvent(background, &passed);
        event->accept();
        return;
    }
    const ElementRef element = elementOf(target);
    if (element.kind == ElementRef::Kind::Nothing) {
        // The element went while it held the pointer: what lies there now takes it.
        m_grabbing = false;
        deliver(targetAt(event->position().toPoint()), event);
        return;
    }
    const QRect box = shownRect(element);
    // Positions become relative to the shown box: a press at (50,40) on an element shown at
    // (30,20) arrives as (20,20).
    QMouseEvent local(event->type(), event->position() - box.topLeft(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                      event->pointingDevice());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        emit pressed(element, &local);
        break;
    case QEvent::MouseMove:
        emit moved(element, &local);
        break;
    // Releases, and any other event type, arrive as released.
    default:
        emit released(element, &local);
        break;
    }
    event->accept();
}
