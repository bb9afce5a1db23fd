/*
 * Keeps the layers panel in step with the document: which tab's list shows, how far each list is
 * scrolled, which row has the highlight and which row widgets are bound. Composition signals lead
 * to followComponents, followTexts and showFlags. Selection changes lead to showSelection, which
 * may switch tabs, and then to refreshMarks. refreshLayerPanel sizes the lists and sets the
 * current bar, then calls showRowsInView to rebind row widgets. Row presses come back through
 * selectFromLayerRow and selectFromTextRow, and wheel turns over bars, lists and rows reach
 * eventFilter.
 */
#include "LayersPanel.h"

#include "LayerRow.h"
#include "RowPictures.h"
#include "TextRow.h"
#include "document/Document.h"
#include "document/SelectionEdits.h"
#include "canvas/CanvasDrag.h"
#include "canvas/ContextMenus.h"
#include "canvas/FocusHolder.h"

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

// These are a component bag's type values; a component with any other value leaves the tab
// unchanged when it is selected.
const QString buttonType = QStringLiteral("bt");
const QString imageType = QStringLiteral("img");

// A list at scroll position p sits at 15 - p; at rest (p = 1) at 14.
constexpr int listTopOrigin = 15;
// This is the bar value of an unscrolled list; every bar starts at it and returns to it when its
// rows fit.
constexpr int restPosition = 1;
// This is the height below the lists that is taken from the form when working out the room for
// rows.
constexpr int heightBelowLists = 53;
// Bar units per wheel notch; since a list's top is 15 minus the value, one notch moves it 10
// pixels.
constexpr int wheelStep = 10;
constexpr int addTextWidthWithBar = 170;
constexpr int addTextWidth = 190;

} // namespace

// The panel keeps references to the document, widgets, menus and drag state, so these must outlive
// it. Unbound rows wait in the parked holder, a hidden child of the layers group.
LayersPanel::LayersPanel(Document &document, const PanelWidgets &widgets, const ContextMenus &menus,
                         FormSizeFunction formSize, const CanvasDrag &drag, RowPressGathers gathers, QObject *parent)
    : QObject(parent),
      m_document(document),
      m_menus(menus),
      m_formSize(std::move(formSize)),
      m_drag(drag),
      m_gathers(std::move(gathers)),
      m_widgets(widgets),
      m_normalPicture(::normalRowPicture()),
      m_highlightPicture(::highlightRowPicture()),
      m_parkedRows(new QWidget(m_widgets.layersGroup)),
      m_rowDrag(document.composition(), document.history()),
      m_marks(document.selection())
{
    // The lists' colours, so that a row keeps its look wherever it is.
    m_parkedRows->setPalette(m_widgets.layerLists[ImageTab]->palette());
    m_parkedRows->hide();
    connect(m_widgets.layerTabs, &QTabBar::currentChanged, this, [this] { applyLayerTab(); });
    for (int tab = 0; tab < 3; ++tab) {
        QScrollBar *bar = m_widgets.layerListBars[tab];
        QFrame *list = m_widgets.layerLists[tab];
        // Each bar starts with range 0 to 1 and value 1, so its list sits at y 14 until
        // refreshLayerPanel sets a larger maximum.
        bar->setRange(0, restPosition);
        bar->setValue(restPosition);
        bar->setSingleStep(11);
        bar->setPageStep(layerRowPitch);
        // Scrolling moves the list by the bar's value (value 30 puts its top at -15) and then
        // rebinds the rows now in sight.
        connect(bar, &QScrollBar::valueChanged, list, [this, list, tab](int position) {
            list->move(list->x(), listTopOrigin - position);
            showRowsInView(tab);
        });
        bar->installEventFilter(this);
        list->installEventFilter(this);
    }
    Composition &composition = document.composition();
    // Rows show the component's own texture, whatever the Canvas shows for a moment.
    connect(&composition, &Composition::componentPictureChanged, this, [this](int index) {
        // Only a bound row is updated; a row bound later takes the picture from the record when it
        // is filled.
        if (LayerRow *row = m_componentRows.value(m_document.composition().component(index).identity))
            row->thumbnail()->setPicture(m_document.composition().component(index).picture);
    });
    connect(&composition, &Composition::textCaptionChanged, this, [this](int id) {
        const TextRecord &text = m_document.composition().text(id);
        if (TextRow *row = m_textRows.value(text.identity))
            row->setCaption(text.caption);
    });
    // Any change to which components exist, or to where their rows sit, rebinds the rows in sight.
    for (auto changed : {&Composition::componentAdded, &Composition::rowPlaceChanged, &Composition::componentRemoved})
        connect(&composition, changed, this, &LayersPanel::followComponents);
    connect(&composition, &Composition::rowOrdersChanged, this, &LayersPanel::followComponents);
    connect(&composition, &Composition::componentMoved, this, &LayersPanel::followComponents);
    connect(&composition, &Composition::textAdded, this, &LayersPanel::followTexts);
    connect(&composition, &Composition::textRemoved, this, &LayersPanel::followTexts);
    connect(&composition, &Composition::elementFlagsChanged, this, &LayersPanel::showFlags);
    // refreshMarks runs after showSelection, so it also reaches rows that a tab switch there has
    // just bound.
    connect(&document.selectionModel(), &SelectionModel::changed, this, [this] {
        showSelection();
        refreshMarks();
    });
}

// A text's row is highlighted without changing the tab. A component's row first switches to the
// tab of its kind. An empty selection unhighlights the row but keeps its identity.
void LayersPanel::showSelection()
{
    const Composition &composition = m_document.composition();
    const ElementRef shown = shownElement(m_document.selection(), composition);
    if (shown.kind == ElementRef::Kind::Text) {
        highlight(shown);
    } else if (shown.isComponent()) {
        // A component's row shows in the tab of its kind.
        const QString type = bagGet(composition.component(shown.index).bag, u"type");
        if (type == buttonType || type == imageType)
            showTab(type == buttonType ? ButtonTab : ImageTab);
        highlight(shown);
    } else {
        clearHighlight();
    }
}

void LayersPanel::forgetGoneHighlight()
{
    const Composition &composition = m_document.composition();
    // When both lookups give 0, the highlighted element is gone, so its identity is cleared.
    if (m_highlighted && composition.componentIndexOf(m_highlighted) == 0 && composition.textIdOf(m_highlighted) == 0)
        m_highlighted = 0;
}

void LayersPanel::followComponents()
{
    forgetGoneHighlight();
    showComponentRowsInView();
}

void LayersPanel::followTexts()
{
    forgetGoneHighlight();
    showTextRowsInView();
}

// Only a bound row shows the new flags; other rows get them from the record when they are next
// filled.
void LayersPanel::showFlags(ElementRef element)
{
    const Composition &composition = m_document.composition();
    const ElementFlags flags = composition.elementFlags(element);
    if (element.isComponent()) {
        if (LayerRow *row = m_componentRows.value(composition.component(element.index).identity))
            row->flagToggles().show(flags);
    } else if (element.kind == ElementRef::Kind::Text) {
        if (TextRow *row = m_textRows.value(composition.text(element.index).identity))
            row->flagToggles().show(flags);
    }
}

int LayersPanel::rowCount(LayerTab tab) const
{
    const Composition &composition = m_document.composition();
    return tab == TextTab ? composition.textCount() : int(composition.rowOrder(tab).size());
}

// Each componentRow call binds a row even for a component out of sight, so the result can hold
// more rows than are in view.
std::vector<LayerRow *> LayersPanel::tabRows(LayerTab tab) const
{
    const Composition &composition = m_document.composition();
    std::vector<LayerRow *> rows;
    for (quint64 identity : composition.rowOrder(tab))
        rows.push_back(componentRow(composition.componentIndexOf(identity)));
    return rows;
}

void LayersPanel::showTab(LayerTab tab)
{
    // Setting the tab that already shows emits nothing, so apply in any case.
    const QSignalBlocker blocker(m_widgets.layerTabs);
    m_widgets.layerTabs->setCurrentIndex(tab);
    applyLayerTab();
}

// A current index outside 0 to 2, as when there is no tab, leaves the lists' visibility as it was;
// refreshLayerPanel then returns at once.
void LayersPanel::applyLayerTab()
{
    const int current = m_widgets.layerTabs->currentIndex();
    if (current >= 0 && current < 3) {
        for (int tab = 0; tab < 3; ++tab)
            m_widgets.layerLists[tab]->setVisible(tab == current);
    }
    refreshLayerPanel();
}

int LayersPanel::availableHeight() const
{
    // For example, a form 600 high with the group at y 100 leaves 600 - 100 - 53 = 447.
    return m_formSize().height() - m_widgets.layersGroup->y() - heightBelowLists;
}

void LayersPanel::refreshLayerPanel()
{
    const int current = m_widgets.layerTabs->currentIndex();
    if (current < 0 || current >= 3)
        return;
    // The form's lists hold 183 rows; a longer one grows, so that its last rows can be seen.
    for (int tab = 0; tab < 3; ++tab) {
        QFrame *list = m_widgets.layerLists[tab];
        // This is the end of the last row plus one pixel; text rows start at firstTextRowTop.
        // Lists only ever grow here.
        const int rowsEnd = (tab == TextTab ? firstTextRowTop : 0) + rowCount(LayerTab(tab)) * layerRowPitch + 1;
        if (list->height() < rowsEnd)
            list->resize(list->width(), rowsEnd);
    }
    // The panel may have changed its height; the current list may move below.
    for (int tab = 0; tab < 3; ++tab) {
        // The other lists are rebound now; the current one is rebound once its bar and position
        // are settled.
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
    if (count * layerRowPitch > available) {
        // The position and the list's top stay where the user left them.
        bar->setMaximum((count + 1) * layerRowPitch - available);
        bar->setEnabled(true);
        bar->show();
        if (current == TextTab)
            m_widgets.addText->resize(addTextWidthWithBar, m_widgets.addText->height());
    } else {
        // The maximum is kept at least 1 so that setValue(1) is not clamped. The list is also
        // moved by hand, because setValue emits nothing when the value is already 1.
        bar->setMaximum(qMax(bar->maximum(), restPosition));
        bar->setValue(restPosition);
        QFrame *list = m_widgets.layerLists[current];
        list->move(list->x(), listTopOrigin - restPosition);
        bar->setEnabled(false);
        bar->hide();
        if (current == TextTab)
            m_widgets.addText->resize(addTextWidth, m_widgets.addText->height());
    }
    showRowsInView(current);
}

// The old row is reset before the new one is set, so highlighting the element that is already
// highlighted leaves its row highlighted. An element that does not exist gives identity 0, so no
// row is highlighted and m_highlightShown turns false. The identity is looked up in both maps.
void LayersPanel::highlight(ElementRef element)
{
    const Composition &composition = m_document.composition();
    quint64 identity = 0;
    if (element.isComponent() && composition.hasComponent(element.index))
        identity = composition.component(element.index).identity;
    else if (element.kind == ElementRef::Kind::Text && composition.hasElement(element))
        identity = composition.text(element.index).identity;
    if (PictureBox *previous = m_componentRows.value(m_highlighted, nullptr))
        previous->setPicture(m_normalPicture);
    if (PictureBox *previous = m_textRows.value(m_highlighted, nullptr))
        previous->setPicture(m_normalPicture);
    m_highlighted = identity;
    m_highlightShown = identity != 0;
    if (PictureBox *row = m_componentRows.value(identity, nullptr))
        row->setPicture(m_highlightPicture);
    if (PictureBox *row = m_textRows.value(identity, nullptr))
        row->setPicture(m_highlightPicture);
}

// m_highlighted stays, so rows filled later get the normal picture through m_highlightShown, and a
// later highlight still resets this row.
void LayersPanel::clearHighlight()
{
    m_highlightShown = false;
    if (PictureBox *row = m_componentRows.value(m_highlighted, nullptr))
        row->setPicture(m_normalPicture);
    if (PictureBox *row = m_textRows.value(m_highlighted, nullptr))
        row->setPicture(m_normalPicture);
}

// This goes through componentRow and textRow, so a highlighted element out of sight is given a
// bound row, while a gone one gives null.
PictureBox *LayersPanel::highlightedRow() const
{
    const Composition &composition = m_document.composition();
    if (const int index = m_highlighted ? composition.componentIndexOf(m_highlighted) : 0)
        return componentRow(index);
    if (const int id = m_highlighted ? composition.textIdOf(m_highlighted) : 0)
        return textRow(id);
    return nullptr;
}

// Only bound rows are marked here; rows bound later are marked when they are filled.
void LayersPanel::refreshMarks()
{
    const Composition &composition = m_document.composition();
    for (auto row = m_componentRows.cbegin(); row != m_componentRows.cend(); ++row)
        m_marks.show(row.value(), ElementRef::component(composition.componentIndexOf(row.key())));
    for (auto row = m_textRows.cbegin(); row != m_textRows.cend(); ++row)
        m_marks.show(row.value(), ElementRef::text(composition.textIdOf(row.key())));
}

void LayersPanel::selectFromLayerRow(int componentIndex, Qt::MouseButton button, QPoint globalPos,
                                     Qt::KeyboardModifiers modifiers)
{
    // Focus moves to the holder on any press, even one of another button that is then ignored.
    m_widgets.focusHolder->setFocus();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // A right press during a drag-move still selects and opens the menu.
    if (button == Qt::LeftButton && m_drag.moving)
        return;
    // When gathers takes the press, neither the selection nor a menu is touched here.
    if (m_gathers(ElementRef::component(componentIndex), button, modifiers))
        return;
    // The selection changes before the menu opens, so the menu's actions see the pressed component
    // selected.
    m_document.selectionModel().set(withComponent(m_document.selection(), componentIndex));
    if (button == Qt::RightButton) {
        m_menus.layer->popup(globalPos);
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
    // Unlike a component's row, a text's row does not check for a drag-move, and it moves focus
    // only once the press selects.
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    if (m_gathers(ElementRef::text(textId), button, modifiers))
        return;
    selectText(textId);
    if (button == Qt::RightButton) {
        m_menus.text->popup(globalPos);
    }
}

void LayersPanel::wheel(int tab, int notches)
{
    QScrollBar *bar = m_widgets.layerListBars[tab];
    // Positive notches, a turn away from the user, lower the value toward the list's top: from 30,
    // two notches give 10.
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
        // Partial turns add up per tab: 60 and then 90 give 150, which is one notch with 30 left
        // over. The % keeps the sign, so -150 leaves -30.
        const int delta = m_wheelRemainder[tab] + static_cast<QWheelEvent *>(event)->angleDelta().y();
        m_wheelRemainder[tab] = delta % QWheelEvent::DefaultDeltasPerStep;
        const int notches = delta / QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0)
            wheel(tab, notches);
        // A wheel event on a bar, or on a list whose bar shows, is consumed even below a whole
        // notch, so the bar's own wheel scrolling never runs.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
