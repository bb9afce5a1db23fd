#pragma once

#include "ViewScale.h"
#include "document/SelectionModel.h"

#include <QHash>
#include <QWidget>

/// The thin outlines of the selected elements other than the primary (which has its
/// handles), all painted by one widget over every element. Lets the mouse through.
class MemberOutlines : public QWidget
{
    Q_OBJECT

public:
    /// `scale` is the Canvas's own, followed as it changes.
    MemberOutlines(const Composition &composition, const SelectionModel &selection, const ViewScale &scale,
                   QWidget *canvas);

    /// Shows the members as the selection now has them; hidden with none.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect outlineOf(ElementRef member) const;
    /// The member's outline moves with its box.
    void follow(ElementRef element);
    /// Every outline moves with the background's move.
    void shiftAll(QPoint offset);

    const Composition &m_composition;
    const Selection &m_selection;
    const ViewScale &m_scale;
    /// The outlines as last drawn, by member: a group drag step finds each at once.
    QHash<quint64, QRect> m_shown;
    int m_movesAsked = 0;
};
