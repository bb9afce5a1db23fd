#pragma once

#include "AttributeBag.h"

#include <QObject>
#include <QRect>
#include <vector>

/// An image or button component: its configuration and its box on the Canvas (pixels).
struct ComponentRecord
{
    AttributeBag bag;
    QRect rect;
};

/// A text component: its configuration, the caption shown and its box on the Canvas.
struct TextRecord
{
    AttributeBag bag;
    QString caption;
    QRect rect;
};

/// The document: every component and text with its bag and Canvas box, and the GUI
/// background's box. Indices are 1-based and dense, as the widgets that show them carry.
/// The mutators are the only way to change it; each one announces what changed.
class Composition : public QObject
{
    Q_OBJECT

public:
    explicit Composition(QObject *parent = nullptr);

    int componentCount() const { return int(m_components.size()); }
    const ComponentRecord &component(int index) const { return m_components.at(index - 1); }
    int addComponent(ComponentRecord record);
    void setComponentRect(int index, const QRect &rect);

    int textCount() const { return int(m_texts.size()); }
    const TextRecord &text(int id) const { return m_texts.at(id - 1); }
    int addText(TextRecord record);
    void setTextRect(int id, const QRect &rect);

    /// The background picture's box; before the first drop it keeps the size of the
    /// empty picture box (233 × 91), which the canvas layout already reserves room for.
    QRect backgroundRect() const { return m_backgroundRect; }
    void setBackgroundRect(const QRect &rect);

signals:
    void componentAdded(int index);
    void componentRectChanged(int index);
    void textAdded(int id);
    void textRectChanged(int id);
    void backgroundRectChanged();

private:
    std::vector<ComponentRecord> m_components;
    std::vector<TextRecord> m_texts;
    QRect m_backgroundRect{8, 8, 233, 91};
};
