/*
 * Shows a PlayMenu as a player sees it and follows the pointer over it. redraw draws the whole
 * menu once into m_picture at the current scale. Each pointer move is mapped by toMenu into menu
 * pixels and handed to playTargetAt; pointAt then updates the hovered button's overlay, which is
 * drawn anew through hoveredScene and laid over m_picture, and the tooltip for the target's hover
 * text. Hover textures are read once per file and kept. m_pointer remembers the pointer, so that a
 * new menu or scale looks again at what lies under it.
 */
#include "PlayView.h"

#include "PlayTooltip.h"
#include "TooltipView.h"
#include "io/TextureFile.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
// Room around the menu, so that its edges read against the backdrop.
constexpr int margin = 24;
const QColor backdropTop(0x24, 0x27, 0x2d);
const QColor backdropBottom(0x10, 0x11, 0x14);
} // namespace

PlayView::PlayView(const MenuLook &look, QWidget *parent)
    : QWidget(parent), m_look(look), m_tooltip(new PlayTooltip(this))
{
    setObjectName(QStringLiteral("试玩画面"));
    // Tracking delivers moves with no button held, which hovering needs.
    setMouseTracking(true);
    // paintEvent fills every pixel with the backdrop, so nothing beneath needs clearing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayView::setMenu(PlayMenu menu)
{
    m_menu = std::move(menu);
    redraw();
}

void PlayView::setPixelsPerUnit(int pixels)
{
    // The same scale skips drawing the whole menu again.
    if (pixels == m_pixelsPerUnit)
        return;
    m_pixelsPerUnit = pixels;
    redraw();
}

QRect PlayView::pictureRect() const
{
    const QSize size = m_picture.size();
    // Centred, but never nearer the top-left than the margin: at width 500 a 400-wide picture
    // starts at 50, and at width 420 it starts at 24 instead of 10.
    const QPoint centred((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRect(QPoint(std::max(margin, centred.x()), std::max(margin, centred.y())), size);
}

QPoint PlayView::toMenu(QPoint viewPoint) const
{
    const QPoint inPicture = viewPoint - pictureRect().topLeft();
    // View pixels to Canvas pixels: at 3 pixels a unit, x = 10 becomes 6.67 and then 6. The floor
    // keeps points left of the picture negative, so they miss column 0.
    const double perPixel = 2.0 / m_pixelsPerUnit;
    return {int(std::floor(inPicture.x() * perPixel)), int(std::floor(inPicture.y() * perPixel))};
}

QPoint PlayView::fromMenu(QPoint menuPoint) const
{
    const double perCanvasPixel = m_pixelsPerUnit / 2.0;
    return pictureRect().topLeft()
           + QPoint(int(std::floor(menuPoint.x() * perCanvasPixel)), int(std::floor(menuPoint.y() * perCanvasPixel)));
}

QSize PlayView::sizeHint() const
{
    return m_picture.size() + QSize(2 * margin, 2 * margin);
}

QSize PlayView::minimumSizeHint() const
{
    // The same as the size hint, so a layout never shrinks the view below the whole picture and
    // its margins.
    return sizeHint();
}

void PlayView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient backdrop(0, 0, 0, height());
    backdrop.setColorAt(0, backdropTop);
    backdrop.setColorAt(1, backdropBottom);
    painter.fillRect(rect(), backdrop);
    const QPoint topLeft = pictureRect().topLeft();
    painter.drawPixmap(topLeft, m_picture);
    if (!m_hoverPicture.isNull())
        painter.drawPixmap(topLeft + m_hoverBox.topLeft(), m_hoverPicture);
}

void PlayView::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
    pointAt(*m_pointer);
}

void PlayView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const PlayTarget target = playTargetAt(m_menu, toMenu(event->position().toPoint()));
    // Right and middle presses, and presses on anything but a button, do nothing.
    if (!target.isButton(m_menu))
        return;
    // A copy: whoever acts on the click may replace the menu that holds the bag.
    const AttributeBag bag = playTargetBag(m_menu, target);
    emit buttonClicked(bag);
}

void PlayView::leaveEvent(QEvent *)
{
    // With no pointer left, a later redraw clears the hover instead of looking at a stale point.
    m_pointer.reset();
    leave();
}

void PlayView::pointAt(QPoint viewPoint)
{
    const QPoint at = toMenu(viewPoint);
    const PlayTarget target = playTargetAt(m_menu, at);
    // A button under a text is not hovered, because the text is the topmost target.
    const bool overButton =
        target.isButton(m_menu) && inHoverArea(m_menu.scene.components.at(std::size_t(target.index)).rect, at);
    const int button = overButton ? target.index : -1;
    // The box is drawn again only when the hovered button changes.
    if (button != m_hoveredButton)
        showHoverPicture(button);

    const QString hoverText = bagGet(playTargetBag(m_menu, target), u"hovertext");
    // The same target with the same text only moves the tooltip, without laying it out again.
    const bool sameTooltip =
        m_tooltip->isVisible() && target == m_pointed && m_tooltip->view()->hoverText() == hoverText;
    m_pointed = target;
    if (hoverText.isEmpty())
        m_tooltip->hide();
    else if (sameTooltip)
        m_tooltip->follow(viewPoint);
    else
        m_tooltip->present(hoverText, viewPoint);
}

void PlayView::leave()
{
    m_tooltip->hide();
    m_pointed = {};
    if (m_hoveredButton >= 0)
        showHoverPicture(-1);
}

void PlayView::showHoverPicture(int button)
{
    // The old overlay is cleared and a repaint asked for before any early return, so leaving a
    // button, or one with no readable picture, shows the plain picture.
    m_hoveredButton = button;
    m_hoverPicture = QPixmap();
    update();
    const QImage picture = button < 0 ? QImage() : hoverPicture(button);
    // A button whose hover picture cannot be read keeps its own, as the Canvas does.
    if (picture.isNull())
        return;
    const QRect box = m_menu.scene.components.at(std::size_t(button)).rect;
    const double perCanvasPixel = m_pixelsPerUnit / 2.0;
    // At 3 pixels a unit the box (10, 5, 21×11) becomes (15, 7.5, 31.5×16.5). That aligns outward
    // to (15, 7, 32×17) and is cut to the picture.
    m_hoverBox = QRectF(box.x() * perCanvasPixel, box.y() * perCanvasPixel, box.width() * perCanvasPixel,
                        box.height() * perCanvasPixel)
                     .toAlignedRect()
                     .intersected(QRect(QPoint(), m_picture.size()));
    if (m_hoverBox.isEmpty())
        return;
    // The reduced scene is drawn at full picture size and only the box is copied out, so it lines
    // up pixel for pixel with m_picture.
    const QImage drawn = playPicture(hoveredScene(m_menu.scene, button, picture), m_pixelsPerUnit, m_look);
    m_hoverPicture = QPixmap::fromImage(drawn.copy(m_hoverBox));
}

QImage PlayView::hoverPicture(int button)
{
    const QString &file = m_menu.hoverFiles.at(std::size_t(button));
    if (file.isEmpty())
        return {};
    auto found = m_hoverPictures.constFind(file);
    if (found == m_hoverPictures.constEnd()) {
        const Texture texture = readTexture(file);
        // A file that cannot be read is stored as a null picture, so it is not read again on every
        // hover.
        found = m_hoverPictures.insert(file, isReadable(texture) ? texture.picture : QImage());
    }
    return *found;
}

void PlayView::redraw()
{
    m_picture = QPixmap::fromImage(playPicture(m_menu.scene, m_pixelsPerUnit, m_look));
    // The hover is reset so that pointAt, seeing a change from -1, draws the overlay for the new
    // picture.
    m_hoveredButton = -1;
    m_hoverPicture = QPixmap();
    // The size hint follows the picture's size, so the layout is told it changed.
    updateGeometry();
    update();
    // The element under a pointer that stays may have changed, moved or gone.
    if (m_pointer)
        pointAt(*m_pointer);
    else
        leave();
}
