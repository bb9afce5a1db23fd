#pragma once

#include "Selection.h"

#include <QObject>
#include <functional>

/// The document's selection as the views see it. Every change made by a hand goes
/// through `set`, which announces it once, however many members it holds; the property
/// panel, the handles, the rows, the text mark and the outlines follow `changed`.
class SelectionModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const Selection &value() const { return m_value; }

    /// Makes `selection` the selection and announces it, also when it equals the one
    /// before: a press on what is selected shows it again.
    void set(const Selection &selection);

    /// Keeps the selection on its elements while their indices change under it. The same
    /// elements stay selected, so nothing is announced; whoever renumbers tells the views
    /// that draw by index.
    void renumber(const std::function<void(Selection &)> &follow) { follow(m_value); }

signals:
    void changed();

private:
    Selection m_value;
};
