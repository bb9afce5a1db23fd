#pragma once

#include "app/MainWindowWidgets.h"
#include "widgets/PictureBox.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <vector>

class Editor;
class LayerRow;
class TextRow;
class MainWindow;
class PictureBox;

/// The layers panel: one row per component under the image and button tabs and one per
/// text under the text tab, the tab that shows, the row highlight and each tab's bar.
class LayersPanel : public QObject
{
    Q_OBJECT

public:
    explicit LayersPanel(Editor &editor);

    /// Appends a row for `componentIndex` at the end of `tab` (image or button).
    LayerRow *addComponentRow(int componentIndex, LayerTab tab, const QString &title, const QImage &thumbnail);
    /// Moves a component's row to the end of the other tab: later rows of its old tab
    /// move up one place and show the normal picture; the moved row is highlighted.
    void moveRowToTab(int componentIndex, LayerTab tab);
    /// Removes a component's row: later rows of its tab move up one place and show the
    /// normal picture, and every later component's row takes the index one lower.
    void removeComponentRow(int componentIndex);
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
    void selectFromLayerRow(int componentIndex, Qt::MouseButton button, QPoint globalPos);
    /// Selects a text: the text focus holder takes the keys, the panel shows only its
    /// place, its row is highlighted. The component selection and the tab stay.
    void selectText(int textId);
    /// The same without moving the keyboard focus, as a new text is selected.
    void markTextSelected(int textId);

private:
    void addTextRow(int textId);
    void removeTextRow(int textId);
    /// A press on a text's row: selects it and, for the right button, opens the text menu.
    void selectFromTextRow(int textId, Qt::MouseButton button, QPoint globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wheel(int tab, int notches);
    int availableHeight() const;

    Editor &m_editor;
    MainWindow &m_window;
    const MainWindowWidgets &m_widgets;
    std::array<std::vector<LayerRow *>, 2> m_tabRows;
    std::vector<LayerRow *> m_rowsByComponent;
    std::vector<TextRow *> m_textRows;
    QPointer<PictureBox> m_highlighted;
    QImage m_normalPicture;
    QImage m_highlightPicture;
    std::array<int, 3> m_wheelRemainder{};
};
