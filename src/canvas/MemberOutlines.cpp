#include "MemberOutlines.h"

#include <QEvent>
#include <QPainter>

namespace {
const QColor outlineColour(0, 120, 215);
} // namespace

MemberOutlines::MemberOutlines(const Composition &composition, const Selection &selection, const ViewScale &scale,
                               QWidget *canvas)
    : QWidget(canvas), m_composition(composition), m_selection(selection), m_scale(scale)
{
    setObjectName(QStringLiteral("多选轮廓"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(canvas->rect());
    canvas->installEventFilter(this);
    hide();
    // A member dragged, nudged or aligned moves its outline with it.
    for (auto changed : {&Composition::componentRectChanged, &Composition::textRectChanged})
        connect(&composition, changed, this, [this] {
            if (isVisible())
                update();
        });
}

void MemberOutlines::refresh()
{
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

void MemberOutlines::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(outlineColour, 1));
    const ElementRef primary = primaryElement(m_selection);
    for (ElementRef member : m_selection.members) {
        if (member != primary && m_composition.hasElement(member))
            painter.drawRect(m_scale.toScreen(m_composition.elementRect(member)).adjusted(0, 0, -1, -1));
    }
}
