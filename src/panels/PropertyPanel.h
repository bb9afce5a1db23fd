#pragma once

#include "document/Composition.h"
#include "document/RunServices.h"

#include <QObject>
#include <QString>

class CanvasView;
class Document;
class QLineEdit;
class ResizeHandles;
struct ComponentEdits;
struct PanelWidgets;

/// What the property panel shows and edits.
struct PropertyPanelParts
{
    Document &document;
    /// The panel's boxes, kind buttons and the GUI boxes; Enter hands the focus to its holder.
    const PanelWidgets &widgets;
    /// A position of "-1" is centred on its Canvas.
    const CanvasView &view;
    /// Follow a component whose place or size a box changed.
    ResizeHandles &handles;
    const RunPlaces &places;
    LogFunction log;
    LayoutFunction layoutCanvas;
};

/// The component settings of the right column and the GUI number boxes: shows what the
/// selection holds whenever it changes, and applies every box when it loses the keyboard
/// focus. Enter in any box hands the focus to the focus holder, which applies the box the
/// same way. A number box refuses a text that is no number or lies beyond the Canvas, and
/// shows its value back.
class PropertyPanel : public QObject
{
    Q_OBJECT

public:
    explicit PropertyPanel(PropertyPanelParts parts, QObject *parent = nullptr);

    /// Selects the background, which leaves the panel in its empty state: boxes emptied
    /// and disabled, kind unset, no row highlighted.
    void clearComponentPanel();
    /// Puts a texture reference into the path box or the second path box and applies it
    /// as if it had been typed there.
    void applyTypedTexture(QLineEdit *box, const QString &reference);
    /// Shows where a dragged element now is, on the axes it moved along; the others keep
    /// their text until the drag stores the place.
    void showPlace(ElementRef element, Qt::Orientations axes);
    /// Shows a component's size in the dimensions a handle changed.
    void showSize(ElementRef element, Qt::Orientations dimensions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Axis { Horizontal, Vertical };

    /// Shows what the selection holds: a text, a component or nothing.
    void showSelection();
    /// A component: the stored x and y and, for a button, its second texture and name.
    void showSelectedComponent(int index);
    /// A text: only its stored x and y; the boxes a text has no use for are emptied and
    /// disabled, and so is the click action.
    void showSelectedText(int textId);
    /// The kind radio buttons as selecting `element` left them, which a text selected
    /// after it keeps: a component's kind on and both enabled; for anything else both off
    /// and disabled.
    void showKindOf(ElementRef element);
    void showNothing();

    /// Sets the kind radio buttons from the bag's type; true for a button.
    bool showKind(const QString &type);
    void enableSizeAndPlaceBoxes();
    void apply(QLineEdit *edit);
    /// What the undo history calls an edit made in a box.
    QString editLabel(const QLineEdit *edit) const;
    /// Logs a text that is no number, or a number beyond the Canvas, and puts back the
    /// box's text from its focus-in; true when it did.
    bool refusedNumber(QLineEdit *edit);
    void applyGuiSize(Axis axis);
    void applyTexture(QLineEdit *edit, const QString &remembered);
    void applyName();
    void applySize(Axis axis);
    void applyPosition(Axis axis);

    PropertyPanelParts m_parts;
    Document &m_document;
    const ComponentEdits &m_edits;
    QString m_rememberedPath;
    QString m_rememberedPath2;
    QString m_rememberedNumber;
};
