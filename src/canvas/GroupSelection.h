#pragma once

#include "model/Selection.h"

#include <QObject>
#include <QRect>

class Editor;

/// Selecting several elements: Ctrl+click on the Canvas or a row, the selection
/// rectangle and select all. The primary (the last one clicked) is shown as a single
/// selection is; the members keep their places when elements before them come and go.
class GroupSelection : public QObject
{
    Q_OBJECT

public:
    explicit GroupSelection(Editor &editor);

    /// Several elements are selected.
    bool active() const;
    bool isMember(ElementRef element) const;

    /// Adds the element as the new primary, or takes it out when it is selected.
    void toggle(ElementRef element);
    /// Every component and text the Canvas may pick.
    void selectAll();
    /// A selection rectangle may begin: the selection as it is now is what Ctrl adds to,
    /// whatever the press itself selects.
    void beginBand();
    /// The elements whose boxes meet `band`; `adding` keeps those selected at its start.
    /// False when the band meets nothing and adds nothing: the release is then a plain
    /// one and does what it always did.
    bool selectInBand(const QRect &band, bool adding);
    /// Back to the primary alone, as a plain click leaves it.
    void collapse();
    /// Makes this the selection, with the keys where its primary takes them.
    void apply(const Selection &selection);

signals:
    /// The members were renumbered, or one left with its element, under the selection's
    /// feet: what shows them by index follows. Any other change is the selection's own.
    void changed();

private:
    void follow(ElementRef removedOrAdded, bool removed);

    Editor &m_editor;
    Selection m_beforeBand;
};
