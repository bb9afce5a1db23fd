/*
 * Draws a 16 pixel lock or eye with QPainter: dark while on and grey while off. It emits clicked
 * on a left-button release inside its area. setOn only stores the state, picks the tooltip and
 * repaints. RowFlagToggles creates both toggles on a row, stacks them at one x position and raises
 * them above the row's other children.
 */
#include "FlagToggle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QString lockName = QStringLiteral("按钮_图层_锁定");
const QString hideName = QStringLiteral("按钮_图层_隐藏");
const QString lockTip = QStringLiteral("锁定：画布上不能选中或移动");
const QString unlockTip = QStringLiteral("已锁定，点击解锁");
const QString hideTip = QStringLiteral("隐藏：画布上不显示（仍然保存）");
const QString showTip = QStringLiteral("已隐藏，点击显示");
const QColor onColour(40, 40, 40);
const QColor offColour(165, 165, 165);
constexpr int lockTop = 9;
constexpr int eyeTop = 31;
} // namespace

FlagToggle::FlagToggle(Kind kind, QWidget *row) : QWidget(row), m_kind(kind)
{
    setObjectName(kind == Kind::Lock ? lockName : hideName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(side, side);
    // Called here rather than only defaulting m_on, so the initial tooltip is set.
    setOn(false);
}

void FlagToggle::setOn(bool on)
{
    m_on = on;
    if (m_kind == Kind::Lock)
        setToolTip(on ? unlockTip : lockTip);
    else
        setToolTip(on ? showTip : hideTip);
    update();
}

void FlagToggle::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from reaching the row behind, and makes this widget the one
    // that receives the matching release.
    event->accept();
}

void FlagToggle::mouseReleaseEvent(QMouseEvent *event)
{
    // Checking the position cancels a press that is dragged off the toggle before release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void FlagToggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_on ? onColour : offColour, 1.5));
    painter.setBrush(Qt::NoBrush);
    m_kind == Kind::Lock ? paintLock(painter) : paintEye(painter);
}

void FlagToggle::paintLock(QPainter &painter) const
{
    // The shackle stands open while unlocked.
    const qreal lift = m_on ? 0 : 2;
    QPainterPath shackle;
    shackle.moveTo(5, 8);
    shackle.lineTo(5, 6 - lift);
    shackle.arcTo(QRectF(5, 3 - lift, 6, 6), 180, -180);
    shackle.lineTo(11, m_on ? 8 : 6 - lift);
    painter.drawPath(shackle);
    painter.setBrush(m_on ? onColour : offColour);
    painter.drawRoundedRect(QRectF(3.5, 8, 9, 6.5), 1, 1);
}

void FlagToggle::paintEye(QPainter &painter) const
{
    QPainterPath lids;
    lids.moveTo(2, 8);
    // Two quadratic curves between (2, 8) and (14, 8) make the almond outline; the pupil is filled
    // in the pen's colour, with a radius of 2.
    lids.quadTo(8, 2, 14, 8);
    lids.quadTo(8, 14, 2, 8);
    painter.drawPath(lids);
    painter.setBrush(painter.pen().color());
    painter.drawEllipse(QPointF(8, 8), 2, 2);
    // Struck through while hidden.
    if (m_on)
        painter.drawLine(QPointF(3, 13), QPointF(13, 3));
}

RowFlagToggles::RowFlagToggles(QWidget *row, int left)
    : lock(new FlagToggle(FlagToggle::Kind::Lock, row)), eye(new FlagToggle(FlagToggle::Kind::Hide, row))
{
    // Both toggles are 16 pixels high, so the lock covers y 9 to 25 and the eye starts at 31, 6
    // pixels below it.
    lock->move(left, lockTop);
    eye->move(left, eyeTop);
    // Above the row's event label, which takes every other press on the row.
    lock->raise();
    eye->raise();
}

void RowFlagToggles::show(ElementFlags flags) const
{
    // The lock mirrors flags.locked and the eye mirrors flags.hidden; neither one writes back to
    // the document.
    lock->setOn(flags.locked);
    eye->setOn(flags.hidden);
}
