/*
 * Lets a layer row be dragged up and down and turns where it is dropped into a new layer position.
 * press() records the row, where the press happened and how many rows there are. follow() starts
 * moving the row only after the drag distance, keeping it within the rows. release() puts the row
 * back at its resting place. If the rounded drop position differs, it moves the component in one
 * recorded history edit. release() clears the row, so a second release or a follow without a press
 * does nothing.
 */
#include "RowDrag.h"

#include "LayerRow.h"
#include "RowPictures.h"
#include "document/EditHistory.h"
#include "document/LayerOrder.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace {
const QString rowDragLabel = QStringLiteral("调整图层顺序");
} // namespace

void RowDrag::press(LayerRow *row, QPoint globalPos, int rowCount)
{
    m_row = row;
    m_pressY = globalPos.y();
    m_rowCount = rowCount;
    m_dragging = false;
}

void RowDrag::follow(QPoint globalPos)
{
    if (!m_row)
        return;
    const int moved = globalPos.y() - m_pressY;
    if (!m_dragging && std::abs(moved) < QApplication::startDragDistance())
        return;
    m_dragging = true;
    // Tab positions start at 1, so position p rests at (p - 1) × pitch. With 5 rows the row's top
    // is kept between 0 and 4 × pitch.
    const int restTop = (m_row->tabPosition() - 1) * layerRowPitch;
    m_row->raise();
    m_row->move(0, std::clamp(restTop + moved, 0, (m_rowCount - 1) * layerRowPitch));
}

bool RowDrag::release()
{
    LayerRow *row = m_row;
    m_row = nullptr;
    if (!row || !m_dragging)
        return false;
    m_dragging = false;
    // The row's top is rounded to the nearest whole pitch; a top at 2.6 pitches rounds to 3,
    // giving position 4.
    const int position = int(std::lround(double(row->y()) / layerRowPitch)) + 1;
    // Back to its place; the rows follow the document if the component moves.
    row->setTabPosition(row->tabPosition());
    if (position == row->tabPosition())
        return true;
    const int index = row->componentIndex();
    // true means a drag took place, even when the drop left the order as it was or the component
    // is gone.
    if (!m_composition.hasComponent(index))
        return true;
    RecordedEdit edit(m_history, rowDragLabel);
    moveToRow(m_composition, m_composition.component(index).identity, position);
    return true;
}
