#include "ElementLayer.h"

#include "CanvasText.h"
#include "MenuPicture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {
// The handles' rim colour, dashed so that it reads on light and dark textures alike.
const QColor markColour(40, 70, 130);
// Beyond this many pixels a picture is drawn scaled on the fly instead of cached.
constexpr qint64 largestCachedArea = 4096LL * 4096LL;
// A repaint spanning more grid cells than this looks at every element in order instead.
constexpr qint64 mostCellsLookedUp = 256;
// Beyond this many places asked to repaint before the next repaint, the whole layer is.
constexpr int mostAreasAsked = 64;
// Beyond this many boxes moved between two looks at the grid, it is filed anew at the next.
constexpr int mostBoxesMoved = 64;

QTransform boxTransform(const QRect &box, int magnification)
{
    QTransform transform = QTransform::fromTranslate(box.x(), box.y());
    if (magnification != 1)
        transform.scale(magnification, magnification);
    return transform;
}
} // namespace

ElementLayer::ElementLayer(const Composition &composition, QWidget *canvas, QWidget *background)
    : QWidget(canvas), m_composition(composition), m_background(background)
{
    setObjectName(QStringLiteral("元素层"));
    setMouseTracking(true);
    setGeometry(canvas->rect());
    canvas->installEventFilter(this);
    // Right above the background; handles, outlines and guides raise themselves over it.
    stackUnder(background);
    background->stackUnder(this);
    connect(&composition, &Composition::componentAdded, this, &ElementLayer::addComponent);
    connect(&composition, &Composition::componentRemoved, this, &ElementLayer::removeComponent);
    connect(&composition, &Composition::componentMoved, this, &ElementLayer::moveComponent);
    connect(&composition, &Composition::componentRectChanged, this, &ElementLayer::showComponentRect);
    connect(&composition, &Composition::componentBagChanged, this, &ElementLayer::showComponentBag);
    connect(&composition, &Composition::componentPictureChanged, this, [this](int index) {
        setPicture(m_components[index - 1], m_composition.component(index).picture);
        repaintElement(ElementRef::component(index));
    });
    connect(&composition, &Composition::elementFlagsChanged, this, &ElementLayer::repaintElement);
    connect(&composition, &Composition::textAdded, this, &ElementLayer::addText);
    connect(&composition, &Composition::textRemoved, this, &ElementLayer::removeText);
    connect(&composition, &Composition::textRectChanged, this, &ElementLayer::showTextRect);
    connect(&composition, &Composition::placesShifted, this, &ElementLayer::shiftAll);
    connect(&composition, &Composition::textCaptionChanged, this,
            [this](int id) { repaintElement(ElementRef::text(id)); });
    for (int index = 1; index <= composition.componentCount(); ++index)
        addComponent(index);
    for (int id = 1; id <= composition.textCount(); ++id)
        addText(id);
}

bool ElementLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ElementLayer::setScale(ViewScale scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    update();
}

void ElementLayer::addComponent(int index)
{
    const ComponentRecord &record = m_composition.component(index);
    ShownComponent shown;
    shown.identity = record.identity;
    shown.rect = filedRect(record.rect);
    setPicture(shown, record.picture);
    file(gridKey(ElementRef::Kind::Component, record.identity), shown.rect);
    m_components.insert(m_components.begin() + (index - 1), std::move(shown));
    showComponentBag(index);
    repaintElement(ElementRef::component(index));
}

void ElementLayer::removeComponent(int index)
{
    const ShownComponent &removed = m_components[index - 1];
    unfile(gridKey(ElementRef::Kind::Component, removed.identity), removed.rect);
    repaintArea(screenRect(removed.rect));
    m_components.erase(m_components.begin() + (index - 1));
    // A later component may be showing its second texture for the moment.
    for (int later = index; later <= int(m_components.size()); ++later) {
        ShownComponent &shown = m_components[later - 1];
        const QImage &own = m_composition.component(later).picture;
        if (shown.picture.cacheKey() != own.cacheKey()) {
            setPicture(shown, own);
            repaintArea(screenRect(shown.rect));
        }
    }
}

void ElementLayer::moveComponent(int from, int to)
{
    ShownComponent moved = std::move(m_components[from - 1]);
    m_components.erase(m_components.begin() + (from - 1));
    m_components.insert(m_components.begin() + (to - 1), std::move(moved));
    // Only where it lies does the new order show.
    repaintElement(ElementRef::component(to));
}

void ElementLayer::showComponentRect(int index)
{
    ShownComponent &shown = m_components[index - 1];
    moveShownBox(gridKey(ElementRef::Kind::Component, shown.identity), shown.rect,
                 m_composition.component(index).rect);
}

void ElementLayer::moveShownBox(quint64 key, QRect &shown, const QRect &documentRect)
{
    const QRect rect = filedRect(documentRect);
    if (rect == shown)
        return;
    // Past many moves before the next look, filing each costs more than filing all anew.
    if (++m_boxesMoved > mostBoxesMoved)
        m_gridStale = true;
    unfile(key, shown);
    file(key, rect);
    // Only where it was and where it goes: the rest of the Canvas stays as painted.
    repaintArea(screenRect(shown));
    shown = rect;
    repaintArea(screenRect(rect));
}

void ElementLayer::showComponentBag(int index)
{
    // A button shows its name over its picture; an image keeps its name for later, unshown.
    QString caption = componentCaption(m_composition.component(index).bag);
    ShownComponent &shown = m_components[index - 1];
    if (caption == shown.caption)
        return;
    shown.caption = std::move(caption);
    repaintElement(ElementRef::component(index));
}

void ElementLayer::setPicture(ShownComponent &shown, const QImage &picture)
{
    // Components are often given the picture they already show.
    if (picture.cacheKey() == shown.picture.cacheKey() && !picture.isNull())
        return;
    shown.picture = picture;
}

void ElementLayer::showPicture(int componentIndex, const QImage &picture)
{
    if (componentIndex < 1 || componentIndex > int(m_components.size()))
        return;
    setPicture(m_components[componentIndex - 1], picture);
    repaintElement(ElementRef::component(componentIndex));
}

void ElementLayer::addText(int id)
{
    const TextRecord &record = m_composition.text(id);
    const QRect filed = filedRect(record.rect);
    m_texts.insert(m_texts.begin() + (id - 1), ShownText{record.identity, filed});
    file(gridKey(ElementRef::Kind::Text, record.identity), filed);
    repaintElement(ElementRef::text(id));
}

void ElementLayer::removeText(int id)
{
    const ShownText &removed = m_texts[id - 1];
    unfile(gridKey(ElementRef::Kind::Text, removed.identity), removed.rect);
    repaintArea(screenRect(removed.rect));
    m_texts.erase(m_texts.begin() + (id - 1));
}

void ElementLayer::showTextRect(int id)
{
    ShownText &shown = m_texts[id - 1];
    moveShownBox(gridKey(ElementRef::Kind::Text, shown.identity), shown.rect, m_composition.text(id).rect);
}

void ElementLayer::file(quint64 key, const QRect &box)
{
    if (!m_gridStale)
        m_grid.insert(key, box);
}

void ElementLayer::unfile(quint64 key, const QRect &box)
{
    if (!m_gridStale)
        m_grid.remove(key, box);
}

const ElementGrid &ElementLayer::grid() const
{
    m_boxesMoved = 0;
    if (!m_gridStale)
        return m_grid;
    m_gridStale = false;
    m_grid.clear();
    for (const ShownComponent &shown : m_components)
        m_grid.insert(gridKey(ElementRef::Kind::Component, shown.identity), shown.rect);
    for (const ShownText &shown : m_texts)
        m_grid.insert(gridKey(ElementRef::Kind::Text, shown.identity), shown.rect);
    return m_grid;
}

void ElementLayer::shiftAll(QPoint offset)
{
    m_shift += offset;
    if (!m_components.empty() || !m_texts.empty())
        update();
}

void ElementLayer::repaintElement(ElementRef element)
{
    repaintArea(shownRect(element));
}

void ElementLayer::repaintArea(const QRect &area)
{
    if (area.isEmpty() || m_wholeRepaintAsked)
        return;
    // A change of thousands of elements at once (a group drag, an undo of it) asks for one
    // repaint of all: a region of thousands of pieces costs more than the painting.
    if (++m_areasAsked > mostAreasAsked) {
        m_wholeRepaintAsked = true;
        update();
        return;
    }
    update(area);
}

void ElementLayer::markText(int textId)
{
    const quint64 identity =
        textId >= 1 && textId <= int(m_texts.size()) ? m_texts[textId - 1].identity : 0;
    if (identity == m_markedText)
        return;
    const int before = markedText();
    m_markedText = identity;
    if (before)
        repaintElement(ElementRef::text(before));
    if (textId)
        repaintElement(ElementRef::text(textId));
}

int ElementLayer::markedText() const
{
    if (!m_markedText)
        return 0;
    const int id = m_composition.textIdOf(m_markedText);
    return id >= 1 && id <= int(m_texts.size()) && m_texts[id - 1].identity == m_markedText ? id : 0;
}

bool ElementLayer::holds(ElementRef element) const
{
    if (element.kind == ElementRef::Kind::Component)
        return element.index >= 1 && element.index <= int(m_components.size());
    if (element.kind == ElementRef::Kind::Text)
        return element.index >= 1 && element.index <= int(m_texts.size());
    return false;
}

QRect ElementLayer::shownRect(ElementRef element) const
{
    if (!holds(element))
        return {};
    if (element.kind == ElementRef::Kind::Component)
        return screenRect(m_components[element.index - 1].rect);
    return screenRect(m_texts[element.index - 1].rect);
}

QImage ElementLayer::shownPicture(int componentIndex) const
{
    if (componentIndex < 1 || componentIndex > int(m_components.size()))
        return {};
    return m_components[componentIndex - 1].picture;
}

QString ElementLayer::caption(int componentIndex) const
{
    if (componentIndex < 1 || componentIndex > int(m_components.size()))
        return {};
    return m_components[componentIndex - 1].caption;
}

int ElementLayer::shownPlace(ElementRef::Kind kind, quint64 identity) const
{
    const auto place = [identity](const auto &shown) {
        const auto found = std::find_if(shown.begin(), shown.end(),
                                        [identity](const auto &element) { return element.identity == identity; });
        return found == shown.end() ? 0 : int(found - shown.begin()) + 1;
    };
    return kind == ElementRef::Kind::Text ? place(m_texts) : place(m_components);
}

void ElementLayer::elementsIn(const QRect &exposed, std::vector<int> &components, std::vector<int> &texts) const
{
    const QRect area = filedRect({m_scale.toDocument(exposed.topLeft()), m_scale.toDocument(exposed.bottomRight())});
    const auto meets = [&](const QRect &rect) { return screenRect(rect).intersects(exposed); };
    // Elements stacked on the same places fill the cells of a small area too: beyond as
    // many keys as there are elements, going through them in order costs less.
    if (m_grid.cellsIn(area) > mostCellsLookedUp
        || grid().countIn(area) > qint64(m_components.size() + m_texts.size())) {
        for (int index = 1; index <= int(m_components.size()); ++index) {
            if (meets(m_components[index - 1].rect))
                components.push_back(index);
        }
        for (int id = 1; id <= int(m_texts.size()); ++id) {
            if (meets(m_texts[id - 1].rect))
                texts.push_back(id);
        }
        return;
    }
    std::vector<quint64> keys;
    grid().collect(area, keys);
    for (quint64 key : keys) {
        if (key & textKeyBit) {
            const int id = m_composition.textIdOf(key & ~textKeyBit);
            if (id >= 1 && id <= int(m_texts.size()) && meets(m_texts[id - 1].rect))
                texts.push_back(id);
        } else {
            const int index = m_composition.componentIndexOf(key);
            if (index >= 1 && index <= int(m_components.size()) && meets(m_components[index - 1].rect))
                components.push_back(index);
        }
    }
    for (std::vector<int> *found : {&components, &texts}) {
        std::sort(found->begin(), found->end());
        found->erase(std::unique(found->begin(), found->end()), found->end());
    }
}

void ElementLayer::paintEvent(QPaintEvent *event)
{
    m_areasAsked = 0;
    m_wholeRepaintAsked = false;
    std::vector<int> components;
    std::vector<int> texts;
    elementsIn(event->rect(), components, texts);
    QPainter painter(this);
    // Each element as its own box painted itself: cut to the box, the box's corner the origin.
    for (const SeenComponent &seen : seenComponents(components))
        paintComponent(painter, m_components[seen.index - 1], seen.scaled);
    painter.setFont(canvasTextFont());
    painter.setPen(palette().color(QPalette::WindowText));
    for (int id : texts) {
        if (!m_composition.text(id).flags.hidden)
            paintText(painter, id);
    }
}

std::vector<ElementLayer::SeenComponent> ElementLayer::seenComponents(const std::vector<int> &components)
{
    // From the top down: a box already filled by one above hides every component on it.
    QSet<QRect> filled;
    std::vector<SeenComponent> seen;
    seen.reserve(components.size());
    for (auto place = components.rbegin(); place != components.rend(); ++place) {
        const ShownComponent &shown = m_components[*place - 1];
        if (m_composition.component(*place).flags.hidden || filled.contains(shown.rect))
            continue;
        const QPixmap scaled = scaledPicture(shown);
        // A pixmap made from a picture without a see-through pixel comes out opaque.
        if (!scaled.isNull() && !scaled.hasAlphaChannel())
            filled.insert(shown.rect);
        seen.push_back({*place, scaled});
    }
    std::reverse(seen.begin(), seen.end());
    return seen;
}

bool ElementLayer::shrinks(const ShownComponent &shown)
{
    return shown.rect.width() < shown.picture.width() || shown.rect.height() < shown.picture.height();
}

QPixmap ElementLayer::scaledPicture(const ShownComponent &shown)
{
    const QSize size = shown.rect.size();
    if (shown.picture.isNull() || size.isEmpty() || qint64(size.width()) * size.height() > largestCachedArea)
        return {};
    const std::pair<qint64, quint64> key(shown.picture.cacheKey(),
                                         quint64(size.width()) << 32 | quint32(size.height()));
    if (const QPixmap *cached = m_scaledPictures.object(key))
        return *cached;
    // Smooth when shrinking; sharp pixels when enlarging, as the game draws them.
    const QPixmap scaled = QPixmap::fromImage(shown.picture.scaled(
        size, Qt::IgnoreAspectRatio, shrinks(shown) ? Qt::SmoothTransformation : Qt::FastTransformation));
    m_scaledPictures.insert(key, new QPixmap(scaled), qMax<qint64>(1, qint64(size.width()) * size.height() / 256));
    return scaled;
}

void ElementLayer::paintComponent(QPainter &painter, const ShownComponent &shown, const QPixmap &scaled)
{
    const QRect box = screenRect(shown.rect);
    const int magnification = m_scale.factor();
    const QRect target(QPoint(), shown.rect.size());
    if (!shown.picture.isNull() && !target.isEmpty()) {
        painter.setTransform(boxTransform(box, magnification));
        if (scaled.isNull()) {
            // Too large to keep scaled: drawn scaled on the fly.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, shrinks(shown));
            painter.drawImage(target, shown.picture);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        } else {
            painter.drawPixmap(0, 0, scaled);
        }
    }
    if (shown.caption.isEmpty())
        return;
    painter.resetTransform();
    painter.setClipRect(box);
    painter.setFont(font());
    painter.setTransform(boxTransform(box, magnification));
    drawButtonCaption(painter, target, shown.caption, palette(), isEnabled(), magnification != 1);
    painter.setClipping(false);
}

void ElementLayer::paintText(QPainter &painter, int id)
{
    const QRect box = screenRect(m_texts[id - 1].rect);
    painter.resetTransform();
    painter.setClipRect(box);
    painter.setTransform(boxTransform(box, m_scale.factor()));
    drawTextCaption(painter, m_composition.text(id).caption);
    painter.setClipping(false);
    if (m_texts[id - 1].identity != m_markedText)
        return;
    // The outline keeps one screen pixel at every scale.
    const QPen pen = painter.pen();
    painter.setTransform(QTransform::fromTranslate(box.x(), box.y()));
    painter.setPen(QPen(markColour, 1, Qt::DashLine));
    painter.drawRect(QRect(0, 0, box.width() - 1, box.height() - 1));
    painter.setPen(pen);
}
