#include "Composition.h"

Composition::Composition(QObject *parent) : QObject(parent) {}

int Composition::addComponent(ComponentRecord record)
{
    m_components.push_back(std::move(record));
    const int index = componentCount();
    emit componentAdded(index);
    return index;
}

void Composition::setComponentRect(int index, const QRect &rect)
{
    QRect &current = m_components.at(index - 1).rect;
    if (current == rect)
        return;
    current = rect;
    emit componentRectChanged(index);
}

int Composition::addText(TextRecord record)
{
    m_texts.push_back(std::move(record));
    const int id = textCount();
    emit textAdded(id);
    return id;
}

void Composition::setTextRect(int id, const QRect &rect)
{
    QRect &current = m_texts.at(id - 1).rect;
    if (current == rect)
        return;
    current = rect;
    emit textRectChanged(id);
}

void Composition::setBackgroundRect(const QRect &rect)
{
    if (m_backgroundRect == rect)
        return;
    m_backgroundRect = rect;
    emit backgroundRectChanged();
}
