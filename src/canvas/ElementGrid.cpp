/*
 * Indexes boxes by a hash of 64-pixel square cells, keyed by packed column and row, and lists a
 * key in every cell its box covers. A box spanning more than 1024 cells is kept in one separate
 * list that every query returns. remove works out the cells, and the oversized choice, again from
 * the box it is given, so it needs the box that insert was given. Queries return candidates;
 * callers still test the real overlap.
 */
#include "ElementGrid.h"

#include <algorithm>

namespace {
constexpr int cellSize = 64;
// A box larger than this many cells (a stretched texture over the whole menu) is kept aside.
constexpr qint64 mostCellsFiled = 1024;

// Example: 63 gives cell 0, -1 and -64 give -1, and -65 gives -2.
int cellOf(int pixel)
{
    // Rounded down on both sides of zero: boxes may lie left of or above the Canvas.
    return pixel >= 0 ? pixel / cellSize : -((-pixel + cellSize - 1) / cellSize);
}

quint64 cellKey(int column, int row)
{
    // Casting the column through quint32 stops a negative column from sign-extending into the row
    // bits: column -1 with row 2 packs to 0xFFFFFFFF00000002.
    return (quint64(quint32(column)) << 32) | quint32(row);
}
} // namespace

qint64 ElementGrid::cellsIn(const QRect &area) const
{
    if (area.isEmpty())
        return 0;
    // QRect's right() is left + width - 1, so a box at 0 with width 64 spans one column and one
    // with width 65 spans two. The first factor is qint64, so the product does not overflow int.
    return qint64(cellOf(area.right()) - cellOf(area.left()) + 1) * (cellOf(area.bottom()) - cellOf(area.top()) + 1);
}

template<typename Visit>
void ElementGrid::forCells(const QRect &box, Visit visit) const
{
    for (int column = cellOf(box.left()); column <= cellOf(box.right()); ++column) {
        for (int row = cellOf(box.top()); row <= cellOf(box.bottom()); ++row)
            visit(cellKey(column, row));
    }
}

void ElementGrid::insert(quint64 key, const QRect &box)
{
    if (box.isEmpty())
        return;
    if (cellsIn(box) > mostCellsFiled) {
        m_oversized.push_back(key);
        return;
    }
    // operator[] creates a cell's list the first time a key lands in it.
    forCells(box, [&](quint64 cell) { m_cells[cell].push_back(key); });
}

void ElementGrid::remove(quint64 key, const QRect &box)
{
    if (box.isEmpty())
        return;
    // Swapping the found key with the last one and popping removes it in constant time but does
    // not keep the order. Only the first occurrence goes.
    const auto drop = [key](std::vector<quint64> &keys) {
        const auto found = std::find(keys.begin(), keys.end(), key);
        if (found != keys.end()) {
            *found = keys.back();
            keys.pop_back();
        }
    };
    if (cellsIn(box) > mostCellsFiled) {
        drop(m_oversized);
        return;
    }
    forCells(box, [&](quint64 cell) {
        const auto found = m_cells.find(cell);
        if (found == m_cells.end())
            return;
        drop(*found);
        // Emptied cells are erased, so the hash holds only cells that list a key.
        if (found->empty())
            m_cells.erase(found);
    });
}

void ElementGrid::clear()
{
    m_cells.clear();
    m_oversized.clear();
}

std::vector<quint64> ElementGrid::at(QPoint point) const
{
    // Because the point's single cell is looked up, a key comes once, unless it was also filed
    // oversized.
    std::vector<quint64> keys = m_oversized;
    const auto found = m_cells.constFind(cellKey(cellOf(point.x()), cellOf(point.y())));
    if (found != m_cells.constEnd())
        keys.insert(keys.end(), found->begin(), found->end());
    return keys;
}

void ElementGrid::collect(const QRect &area, std::vector<quint64> &keys) const
{
    // The oversized keys are added even for an empty area, and a key filed in several cells of the
    // area comes once per cell.
    keys.insert(keys.end(), m_oversized.begin(), m_oversized.end());
    if (area.isEmpty())
        return;
    forCells(area, [&](quint64 cell) {
        const auto found = m_cells.constFind(cell);
        if (found != m_cells.constEnd())
            keys.insert(keys.end(), found->begin(), found->end());
    });
}

qint64 ElementGrid::countIn(const QRect &area) const
{
    // Counts exactly what collect would append, duplicates included.
    qint64 count = qint64(m_oversized.size());
    if (area.isEmpty())
        return count;
    forCells(area, [&](quint64 cell) {
        const auto found = m_cells.constFind(cell);
        if (found != m_cells.constEnd())
            count += qint64(found->size());
    });
    return count;
}
