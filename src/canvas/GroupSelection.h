#pragma once

#include "document/Selection.h"

#include <QObject>
#include <QRect>

class Document;
struct CanvasWidgets;

/// Selecting several elements: Ctrl+click on the Canvas or a row, the selection
/// rectangle and select all. The primary (the last one clicked) is shown as a single
/// selection is; the members keep their places when elements before them come and go.
class GroupSelection : public QObject
{
    Q_OBJECT

public:
    /// The keys go to one of the two focus holders of `widgets`, as the primary takes them.
    GroupSelection(Document &document, const CanvasWidgets &widgets, QObject *parent = nullptr);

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
    /// A press on a layer row: a Ctrl+left press adds or takes out its element (true); any
    /// other press but a right one on a member makes a single selection again.
    bool gatherOnRowPress(ElementRef element, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    /// Makes this the selection, with the keys where its primary takes them.
    void apply(const Selection &selection);

signals:
    /// The members were renumbered, or one left with its element, under the selection's
    /// feet: what shows them by index follows. Any other change is the selection's own.
    void changed();

private:
    void follow(ElementRef removedOrAdded, bool removed);

    Document &m_document;
    const CanvasWidgets &m_widgets;
    Selection m_beforeBand;
};
