#pragma once

#include "document/Selection.h"

class QWidget;

/// Marks the rows of a selection's members other than the primary (whose row keeps its
/// highlight) with a thin bar at their left edge, in the colour of their outlines on the
/// Canvas, so that rows show what a Ctrl+click gathered. Only rows in sight exist, and the
/// layers panel marks each as it fills it: a select-all costs a screenful of rows.
class MemberRowMarks
{
public:
    explicit MemberRowMarks(const Selection &selection) : m_selection(selection) {}

    /// Shows or hides the mark of `row`, which shows `element`.
    void show(QWidget *row, ElementRef element) const;

private:
    const Selection &m_selection;
};
