#include "PlayTooltip.h"

#include "PreviewPage.h"
#include "PreviewPlace.h"
#include "TooltipView.h"

#include <QGraphicsOpacityEffect>

namespace {
// As the Canvas's preview window: slightly transparent, its view two pixels up and left.
constexpr double opacity = 225.0 / 255.0;
const QPoint viewOffset(-2, -2);
} // namespace

PlayTooltip::PlayTooltip(QWidget *view) : QWidget(view), m_view(new TooltipView(this))
{
    setObjectName(QStringLiteral("试玩悬浮文字"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(opacity);
    setGraphicsEffect(effect);
    hide();
}

void PlayTooltip::present(const QString &hoverText, QPoint pointer)
{
    const PreviewSize size = previewSize(hoverText);
    m_view->setHoverText(hoverText);
    m_view->setGeometry(QRect(viewOffset, size.box));
    resize(size.window);
    follow(pointer);
    show();
    raise();
}

void PlayTooltip::follow(QPoint pointer)
{
    // Kept on the part of the view that is scrolled into sight.
    const QRect shown = parentWidget()->visibleRegion().boundingRect();
    move(previewPlace(pointer, size(), shown.isEmpty() ? parentWidget()->rect() : shown));
}
