/*
 * Binds row widgets to elements on demand and to the rows each list shows. A bound row sits in a
 * map by element identity. An unbound row is parked in the hidden holder and kept on a spare list,
 * and the next binding takes a spare before it creates a row. The in-view passes work out the
 * places in sight, then park and free each bound row outside them, then bind and fill the rest in
 * place order. Content is written only when a row is newly bound; later changes reach bound rows
 * through the panel's signal handlers.
 */
#include "LayersPanel.h"

#include "LayerRow.h"
#include "TextRow.h"
#include "document/Document.h"
#include "canvas/CanvasDrag.h"

#include <QFrame>
#include <QGroupBox>

// The rows in sight: which elements have a row widget, and what each shows.

LayerRow *LayersPanel::componentRow(int componentIndex) const
{
    // Handing a row out changes what the panel shows, never the document.
    return const_cast<LayersPanel *>(this)->handOutComponentRow(componentIndex);
}

TextRow *LayersPanel::textRow(int textId) const
{
    return const_cast<LayersPanel *>(this)->handOutTextRow(textId);
}

// A missing component gives null. A row that is already bound is returned as it is, without
// refilling.
LayerRow *LayersPanel::handOutComponentRow(int componentIndex)
{
    const Composition &composition = m_document.composition();
    if (!composition.hasComponent(componentIndex))
        return nullptr;
    bool fresh = false;
    LayerRow *row = bindComponentRow(composition.component(componentIndex).identity, fresh);
    if (fresh)
        fillComponentRow(row, componentIndex, composition.rowPlace(componentIndex), true);
    return row;
}

TextRow *LayersPanel::handOutTextRow(int textId)
{
    const Composition &composition = m_document.composition();
    // Text ids run from 1 to textCount, and they also serve as the places in the text list.
    if (textId < 1 || textId > composition.textCount())
        return nullptr;
    bool fresh = false;
    TextRow *row = bindTextRow(composition.text(textId).identity, fresh);
    if (fresh)
        fillTextRow(row, textId, true);
    return row;
}

// fresh reports a row newly bound here, which the caller must fill. Spare rows are taken last in,
// first out.
LayerRow *LayersPanel::bindComponentRow(quint64 identity, bool &fresh)
{
    LayerRow *row = m_componentRows.value(identity);
    fresh = !row;
    if (row)
        return row;
    if (m_spareComponentRows.empty()) {
        row = createComponentRow();
    } else {
        row = m_spareComponentRows.back();
        m_spareComponentRows.pop_back();
    }
    m_componentRows.insert(identity, row);
    return row;
}

TextRow *LayersPanel::bindTextRow(quint64 identity, bool &fresh)
{
    TextRow *row = m_textRows.value(identity);
    fresh = !row;
    if (row)
        return row;
    if (m_spareTextRows.empty()) {
        row = createTextRow();
    } else {
        row = m_spareTextRows.back();
        m_spareTextRows.pop_back();
    }
    m_textRows.insert(identity, row);
    return row;
}

LayerRow *LayersPanel::createComponentRow()
{
    // A new row starts parked, blank and with the normal picture; fillComponentRow gives it
    // content and a list.
    auto *row = new LayerRow(m_parkedRows, m_normalPicture, QString(), QImage());
    connect(row, &LayerRow::pressed, this, &LayersPanel::selectFromLayerRow);
    // This is connected after the selection slot, so a press selects before a drag starts; the
    // drag is given the row count of the component's tab.
    connect(row, &LayerRow::pressed, this,
            [this, row](int index, Qt::MouseButton button, QPoint globalPos, Qt::KeyboardModifiers modifiers) {
        // A Ctrl press adds the row's element to the selection; it carries no row away.
        if (button == Qt::LeftButton && !modifiers.testFlag(Qt::ControlModifier) && !m_drag.moving)
            m_rowDrag.press(row, globalPos, rowCount(LayerTab(m_document.composition().rowPlace(index).tab)));
    });
    connect(row->eventLabel(), &RowEventLabel::dragged, this, [this](QPoint global) { m_rowDrag.follow(global); });
    connect(row->eventLabel(), &RowEventLabel::released, this, [this] {
        // When release() gives false, the rows' stacking is left as it is.
        if (!m_rowDrag.release())
            return;
        // The dragged row was raised; the lower neighbour lies on top again.
        for (int tab : {ImageTab, ButtonTab}) {
            for (PictureBox *shown : m_rowsInView[tab])
                shown->raise();
        }
    });
    connect(row, &LayerRow::flagClicked, this, [this](int index, ElementFlag flag) {
        // The flag changes through toggleElementFlag with the document's history.
        toggleElementFlag(m_document.composition(), m_document.history(), ElementRef::component(index), flag);
    });
    row->eventLabel()->installEventFilter(this); // the wheel over a row scrolls its list
    return row;
}

TextRow *LayersPanel::createTextRow()
{
    auto *row = new TextRow(m_parkedRows, m_normalPicture, 1);
    connect(row, &TextRow::pressed, this, &LayersPanel::selectFromTextRow);
    connect(row, &TextRow::flagClicked, this, [this](int id, ElementFlag flag) {
        toggleElementFlag(m_document.composition(), m_document.history(), ElementRef::text(id), flag);
    });
    row->nameLabel()->installEventFilter(this); // the wheel over a row scrolls its list
    return row;
}

const QImage &LayersPanel::pictureFor(quint64 identity) const
{
    // This lets a row filled later match the state that highlight and clearHighlight left.
    return identity == m_highlighted && m_highlightShown ? m_highlightPicture : m_normalPicture;
}

void LayersPanel::fillComponentRow(LayerRow *row, int componentIndex, RowPlace place, bool fresh)
{
    row->setComponentIndex(componentIndex);
    // The position and the parent are set only when they change, so scrolling does not move rows
    // that stay bound.
    if (row->tabPosition() != place.position || fresh)
        row->setTabPosition(place.position);
    QFrame *list = m_widgets.layerLists[place.tab];
    // Reparenting also covers a row that moves between the image list and the button list.
    if (row->parentWidget() != list)
        row->setParent(list);
    // A row that stays bound keeps its content; only a newly bound row reads the record.
    if (fresh) {
        const ComponentRecord &record = m_document.composition().component(componentIndex);
        row->nameLabel()->setText(record.rowTitle);
        row->thumbnail()->setPicture(record.picture);
        row->flagToggles().show(record.flags);
        row->setPicture(pictureFor(record.identity));
        m_marks.show(row, ElementRef::component(componentIndex));
    }
    // setParent hides a widget, so a row arriving from the holder or from another list is shown
    // again here.
    if (row->isHidden())
        row->show();
}

void LayersPanel::fillTextRow(TextRow *row, int textId, bool fresh)
{
    if (row->textId() != textId || fresh)
        row->setTextId(textId);
    QFrame *list = m_widgets.layerLists[TextTab];
    if (row->parentWidget() != list)
        row->setParent(list);
    if (fresh) {
        const TextRecord &record = m_document.composition().text(textId);
        row->setCaption(record.caption);
        row->flagToggles().show(record.flags);
        row->setPicture(pictureFor(record.identity));
        m_marks.show(row, ElementRef::text(textId));
    }
    if (row->isHidden())
        row->show();
}

RowSpan LayersPanel::placesInView(int tab, int firstTop, int count) const
{
    // What the layers group does not clip away, in the list's own coordinates.
    const QFrame *list = m_widgets.layerLists[tab];
    // With the list at y 14, top is 0; scrolled to y -15, its first 15 pixels are clipped and top
    // is 15.
    const int top = std::max(0, -list->y());
    // Bottom is the group's height in list coordinates, capped at the list's height.
    const int bottom = std::min(list->height(), m_widgets.layersGroup->height() - list->y());
    // rowsInSight turns the visible pixels into the first and last 1-based places, with rows
    // starting at firstTop.
    return rowsInSight(firstTop, count, top, bottom);
}

void LayersPanel::showComponentRowsInView()
{
    const Composition &composition = m_document.composition();
    std::array<RowSpan, 2> spans;
    // Maps each identity in sight to its tab.
    QHash<quint64, int> wanted;
    for (int tab = 0; tab < 2; ++tab) {
        spans[tab] = placesInView(tab, 0, rowCount(LayerTab(tab)));
        for (int place = spans[tab].first; place <= spans[tab].last; ++place)
            wanted.insert(composition.rowOrder(tab)[place - 1], tab);
    }
    // Rows outside every span are parked and made spare first, so the binding below reuses them
    // instead of making new ones.
    for (auto bound = m_componentRows.begin(); bound != m_componentRows.end();) {
        if (wanted.contains(bound.key())) {
            ++bound;
            continue;
        }
        park(bound.value());
        m_spareComponentRows.push_back(bound.value());
        bound = m_componentRows.erase(bound);
    }
    for (int tab = 0; tab < 2; ++tab) {
        std::vector<PictureBox *> inView;
        bool entered = false;
        for (int place = spans[tab].first; place <= spans[tab].last; ++place) {
            const quint64 identity = composition.rowOrder(tab)[place - 1];
            bool fresh = false;
            LayerRow *row = bindComponentRow(identity, fresh);
            // entered marks a row that is newly bound or arrives from another parent; after such a
            // row the stacking must be redone.
            entered = entered || fresh || row->parentWidget() != m_widgets.layerLists[tab];
            fillComponentRow(row, composition.componentIndexOf(identity), {tab, place}, fresh);
            inView.push_back(row);
        }
        // Neighbours overlap by their one-pixel rim: the lower row lies on top.
        if (entered) {
            // Raising in place order puts each lower row above the one before it.
            for (PictureBox *row : inView)
                row->raise();
        }
        // Kept so that a finished row drag can raise these rows again in the same order.
        m_rowsInView[tab] = std::move(inView);
    }
}

void LayersPanel::showTextRowsInView()
{
    const Composition &composition = m_document.composition();
    // Text rows start at firstTextRowTop in their list.
    const RowSpan span = placesInView(TextTab, firstTextRowTop, composition.textCount());
    QHash<quint64, int> wanted;
    for (int id = span.first; id <= span.last; ++id)
        wanted.insert(composition.text(id).identity, id);
    for (auto bound = m_textRows.begin(); bound != m_textRows.end();) {
        if (wanted.contains(bound.key())) {
            ++bound;
            continue;
        }
        park(bound.value());
        m_spareTextRows.push_back(bound.value());
        bound = m_textRows.erase(bound);
    }
    std::vector<PictureBox *> inView;
    bool entered = false;
    for (int id = span.first; id <= span.last; ++id) {
        bool fresh = false;
        TextRow *row = bindTextRow(composition.text(id).identity, fresh);
        entered = entered || fresh || row->parentWidget() != m_widgets.layerLists[TextTab];
        fillTextRow(row, id, fresh);
        inView.push_back(row);
    }
    if (entered) {
        for (PictureBox *row : inView)
            row->raise();
    }
    m_rowsInView[TextTab] = std::move(inView);
}

// A component rebind always covers both the image list and the button list, whichever one changed.
void LayersPanel::showRowsInView(int tab)
{
    if (tab == TextTab)
        showTextRowsInView();
    else
        showComponentRowsInView();
}

void LayersPanel::park(PictureBox *row)
{
    // The row moves into the hidden holder and is hidden with it; a row that is already there is
    // not reparented again.
    if (row->parentWidget() != m_parkedRows)
        row->setParent(m_parkedRows);
}
