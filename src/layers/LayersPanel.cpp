/*
 * Keeps the layer lists' rows in step with the composition's signals. Component rows are held
 * twice: in m_tabRows, in their tab order, and in m_rowsByComponent, by 1-based component index.
 * Text rows are held in m_textRows by text id. Every row is made under the hidden m_parkedRows
 * holder; showRowsInView moves into a list only the rows that overlap its visible band, parks the
 * rest and records the shown ones in m_rowsInView. A bar's value places its list at 15 minus that
 * value, and wheel turns over bars, lists or rows reach the bars through eventFilter.
 */
#include "LayersPanel.h"

#include "LayerRow.h"
#include "RowPictures.h"
#include "TextRow.h"
#include "app/MainWindow.h"
#include "canvas/CanvasDrag.h"
#include "model/Document.h"
#include "model/SelectionEdits.h"
#include "widgets/FocusHolder.h"

#include <QFrame>
#include <QHash>
#include <QMenu>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

const QString buttonType = QStringLiteral("bt");
const QString imageType = QStringLiteral("img");

// A list at scroll position p sits at 15 - p; at rest (p = 1) at 14.
constexpr int listTopOrigin = 15;
// The bar's value when nothing scrolls; a bar's maximum is never set below it, so the rest value
// stays reachable.
constexpr int restPosition = 1;
// Taken off the window's outer height below the layers group's top to give the height the current
// list may fill.
constexpr int heightBelowLists = 53;
// Bar units per whole wheel notch, independent of the bar's own single step of 11.
constexpr int wheelStep = 10;
// The add-text button is 20 pixels narrower while the text tab's bar shows than when it hides.
constexpr int addTextWidthWithBar = 170;
constexpr int addTextWidth = 190;

/// The rows that reach into the band from `top` to `bottom` of their list; rows lie one
/// under another in their order.
template <class Row>
std::vector<PictureBox *> rowsWithin(const std::vector<Row *> &rows, int top, int bottom)
{
    // Binary search for the first row whose bottom lies below `top`, valid only because rows'
    // bottoms grow with their order; with rows at y 0, 20 and 40, each 20 high, and top 30, it
    // lands on the second row.
    const auto first = std::partition_point(rows.begin(), rows.end(),
                                            [top](const Row *row) { return row->y() + row->height() <= top; });
    std::vector<PictureBox *> within;
    // Stops at the first row starting at or past `bottom`, so a row straddling either edge counts
    // as within.
    for (auto row = first; row != rows.end() && (*row)->y() < bottom; ++row)
        within.push_back(*row);
    return within;
}

} // namespace

LayersPanel::LayersPanel(Document &document, MainWindow &window, const CanvasDrag &drag, RowPressGathers gathers,
                         QObject *parent)
    : QObject(parent),
      m_document(document),
      m_window(window),
      m_drag(drag),
      m_gathers(std::move(gathers)),
      m_widgets(window.widgets()),
      m_normalPicture(::normalRowPicture()),
      m_highlightPicture(::highlightRowPicture()),
      m_parkedRows(new QWidget(m_widgets.layersGroup)),
      m_rowDrag(document.composition(), document.history())
{
    // The lists' colours, so that a row keeps its look wherever it is.
    m_parkedRows->setPalette(m_widgets.layerLists[ImageTab]->palette());
    // Kept hidden, so rows parked in it never paint.
    m_parkedRows->hide();
    connect(m_widgets.layerTabs, &QTabBar::currentChanged, this, [this] { applyLayerTab(); });
    for (int tab = 0; tab < 3; ++tab) {
        QScrollBar *bar = m_widgets.layerListBars[tab];
        QFrame *list = m_widgets.layerLists[tab];
        // Until refreshLayerPanel finds an overflow, a bar can only take 0 or the rest value.
        bar->setRange(0, restPosition);
        bar->setValue(restPosition);
        bar->setSingleStep(11);
        // A page step moves the list by one row pitch.
        bar->setPageStep(layerRowPitch);
        connect(bar, &QScrollBar::valueChanged, list, [this, list, tab](int position) {
            // A value of 1 puts the list at y 14 and a value of 40 at y -25, sliding its rows up
            // under the group's edge; the band is then recomputed so rows enter or park.
            list->move(list->x(), listTopOrigin - position);
            showRowsInView(tab);
        });
        // Wheel events on the bar and the list come to eventFilter; each row's label is added as
        // the row is made.
        bar->installEventFilter(this);
        list->installEventFilter(this);
    }
    // Rows show the component's own texture, whatever the Canvas shows for a moment.
    connect(&document.composition(), &Composition::componentPictureChanged, this, [this](int index) {
        // A component that has no row yet is skipped.
        if (LayerRow *row = componentRow(index))
            row->thumbnail()->setPicture(m_document.composition().component(index).picture);
    });
    // Each composition signal has one handler, and all indexes and ids they pass are 1-based.
    Composition &composition = document.composition();
    connect(&composition, &Composition::componentAdded, this, &LayersPanel::addComponentRow);
    connect(&composition, &Composition::rowPlaceChanged, this, &LayersPanel::placeComponentRow);
    connect(&composition, &Composition::rowOrdersChanged, this, &LayersPanel::arrangeRows);
    connect(&composition, &Composition::componentRemoved, this, &LayersPanel::removeComponentRow);
    connect(&composition, &Composition::textAdded, this, &LayersPanel::addTextRow);
    connect(&composition, &Composition::textCaptionChanged, this,
            [this](int id) { textRow(id)->setCaption(m_document.composition().text(id).caption); });
    connect(&composition, &Composition::textRemoved, this, &LayersPanel::removeTextRow);
    connect(&composition, &Composition::componentMoved, this, &LayersPanel::followMovedComponent);
    connect(&composition, &Composition::elementFlagsChanged, this, &LayersPanel::showFlags);
    connect(&document.selectionModel(), &SelectionModel::changed, this, &LayersPanel::showSelection);
}

void LayersPanel::showSelection()
{
    const Composition &composition = m_document.composition();
    const ElementRef shown = shownElement(m_document.selection(), composition);
    if (shown.kind == ElementRef::Kind::Text) {
        highlight(textRow(shown.index));
    } else if (shown.isComponent()) {
        // A component's row shows in the tab of its kind.
        const QString type = bagGet(composition.component(shown.index).bag, u"type");
        // Any other type leaves the current tab alone; the row is highlighted all the same.
        if (type == buttonType || type == imageType)
            showTab(type == buttonType ? ButtonTab : ImageTab);
        highlight(componentRow(shown.index));
    } else {
        // clearHighlight only repaints the row and keeps m_highlighted, so the next highlight
        // repaints it again harmlessly.
        clearHighlight();
    }
}

void LayersPanel::addComponentRow(int componentIndex)
{
    const Composition &composition = m_document.composition();
    const ComponentRecord &record = composition.component(componentIndex);
    const RowPlace place = composition.rowPlace(componentIndex);
    // A new row starts parked; showRowsInView decides whether it enters a list.
    auto *row = new LayerRow(m_parkedRows, m_normalPicture, record.rowTitle, record.picture);
    // Inserting at the component's index shifts later components up by one, so every row from
    // there is renumbered; inserting at 3 into 5 rows renumbers slots 2 to 5 as indexes 3 to 6.
    m_rowsByComponent.insert(m_rowsByComponent.begin() + (componentIndex - 1), row);
    for (int index = componentIndex; index <= int(m_rowsByComponent.size()); ++index)
        m_rowsByComponent[index - 1]->setComponentIndex(index);
    putRowIn(row, place);
    connect(row, &LayerRow::pressed, this, &LayersPanel::selectFromLayerRow);
    // This second handler runs after selectFromLayerRow, as Qt calls connections in the order
    // made, so a drag starts on an already selected row.
    connect(row, &LayerRow::pressed, this,
            [this, row](int index, Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers) {
        // A Ctrl press adds the row's element to the selection; it carries no row away.
        if (button == Qt::LeftButton && !modifiers.testFlag(Qt::ControlModifier) && !m_drag.moving)
            m_rowDrag.press(row, globalPos, rowCount(LayerTab(m_document.composition().rowPlace(index).tab)));
    });
    connect(row->eventLabel(), &RowEventLabel::dragged, this, [this](QPoint global) { m_rowDrag.follow(global); });
    connect(row->eventLabel(), &RowEventLabel::released, this, [this] {
        // False means no row was carried, so the stacking is left as it is.
        if (!m_rowDrag.release())
            return;
        // The dragged row was raised; the lower neighbour lies on top again.
        for (int tab : {ImageTab, ButtonTab}) {
            for (PictureBox *shown : m_rowsInView[tab])
                shown->raise();
        }
    });
    connect(row, &LayerRow::flagClicked, this, [this](int index, ElementFlag flag) {
        toggleElementFlag(m_document.composition(), m_document.history(), ElementRef::component(index), flag);
    });
    row->flagToggles().show(record.flags);
    row->eventLabel()->installEventFilter(this); // the wheel over a row scrolls its list
    // Only the row's own tab can change what it shows.
    showRowsInView(place.tab);
}

void LayersPanel::followMovedComponent(int from, int to)
{
    // Only the index map moves; the row keeps its tab place. Moving from 2 to 5 puts slot 1's row
    // in slot 4 and renumbers indexes 2 to 5, the rows between moving up one.
    LayerRow *moved = m_rowsByComponent[from - 1];
    m_rowsByComponent.erase(m_rowsByComponent.begin() + (from - 1));
    m_rowsByComponent.insert(m_rowsByComponent.begin() + (to - 1), moved);
    for (int index = std::min(from, to); index <= std::max(from, to); ++index)
        m_rowsByComponent[index - 1]->setComponentIndex(index);
}

void LayersPanel::showFlags(ElementRef element)
{
    const ElementFlags flags = m_document.composition().elementFlags(element);
    if (element.isComponent()) {
        if (LayerRow *row = componentRow(element.index))
            row->flagToggles().show(flags);
    } else if (element.kind == ElementRef::Kind::Text) {
        if (TextRow *row = textRow(element.index))
            row->flagToggles().show(flags);
    }
}

void LayersPanel::placeComponentRow(int componentIndex)
{
    // A component without a row is ignored.
    LayerRow *row = componentRow(componentIndex);
    if (!row)
        return;
    const RowPlace place = m_document.composition().rowPlace(componentIndex);
    takeRowOut(row);
    // Parked first so the row cannot linger in its old list; both component tabs are re-banded
    // since the row may have left one and entered the other.
    park(row);
    putRowIn(row, place);
    showRowsInView(ImageTab);
    showRowsInView(ButtonTab);
}

void LayersPanel::arrangeRows()
{
    const Composition &composition = m_document.composition();
    // Rows are matched by identity because the row orders name identities, not indexes.
    QHash<quint64, LayerRow *> rowOf;
    rowOf.reserve(composition.componentCount());
    for (int index = 1; index <= composition.componentCount(); ++index)
        rowOf.insert(composition.component(index).identity, componentRow(index));
    // Rows may change tabs: the lists start from nothing shown.
    for (int tab = 0; tab < 2; ++tab) {
        for (PictureBox *row : m_rowsInView[tab])
            park(row);
        m_rowsInView[tab].clear();
    }
    for (int tab = 0; tab < 2; ++tab) {
        std::vector<LayerRow *> &rows = m_tabRows[tab];
        rows.clear();
        for (quint64 identity : composition.rowOrder(tab)) {
            LayerRow *row = rowOf.value(identity);
            // An identity with no row is skipped, and the later rows close up over it.
            if (!row)
                continue;
            rows.push_back(row);
            // Positions are renumbered 1-based from the order, set only where they differ.
            if (row->tabPosition() != int(rows.size()))
                row->setTabPosition(int(rows.size()));
        }
        showRowsInView(tab);
    }
}

void LayersPanel::removeComponentRow(int componentIndex)
{
    LayerRow *row = componentRow(componentIndex);
    if (!row)
        return;
    // takeRowOut also drops the row from the shown lists before it is deleted, so m_rowsInView
    // keeps no pointer to it.
    const int tab = takeRowOut(row);
    delete row;
    m_rowsByComponent.erase(m_rowsByComponent.begin() + (componentIndex - 1));
    for (int later = componentIndex; later <= int(m_rowsByComponent.size()); ++later)
        m_rowsByComponent[later - 1]->setComponentIndex(later);
    // -1 means the row was in no tab, so no list needs re-banding.
    if (tab >= 0)
        showRowsInView(tab);
}

int LayersPanel::takeRowOut(LayerRow *row)
{
    // Drops the row from all three shown lists; the caller parks or deletes it.
    forgetShownRow(row);
    for (int tab = 0; tab < 2; ++tab) {
        std::vector<LayerRow *> &rows = m_tabRows[tab];
        const auto found = std::find(rows.begin(), rows.end(), row);
        if (found == rows.end())
            continue;
        // The later rows move up a place and take the normal picture, so a highlight on any of
        // them is dropped.
        for (auto later = found + 1; later != rows.end(); ++later) {
            (*later)->setTabPosition((*later)->tabPosition() - 1);
            (*later)->setPicture(m_normalPicture);
        }
        rows.erase(found);
        return tab;
    }
    return -1;
}

void LayersPanel::putRowIn(LayerRow *row, RowPlace place)
{
    std::vector<LayerRow *> &rows = m_tabRows[place.tab];
    // Clamped to 1 through count plus 1: a place past the end appends and zero or less puts the
    // row first; with 4 rows, position 9 becomes 5.
    const int at = std::clamp(place.position, 1, int(rows.size()) + 1);
    rows.insert(rows.begin() + (at - 1), row);
    for (int position = at; position <= int(rows.size()); ++position)
        rows[position - 1]->setTabPosition(position);
}

TextRow *LayersPanel::textRow(int textId) const
{
    // Ids are 1-based; any id outside the rows gives null.
    if (textId < 1 || textId > int(m_textRows.size()))
        return nullptr;
    return m_textRows[textId - 1];
}

void LayersPanel::addTextRow(int textId)
{
    auto *row = new TextRow(m_parkedRows, m_normalPicture, textId);
    // Ids are 1-based slots, so inserting shifts every later id up by one.
    m_textRows.insert(m_textRows.begin() + (textId - 1), row);
    // A text put back by an undo pushes the later rows down.
    for (int later = textId + 1; later <= int(m_textRows.size()); ++later)
        m_textRows[later - 1]->setTextId(later);
    row->setCaption(m_document.composition().text(textId).caption);
    connect(row, &TextRow::pressed, this, &LayersPanel::selectFromTextRow);
    connect(row, &TextRow::flagClicked, this, [this](int id, ElementFlag flag) {
        toggleElementFlag(m_document.composition(), m_document.history(), ElementRef::text(id), flag);
    });
    row->flagToggles().show(m_document.composition().text(textId).flags);
    row->nameLabel()->installEventFilter(this); // the wheel over a row scrolls its list
    showRowsInView(TextTab);
}

void LayersPanel::removeTextRow(int textId)
{
    // Indexed directly: the id must name an existing row.
    forgetShownRow(m_textRows[textId - 1]);
    delete m_textRows[textId - 1];
    m_textRows.erase(m_textRows.begin() + (textId - 1));
    for (int later = textId; later <= int(m_textRows.size()); ++later) {
        m_textRows[later - 1]->setTextId(later);
        // The later rows take the normal picture, dropping any highlight among them.
        m_textRows[later - 1]->setPicture(m_normalPicture);
    }
    showRowsInView(TextTab);
}

void LayersPanel::showRowsInView(int tab)
{
    // What the layers group does not clip away, in the list's own coordinates.
    QFrame *list = m_widgets.layerLists[tab];
    // A list at y -25, 500 high, in a group 300 high, sees its own band from 25 to 325.
    const int top = std::max(0, -list->y());
    const int bottom = std::min(list->height(), m_widgets.layersGroup->height() - list->y());
    std::vector<PictureBox *> inView =
        tab == TextTab ? rowsWithin(m_textRows, top, bottom) : rowsWithin(m_tabRows[tab], top, bottom);
    for (PictureBox *row : m_rowsInView[tab]) {
        // Rows that left the band are parked; rows still in it stay where they are.
        if (std::find(inView.begin(), inView.end(), row) == inView.end())
            park(row);
    }
    bool entered = false;
    for (PictureBox *row : inView) {
        // setParent hides a widget, so a row that changes parent is shown below; only such a
        // change counts as entering.
        if (row->parentWidget() != list) {
            row->setParent(list);
            entered = true;
        }
        if (row->isHidden())
            row->show();
    }
    // Neighbours overlap by their one-pixel rim: the lower row lies on top.
    if (entered) {
        for (PictureBox *row : inView)
            row->raise();
    }
    m_rowsInView[tab] = std::move(inView);
}

void LayersPanel::park(PictureBox *row)
{
    // Skips the reparent, and the hiding it brings, when the row is already parked.
    if (row->parentWidget() != m_parkedRows)
        row->setParent(m_parkedRows);
}

void LayersPanel::forgetShownRow(const PictureBox *row)
{
    for (std::vector<PictureBox *> &rows : m_rowsInView)
        rows.erase(std::remove(rows.begin(), rows.end(), row), rows.end());
}

LayerRow *LayersPanel::componentRow(int componentIndex) const
{
    if (componentIndex < 1 || componentIndex > int(m_rowsByComponent.size()))
        return nullptr;
    return m_rowsByComponent[componentIndex - 1];
}

void LayersPanel::showTab(LayerTab tab)
{
    // Setting the tab that already shows emits nothing, so apply in any case.
    const QSignalBlocker blocker(m_widgets.layerTabs);
    // The blocker stops currentChanged from running applyLayerTab a second time.
    m_widgets.layerTabs->setCurrentIndex(tab);
    applyLayerTab();
}

void LayersPanel::applyLayerTab()
{
    const int current = m_widgets.layerTabs->currentIndex();
    // With no valid current tab the lists keep their visibility, and refreshLayerPanel returns at
    // once too.
    if (current >= 0 && current < 3) {
        for (int tab = 0; tab < 3; ++tab)
            m_widgets.layerLists[tab]->setVisible(tab == current);
    }
    refreshLayerPanel();
}

int LayersPanel::availableHeight() const
{
    return m_window.outerSize().height() - m_widgets.layersGroup->y() - heightBelowLists;
}

void LayersPanel::refreshLayerPanel()
{
    const int current = m_widgets.layerTabs->currentIndex();
    if (current < 0 || current >= 3)
        return;
    // The panel may have changed its height; the current list may move below.
    for (int tab = 0; tab < 3; ++tab) {
        // The other tabs are re-banded now, so their held rows match the new height.
        if (tab != current)
            showRowsInView(tab);
    }
    const int count =
        current == TextTab ? m_document.composition().textCount() : rowCount(LayerTab(current));
    const int available = availableHeight();
    QScrollBar *bar = m_widgets.layerListBars[current];
    for (QScrollBar *other : m_widgets.layerListBars) {
        if (other != bar) {
            other->setEnabled(false);
            other->hide();
        }
    }
    // The rows overflow: the maximum adds one pitch past the overflow, so with a pitch of 20, 20
    // rows and 300 available it is 420 - 300 = 120. A value above a lowered maximum is pulled down
    // by the bar itself, which moves the list.
    if (count * layerRowPitch > available) {
        // The position and the list's top stay where the user left them.
        bar->setMaximum((count + 1) * layerRowPitch - available);
        bar->setEnabled(true);
        bar->show();
        if (current == TextTab)
            m_widgets.addText->resize(addTextWidthWithBar, m_widgets.addText->height());
    } else {
        // Setting the rest value emits nothing when the bar already holds it, so the list is also
        // placed directly.
        bar->setMaximum(qMax(bar->maximum(), restPosition));
        bar->setValue(restPosition);
        QFrame *list = m_widgets.layerLists[current];
        list->move(list->x(), listTopOrigin - restPosition);
        bar->setEnabled(false);
        bar->hide();
        if (current == TextTab)
            m_widgets.addText->resize(addTextWidth, m_widgets.addText->height());
    }
    // The current list is re-banded last, after its bar and top are settled.
    showRowsInView(current);
}

void LayersPanel::highlight(PictureBox *row)
{
    // m_highlighted is a QPointer, so a deleted row reads as null and is not touched.
    if (m_highlighted)
        m_highlighted->setPicture(m_normalPicture);
    m_highlighted = row;
    if (row)
        row->setPicture(m_highlightPicture);
}

void LayersPanel::clearHighlight()
{
    if (m_highlighted)
        m_highlighted->setPicture(m_normalPicture);
}

void LayersPanel::selectFromLayerRow(int componentIndex, Qt::MouseButton button, QPoint globalPos,
                                     Qt::KeyboardModifiers modifiers)
{
    // Focus moves before any check, so even an ignored press takes keys from other widgets.
    m_widgets.focusHolder->setFocus();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // A left press during a Canvas drag-move is ignored; a right press still selects and opens the
    // menu.
    if (button == Qt::LeftButton && m_drag.moving)
        return;
    // A gathered press changes nothing more and opens no menu.
    if (m_gathers(ElementRef::component(componentIndex), button, modifiers))
        return;
    m_document.selectionModel().set(withComponent(m_document.selection(), componentIndex));
    if (button == Qt::RightButton) {
        m_window.contextMenus().layer->popup(globalPos);
    }
}

void LayersPanel::selectText(int textId)
{
    m_widgets.textFocusHolder->setFocus();
    markTextSelected(textId);
}

void LayersPanel::markTextSelected(int textId)
{
    m_document.selectionModel().set(withText(m_document.selection(), textId));
}

void LayersPanel::selectFromTextRow(int textId, Qt::MouseButton button, QPoint globalPos,
                                    Qt::KeyboardModifiers modifiers)
{
    // Unlike a component row, an ignored press here leaves the focus alone.
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    if (m_gathers(ElementRef::text(textId), button, modifiers))
        return;
    selectText(textId);
    if (button == Qt::RightButton) {
        m_window.contextMenus().text->popup(globalPos);
    }
}

void LayersPanel::wheel(int tab, int notches)
{
    QScrollBar *bar = m_widgets.layerListBars[tab];
    // Positive notches lower the value and move the list down. With value 100 and maximum 120, one
    // notch down gives 110 and applies; two give 120, which is not below the maximum, so the turn
    // is dropped.
    const int position = bar->value() - wheelStep * notches;
    // A turn that would reach or pass the end is ignored; above the top it stops at 0.
    if (position < bar->maximum())
        bar->setValue(qMax(position, 0));
}

bool LayersPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    for (int tab = 0; tab < 3; ++tab) {
        QScrollBar *bar = m_widgets.layerListBars[tab];
        QFrame *list = m_widgets.layerLists[tab];
        // A turn over the rows scrolls them too, as long as their bar shows.
        const bool overList = (watched == list || list->isAncestorOf(qobject_cast<QWidget *>(watched)))
                              && bar->isVisible();
        if (watched != bar && !overList)
            continue;
        // Partial deltas carry over per tab, so fine-grained wheels add up to whole notches: two
        // events of 60 leave 60 and then make one notch of 120.
        const int delta = m_wheelRemainder[tab] + static_cast<QWheelEvent *>(event)->angleDelta().y();
        m_wheelRemainder[tab] = delta % QWheelEvent::DefaultDeltasPerStep;
        const int notches = delta / QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0)
            wheel(tab, notches);
        // Consumed even without a whole notch, so the bar never scrolls by itself.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
