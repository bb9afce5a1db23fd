#pragma once

#include <QHash>
#include <QRect>
#include <QtGlobal>
#include <vector>

/// Which boxes lie at a point or meet a rectangle, without looking at every box: each
/// key is filed in the square cells its box covers. Boxes in document pixels.
class ElementGrid
{
public:
    /// Files `key` under `box`; an empty box is filed nowhere.
    void insert(quint64 key, const QRect &box);
    /// Takes `key` out from under `box`, the box it was filed under.
    void remove(quint64 key, const QRect &box);
    void clear();

    /// Every key whose box may contain `point`, each once.
    std::vector<quint64> at(QPoint point) const;
    /// Every key whose box may meet `area`; a key may come more than once.
    void collect(const QRect &area, std::vector<quint64> &keys) const;
    /// How many keys `collect` would give for `area`, without gathering them.
    qint64 countIn(const QRect &area) const;
    /// How many cells `area` spans, to tell a small query from one that meets nearly all.
    qint64 cellsIn(const QRect &area) const;

private:
    template<typename Visit>
    void forCells(const QRect &box, Visit visit) const;

    QHash<quint64, std::vector<quint64>> m_cells;
    /// Boxes spanning too many cells to file, looked at by every query.
    std::vector<quint64> m_oversized;
};
