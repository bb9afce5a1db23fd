#pragma once

#include "ElementGrid.h"
#include "ViewScale.h"
#include "document/Composition.h"

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class QMouseEvent;

/// Every component and text of the Canvas in one widget over the background: it paints
/// them (components bottom to top, then the texts, hidden ones left out, a button with
/// its name, the selected text outlined) and takes the pointer for them. Where no element
/// takes a press, the background or the Canvas below gets it, as if the layer were not
/// there. A press belongs to what it hit until its release.
class ElementLayer : public QWidget
{
    Q_OBJECT

public:
    ElementLayer(const Composition &composition, QWidget *canvas, QWidget *background);

    void setScale(ViewScale scale);
    /// Outlines the text, or none with 0.
    void markText(int textId);
    int markedText() const;
    /// Shows another picture for a component for a while (a button's second texture).
    void showPicture(int componentIndex, const QImage &picture);

    /// Whether the layer has this component or text.
    bool holds(ElementRef element) const;
    /// The element's box in Canvas widget pixels, or an empty one for an element not held.
    QRect shownRect(ElementRef element) const;
    /// The picture a component shows now.
    QImage shownPicture(int componentIndex) const;
    /// The name written over a component: a button's name, nothing for an image.
    QString caption(int componentIndex) const;
    /// Where the layer stacks the record with this identity (1-based), 0 if it holds none.
    int shownPlace(ElementRef::Kind kind, quint64 identity) const;
    /// The element that takes the pointer at a Canvas widget position: the topmost shown
    /// and unlocked one, texts over components; Nothing where none does.
    ElementRef elementAt(QPoint position) const;
    /// The widget a press at a position goes to: this layer for an element, else the
    /// background or the Canvas below.
    QWidget *pressTargetAt(QPoint position) const;
    /// The next press goes to `element` wherever it lands, even under other elements, and
    /// holds the pointer for it until the release: for driving one element from code.
    void sendNextPressTo(ElementRef element);

signals:
    /// Press, move and release on an element, the event's position relative to its box.
    void pressed(ElementRef element, QMouseEvent *event);
    void moved(ElementRef element, QMouseEvent *event);
    void released(ElementRef element, QMouseEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct ShownComponent
    {
        quint64 identity = 0;
        /// The box filed in the grid: in document pixels less `m_shift`.
        QRect rect;
        QString caption;
        QImage picture;
    };
    struct ShownText
    {
        quint64 identity = 0;
        QRect rect;
    };
    /// Where a press went: an element, the background or the Canvas.
    struct Target
    {
        enum class Kind { Canvas, Background, Element } kind = Kind::Canvas;
        ElementRef::Kind elementKind = ElementRef::Kind::Nothing;
        quint64 identity = 0;
    };

    /// Texts and components share the grid, told apart by the key's top bit.
    static constexpr quint64 textKeyBit = quint64(1) << 63;
    static quint64 gridKey(ElementRef::Kind kind, quint64 identity)
    {
        return kind == ElementRef::Kind::Text ? identity | textKeyBit : identity;
    }
    bool takesPointer(ElementRef element) const;

    void addComponent(int index);
    void removeComponent(int index);
    void moveComponent(int from, int to);
    void showComponentRect(int index);
    /// Moves an element's box in the grid and repaints where it was and where it goes.
    void moveShownBox(quint64 key, QRect &shown, const QRect &rect);
    void showComponentBag(int index);
    void setPicture(ShownComponent &shown, const QImage &picture);
    void addText(int id);
    void removeText(int id);
    void showTextRect(int id);
    /// Files a box in the grid, or takes it out; nothing while the grid is stale.
    void file(quint64 key, const QRect &box);
    void unfile(quint64 key, const QRect &box);
    /// The grid with every box where it is now.
    const ElementGrid &grid() const;
    /// Every element moved together with the background: the filed boxes stay, the picture moves.
    void shiftAll(QPoint offset);
    void repaintElement(ElementRef element);
    void repaintArea(const QRect &area);

    QRect screenRect(const QRect &filed) const { return m_scale.toScreen(filed.translated(m_shift)); }
    QRect filedRect(const QRect &documentRect) const { return documentRect.translated(-m_shift); }
    /// The components and texts to paint for `exposed`, bottom to top.
    void elementsIn(const QRect &exposed, std::vector<int> &components, std::vector<int> &texts) const;
    /// A component to paint with its picture at its box's size (null: drawn scaled).
    struct SeenComponent
    {
        int index;
        QPixmap scaled;
    };
    /// Of `components` (bottom to top), those to paint, in the same order: the hidden ones
    /// and those under an opaque one with the same box paint nothing that stays in sight.
    std::vector<SeenComponent> seenComponents(const std::vector<int> &components);
    static bool shrinks(const ShownComponent &shown);
    /// The picture at the box's unmagnified size, kept for the next paint and shared by
    /// every box of that size showing it; null for a box too large to keep a copy of, or
    /// with nothing to show.
    QPixmap scaledPicture(const ShownComponent &shown);
    void paintComponent(QPainter &painter, const ShownComponent &shown, const QPixmap &scaled);
    void paintText(QPainter &painter, int id);

    Target targetAt(QPoint position) const;
    Target targetOf(ElementRef element) const;
    /// The element a target names now, Nothing once it is gone.
    ElementRef elementOf(const Target &target) const;
    void deliver(const Target &target, QMouseEvent *event);

    const Composition &m_composition;
    QPointer<QWidget> m_background;
    ViewScale m_scale;
    std::vector<ShownComponent> m_components;
    std::vector<ShownText> m_texts;
    /// Filed anew at the next look once it is stale.
    mutable ElementGrid m_grid;
    mutable bool m_gridStale = false;
    mutable int m_boxesMoved = 0;
    /// Pictures at the unmagnified sizes of the boxes they are drawn in, by the picture's
    /// cache key and the size; in KiB. Shared by every box of a size that shows one: a set
    /// of thousands of components shows a few textures many times.
    QCache<std::pair<qint64, quint64>, QPixmap> m_scaledPictures{64 * 1024};
    /// How far all elements moved together since they were filed, in document pixels.
    QPoint m_shift;
    quint64 m_markedText = 0;
    Target m_grabbed;
    bool m_grabbing = false;
    std::optional<Target> m_nextPress;
    int m_areasAsked = 0;
    bool m_wholeRepaintAsked = false;
};
