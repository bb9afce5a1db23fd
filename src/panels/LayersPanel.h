#pragma once

#include "FlagToggle.h"
#include "MemberRowMarks.h"
#include "PanelWidgets.h"
#include "RowDrag.h"
#include "RowPictures.h"
#include "document/Composition.h"
#include "canvas/PictureBox.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

class Document;
class LayerRow;
struct CanvasDrag;
class TextRow;
struct ContextMenus;
class PictureBox;

/// The layers panel: one row per component under the image and button tabs and one per
/// text under the text tab, the tab that shows, the row highlight and each tab's bar. The
/// highlight follows the selection, and a selected component's tab with it.
/// Row widgets exist only for the rows in sight: as a list scrolls, a row that leaves the
/// view is reused for one that enters it and filled from the document and the selection.
class LayersPanel : public QObject
{
    Q_OBJECT

public:
    /// Decides whether a press on a row gathers its element into a multi-selection (true)
    /// rather than selecting it alone.
    using RowPressGathers = std::function<bool(ElementRef, Qt::MouseButton, Qt::KeyboardModifiers)>;

    /// Rows take no press while `drag` moves an element on the Canvas.
    LayersPanel(Document &document, const PanelWidgets &widgets, const ContextMenus &menus, FormSizeFunction formSize,
                const CanvasDrag &drag, RowPressGathers gathers,
                QObject *parent = nullptr);

    /// The row of a component, or null. A row out of sight is filled for it and put at its
    /// place in its list, where the panel reuses it once its list next changes its view.
    LayerRow *componentRow(int componentIndex) const;
    /// The row of a text, or null; out of sight as a component's.
    TextRow *textRow(int textId) const;
    int rowCount(LayerTab tab) const;
    /// Every row of a component tab, top first, each filled as `componentRow` fills it.
    std::vector<LayerRow *> tabRows(LayerTab tab) const;

    /// Switches the tab strip to `tab` and shows that tab's list.
    void showTab(LayerTab tab);
    /// Shows the current tab's list, hides the others, and refreshes the bars.
    void applyLayerTab();
    /// Shows the current tab's bar when its rows do not fit, with the overflow as maximum.
    void refreshLayerPanel();

    /// Gives the row of `element` (a component or a text) the highlight picture and the
    /// previous highlighted row the normal one; nothing highlights no row.
    void highlight(ElementRef element);
    /// The highlighted row shows the normal picture; it stays the one highlighted.
    void clearHighlight();
    PictureBox *highlightedRow() const;
    /// Marks the rows in sight of the selection's members.
    void refreshMarks();

    const QImage &normalRowPicture() const { return m_normalPicture; }

    /// A press on a component's row: selects it (a left press not during a drag-move)
    /// and, for the right button, opens the layer menu at the pointer.
    void selectFromLayerRow(int componentIndex, Qt::MouseButton button, QPoint globalPos,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Selects a text: the text focus holder takes the keys. The component selection and
    /// the tab stay.
    void selectText(int textId);
    /// The same without moving the keyboard focus, as a new text is selected.
    void markTextSelected(int textId);

private:
    void showSelection();
    /// The rows a component or text change leaves in sight; a highlighted element that goes
    /// leaves no highlight for its return by an undo.
    void followComponents();
    void followTexts();
    void forgetGoneHighlight();
    /// The row's lock and eye show the element's state.
    void showFlags(ElementRef element);
    /// Binds a row to every component row in sight of the image and button lists, reusing
    /// the rows that left the view; the others wait in a hidden holder.
    void showComponentRowsInView();
    void showTextRowsInView();
    /// Called whenever rows move, a list scrolls or the panel changes size.
    void showRowsInView(int tab);
    /// The 1-based places of a list's rows that the layers group does not clip away.
    RowSpan placesInView(int tab, int firstTop, int count) const;
    /// A row for the element with `identity`: its own if it has one, else a spare one.
    LayerRow *bindComponentRow(quint64 identity, bool &fresh);
    TextRow *bindTextRow(quint64 identity, bool &fresh);
    LayerRow *createComponentRow();
    TextRow *createTextRow();
    /// Shows the component or text in its row, at its place in its list.
    void fillComponentRow(LayerRow *row, int componentIndex, RowPlace place, bool fresh);
    void fillTextRow(TextRow *row, int textId, bool fresh);
    LayerRow *handOutComponentRow(int componentIndex);
    TextRow *handOutTextRow(int textId);
    const QImage &pictureFor(quint64 identity) const;
    /// Puts a row in the hidden holder.
    void park(PictureBox *row);
    /// A press on a text's row: selects it and, for the right button, opens the text menu.
    void selectFromTextRow(int textId, Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wheel(int tab, int notches);
    int availableHeight() const;

    Document &m_document;
    const ContextMenus &m_menus;
    FormSizeFunction m_formSize;
    const CanvasDrag &m_drag;
    RowPressGathers m_gathers;
    const PanelWidgets &m_widgets;
    /// The rows bound to an element, by its identity, and the ones free for reuse.
    QHash<quint64, LayerRow *> m_componentRows;
    QHash<quint64, TextRow *> m_textRows;
    std::vector<LayerRow *> m_spareComponentRows;
    std::vector<TextRow *> m_spareTextRows;
    std::array<std::vector<PictureBox *>, 3> m_rowsInView;
    /// The element whose row shows the highlight picture while `highlightShown`.
    quint64 m_highlighted = 0;
    bool m_highlightShown = false;
    QImage m_normalPicture;
    QImage m_highlightPicture;
    QWidget *m_parkedRows;
    std::array<int, 3> m_wheelRemainder{};
    RowDrag m_rowDrag;
    MemberRowMarks m_marks;
};
