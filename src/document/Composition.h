#pragma once

#include "AttributeBag.h"
#include "GuiValues.h"
#include "KeptFiles.h"
#include "SaveReferenceKeys.h"
#include "UnreadReferences.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Editor-only state of an element, kept in the document but never saved: a locked one
/// cannot be taken or moved on the Canvas, a hidden one is not drawn there.
struct ElementFlags
{
    bool locked = false;
    bool hidden = false;

    friend bool operator==(ElementFlags a, ElementFlags b) { return a.locked == b.locked && a.hidden == b.hidden; }
    friend bool operator!=(ElementFlags a, ElementFlags b) { return !(a == b); }
};

/// One of the two editor-only states of an element.
enum class ElementFlag { Lock, Hide };

/// An image or button component: its configuration, its box on the Canvas (pixels) and
/// the texture it shows, decoded once and shared by the Canvas and the layers panel.
struct ComponentRecord
{
    AttributeBag bag;
    QRect rect;
    QImage picture;
    /// Names the record for its whole life, whatever its index becomes; given by the
    /// composition when the record is added, and never given again.
    quint64 identity = 0;
    /// The title of its layer row: the texture's file name, or the source row's for a copy.
    QString rowTitle{};
    ElementFlags flags{};
};

/// Where a component's row sits: the image (0) or button (1) tab and its 1-based place
/// in that tab's list.
struct RowPlace
{
    int tab = 0;
    int position = 0;

    friend bool operator==(RowPlace a, RowPlace b) { return a.tab == b.tab && a.position == b.position; }
    friend bool operator!=(RowPlace a, RowPlace b) { return !(a == b); }
};

/// A text component: its configuration, the caption shown and its box on the Canvas.
struct TextRecord
{
    AttributeBag bag;
    QString caption;
    QRect rect;
    /// As a component's: stable, given when added, never reused.
    quint64 identity = 0;
    ElementFlags flags{};
};

/// The GUI background: the menu's base texture as the Canvas shows it. Its saved values
/// are the composition's GuiValues.
struct BackgroundRecord
{
    /// Before the first drop the box keeps the size of the empty picture box (233 × 91),
    /// which the canvas layout already reserves room for.
    QRect rect{8, 8, 233, 91};
    QImage picture;
    bool set = false;
    bool locked = false;
};

/// One element of the Canvas, named by kind and 1-based index.
struct ElementRef
{
    enum class Kind { Nothing, Background, Component, Text };

    Kind kind = Kind::Nothing;
    int index = 0;

    static ElementRef background() { return {Kind::Background, 0}; }
    static ElementRef component(int index) { return {Kind::Component, index}; }
    static ElementRef text(int id) { return {Kind::Text, id}; }

    bool isComponent() const { return kind == Kind::Component; }
    friend bool operator==(ElementRef a, ElementRef b) { return a.kind == b.kind && a.index == b.index; }
    friend bool operator!=(ElementRef a, ElementRef b) { return !(a == b); }
};

/// The layer tab of a component's kind: buttons (1) or images (0).
int kindTab(const AttributeBag &bag);

/// Where the element that was at `index` is after the one at `from` moved to `to`.
inline int indexAfterMove(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (from > to && index >= to && index < from)
        return index + 1;
    return index;
}

/// The document: every component and text with its bag and Canvas box, and the GUI
/// background. Indices are 1-based and dense, as the widgets that show them carry.
/// The mutators are the only way to change it; each one announces what changed.
class Composition : public QObject
{
    Q_OBJECT

public:
    explicit Composition(QObject *parent = nullptr);

    /// A copy of every record as it is now, identities included, that later changes to
    /// this composition do not reach.
    std::unique_ptr<Composition> snapshot() const;
    /// The index of the component, or the id of the text, with that identity; 0 when it
    /// is gone.
    int componentIndexOf(quint64 identity) const;
    int textIdOf(quint64 identity) const;

    int componentCount() const { return int(m_components.size()); }
    const ComponentRecord &component(int index) const { return m_components.at(index - 1); }
    bool hasComponent(int index) const { return index >= 1 && index <= componentCount(); }
    /// Appends a component with a fresh identity; its row goes to the end of the tab of
    /// its kind.
    int addComponent(ComponentRecord record);
    /// Puts a component that was here before back at `index` with its own identity and
    /// its row at `row`; later components take the index one higher.
    void insertComponent(int index, ComponentRecord record, RowPlace row);
    void setComponentRect(int index, const QRect &rect);
    void setComponentBag(int index, const AttributeBag &bag);
    void setComponentPicture(int index, const QImage &picture);
    /// Removes a component; every later one takes the index one lower.
    void removeComponent(int index);
    /// Moves a component to `index`, and so in the stacking and the saved lists; those
    /// between close up or make room. Rows stay as they are.
    void moveComponent(int from, int to);
    RowPlace rowPlace(int index) const;
    /// Moves a component's row; the later rows of both tabs close up or make room.
    void setRowPlace(int index, RowPlace row);
    /// The identities of a tab's rows, top first.
    const std::vector<quint64> &rowOrder(int tab) const { return m_rows.at(tab); }
    /// Puts every row at once; both lists together hold each component once.
    void setRowOrders(const std::array<std::vector<quint64>, 2> &rows);

    int textCount() const { return int(m_texts.size()); }
    const TextRecord &text(int id) const { return m_texts.at(id - 1); }
    int addText(TextRecord record);
    /// Puts a text that was here before back at `id` with its own identity; later texts
    /// take the id one higher, in their bags' "id" too.
    void insertText(int id, TextRecord record);
    void setTextRect(int id, const QRect &rect);
    void setTextBag(int id, const AttributeBag &bag);
    void setTextCaption(int id, const QString &caption);
    /// Removes a text; every later one takes the id one lower, in its bag's "id" too.
    void removeText(int id);

    const BackgroundRecord &background() const { return m_background; }
    QRect backgroundRect() const { return m_background.rect; }
    void setBackgroundRect(const QRect &rect);
    /// Puts the background's corner at `topLeft` and carries every component and text
    /// along, so their places from the background stay as they are: one change for a
    /// layout, announced by `placesShifted` and `backgroundChanged`, and none per element.
    void moveBackgroundWithElements(QPoint topLeft);
    void setBackgroundPicture(const QImage &picture);
    /// The first background has been loaded; only an undo goes back.
    void markBackgroundSet(bool set = true);

    /// The GUI background's saved values, as the GUI boxes show them.
    const GuiValues &guiValues() const { return m_gui; }
    void setGuiValues(const GuiValues &values);

    /// Where the last save wrote the record with this identity, also after it was removed:
    /// kept apart from what undo takes and brings back, so that no undo or redo changes
    /// it. A record's bag names the same files ("src", "src_hovertext"), which is how a
    /// save, an open or a test hands them over: adding a record or setting its bag records
    /// what the bag names, while a record put back keeps what was recorded for it.
    SaveReferences saveReferences(quint64 identity) const { return m_saveReferences.value(identity); }
    /// Records where a save wrote a record, which may have been removed meanwhile.
    void setSaveReferences(quint64 identity, const SaveReferences &references);

    /// What the open of this document could not read but a save over the same GUI file
    /// keeps referring to; like the save references, never undone.
    const UnreadReferences &unreadReferences() const { return m_unreadReferences; }
    void setUnreadReferences(UnreadReferences unread) { m_unreadReferences = std::move(unread); }

    /// The opened set's files and those saves of this run wrote; like the unread
    /// references, never undone.
    const KeptFiles &keptFiles() const { return m_keptFiles; }
    void setKeptFiles(KeptFiles kept) { m_keptFiles = std::move(kept); }
    void keepFile(const QString &path, KeptFiles::File file) { m_keptFiles.files.insert(path, std::move(file)); }
    void forgetFile(const QString &path) { m_keptFiles.files.remove(path); }

    /// Calls `call` once, right before the next mutator changes anything, with the
    /// document still as it was; an empty function cancels a call not yet made. Lets the
    /// history take the document only for edits that change it.
    void callBeforeNextChange(std::function<void()> call) { m_beforeNextChange = std::move(call); }

    /// A component's, a text's or the background's lock and hide state; the background is
    /// never hidden.
    ElementFlags elementFlags(ElementRef element) const;
    void setElementFlags(ElementRef element, ElementFlags flags);

    /// The background, or a component or text that exists.
    bool hasElement(ElementRef element) const;
    /// The box of any element; an empty rectangle for Nothing or a missing index.
    QRect elementRect(ElementRef element) const;
    void setElementRect(ElementRef element, const QRect &rect);
    /// The bag of a component or text; the background has none.
    AttributeBag elementBag(ElementRef element) const;
    void setElementBag(ElementRef element, const AttributeBag &bag);

signals:
    void componentAdded(int index);
    void componentRectChanged(int index);
    void componentBagChanged(int index);
    void componentPictureChanged(int index);
    /// Sent after the removal: `index` now names the component that followed, if any.
    void componentRemoved(int index);
    /// Sent after the move: `to` names the moved component.
    void componentMoved(int from, int to);
    void rowPlaceChanged(int index);
    void rowOrdersChanged();
    void textAdded(int id);
    void textRectChanged(int id);
    void textBagChanged(int id);
    void textCaptionChanged(int id);
    /// Sent after the removal and the renumbering of the later texts.
    void textRemoved(int id);
    void backgroundChanged();
    /// Every component and text moved by `offset` with the background.
    void placesShifted(QPoint offset);
    void guiValuesChanged();
    void elementFlagsChanged(ElementRef element);

private:
    void aboutToChange()
    {
        if (m_beforeNextChange)
            std::exchange(m_beforeNextChange, {})();
    }

    std::vector<ComponentRecord> m_components;
    std::vector<TextRecord> m_texts;
    /// Each record's place in its list (0-based) by identity, so that an undo, which names
    /// every record it restores by identity, finds each without a search. Every mutator
    /// that adds, removes or reorders records renumbers the places it shifted.
    QHash<quint64, int> m_componentPlaces;
    QHash<quint64, int> m_textPlaces;
    BackgroundRecord m_background;
    GuiValues m_gui;
    std::array<std::vector<quint64>, 2> m_rows;
    quint64 m_nextIdentity = 1;
    QHash<quint64, SaveReferences> m_saveReferences;
    UnreadReferences m_unreadReferences;
    KeptFiles m_keptFiles;
    std::function<void()> m_beforeNextChange;
};
