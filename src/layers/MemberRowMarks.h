#pragma once

#include "model/SelectionModel.h"

#include <QObject>
#include <QPointer>
#include <vector>

class LayersPanel;
class QWidget;

/// Marks the rows of a selection's members other than the primary (whose row keeps its
/// highlight) with a thin bar at their left edge, in the colour of their outlines on the
/// Canvas, so that rows show what a Ctrl+click gathered.
class MemberRowMarks : public QObject
{
    Q_OBJECT

public:
    MemberRowMarks(const LayersPanel &layers, const SelectionModel &selection, QObject *parent = nullptr);

    /// Marks the members as the selection now has them; none with one element selected.
    void refresh();

private:
    const LayersPanel &m_layers;
    const Selection &m_selection;
    // A row deleted with its component takes its mark along.
    std::vector<QPointer<QWidget>> m_marks;
    // What the marks show.
    std::vector<ElementRef> m_markedMembers;
    ElementRef m_markedPrimary;
};
