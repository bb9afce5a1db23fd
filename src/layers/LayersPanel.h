#pragma once

#include "FlagToggle.h"
#include "RowDrag.h"
#include "app/MainWindowWidgets.h"
#include "model/Composition.h"
#include "widgets/PictureBox.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

class Document;
class LayerRow;
struct CanvasDrag;
class TextRow;
class MainWindow;
class PictureBox;

/// The layers panel: one row per component under the image and button tabs and one per
/// text under the text tab, the tab that shows, the row highlight and each tab's bar. The
/// highlight follows the selection, and a selected component's tab with it.
class LayersPanel : public QObject
{
    Q_OBJECT

public:
    /// Decides whether a press on a row gathers its element into a multi-selection (true)
    /// rather than selecting it alone.
    using RowPressGathers = std::function<bool(ElementRef, Qt::MouseButton, Qt::KeyboardModifiers)>;

    /// Rows take no press while `drag` moves an element on the Canvas.
    LayersPanel(Document &document, MainWindow &window, const CanvasDrag &drag, RowPressGathers gathers,
                QObject *parent = nullptr);

    /// The row of a component, or null.
    LayerRow *componentRow(int componentIndex) const;
    /// The row of a text, or null.
    TextRow *textRow(int textId) const;
    int rowCount(LayerTab tab) const { return int(m_tabRows[tab].size()); }
    const std::vector<LayerRow *> &tabRows(LayerTab tab) const { return m_tabRows[tab]; }

    /// Switches the tab strip to `tab` and shows that tab's list.
    void showTab(LayerTab tab);
    /// Shows the current tab's list, hides the others, and refreshes the bars.
    void applyLayerTab();
    /// Shows the current tab's bar when its rows do not fit, with the overflow as maximum.
    void refreshLayerPanel();

    /// Gives `row` the highlight picture and the previous highlighted row the normal one.
    void highlight(PictureBox *row);
    void clearHighlight();
    PictureBox *highlightedRow() const { return m_highlighted; }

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
    /// Rows follow the composition: a component's row appears at its row place, moves
    /// when its place changes and goes with the component; the rows it passes close up.
    void addComponentRow(int componentIndex);
    void placeComponentRow(int componentIndex);
    /// Puts every component row where the composition's row orders name it.
    void arrangeRows();
    void removeComponentRow(int componentIndex);
    /// A component's row keeps its component when the component changes index.
    void followMovedComponent(int from, int to);
    /// The row's lock and eye show the element's state.
    void showFlags(ElementRef element);
    /// Takes a row out of its tab's list; the later rows move up one place and show the
    /// normal picture. Gives the tab it was in, or -1.
    int takeRowOut(LayerRow *row);
    /// Puts a row into a tab's list at a 1-based place; the later rows move down one.
    void putRowIn(LayerRow *row, RowPlace place);
    void addTextRow(int textId);
    void removeTextRow(int textId);
    /// Only the rows that lie where their list can be seen are in the list; the others wait
    /// in a hidden holder, with their places kept. Qt visits every child of a list it shows
    /// or hides, so a tab switch then costs a screenful of rows, however many there are.
    /// Called whenever rows move, a list scrolls or the panel changes size.
    void showRowsInView(int tab);
    /// Puts a row in the hidden holder.
    void park(PictureBox *row);
    /// A row that leaves its list or goes away is no longer one of those shown.
    void forgetShownRow(const PictureBox *row);
    /// A press on a text's row: selects it and, for the right button, opens the text menu.
    void selectFromTextRow(int textId, Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wheel(int tab, int notches);
    int availableHeight() const;

    Document &m_document;
    MainWindow &m_window;
    const CanvasDrag &m_drag;
    RowPressGathers m_gathers;
    const MainWindowWidgets &m_widgets;
    std::array<std::vector<LayerRow *>, 2> m_tabRows;
    std::vector<LayerRow *> m_rowsByComponent;
    std::vector<TextRow *> m_textRows;
    std::array<std::vector<PictureBox *>, 3> m_rowsInView;
    QPointer<PictureBox> m_highlighted;
    QImage m_normalPicture;
    QImage m_highlightPicture;
    QWidget *m_parkedRows;
    std::array<int, 3> m_wheelRemainder{};
    RowDrag m_rowDrag;
};
