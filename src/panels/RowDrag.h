#pragma once

#include <QPoint>
#include <QPointer>

class Composition;
class EditHistory;
class LayerRow;

/// Dragging a component's row within its tab: the row follows the pointer, and the
/// release moves the component to the row's new place among its kind (one edit).
class RowDrag
{
public:
    RowDrag(Composition &composition, EditHistory &history) : m_composition(composition), m_history(history) {}

    /// A left press on `row`, whose tab holds `rowCount` rows.
    void press(LayerRow *row, QPoint globalPos, int rowCount);
    void follow(QPoint globalPos);
    /// True when a row was dragged (and raised over its neighbours).
    bool release();

private:
    Composition &m_composition;
    EditHistory &m_history;
    QPointer<LayerRow> m_row;
    int m_pressY = 0;
    int m_rowCount = 0;
    bool m_dragging = false;
};
