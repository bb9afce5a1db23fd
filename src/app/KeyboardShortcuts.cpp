/*
 * Serves the editor's keys by filtering events on the window's two focus holders and on a fixed
 * list of named panels. A left press on a listed panel hands the focus to the component holder, so
 * later keys reach this filter. A key press on a holder goes first to arrow nudging, then Delete,
 * then the Ctrl-only letters; anything else goes back to Qt. A nudge moves the selected component
 * or text, or every unlocked group member, inside a RecordedEdit of kind Nudge, then refreshes the
 * resize handles and reports the new place through placeStepped.
 */
#include "KeyboardShortcuts.h"

#include "MainWindow.h"
#include "SaveFlow.h"
#include "document/Document.h"
#include "document/Numbers.h"
#include "edits/Placement.h"
#include "canvas/CanvasPicking.h"
#include "canvas/FocusHolder.h"
#include "canvas/GroupSelection.h"
#include "canvas/ResizeHandles.h"
#include "panels/ElementCommands.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Units per plain arrow press, as arrowStep reads them; with Shift the step is 2 × 10 = 20.
constexpr int nudgePixels = 2;
// Shift moves by ten units, for crossing a menu quickly.
constexpr int shiftedNudgeFactor = 10;

// Panels and captions whose left press only takes the focus away from the edits.
const char16_t *const focusTakingNames[] = {
    u"外形框_绘制区", u"图片框_保存", u"图片框_GUI属性", u"图片框_组件属性", u"分组框_设置",
    u"外形框_图层_图片", u"外形框_图层_按钮", u"外形框_图层_文字", u"透明标签14", u"透明标签13",
    u"透明标签15", u"透明标签17", u"透明标签4", u"透明标签5", u"透明标签7", u"透明标签8", u"透明标签6",
};

// "Ctrl+" means Ctrl alone among Ctrl, Shift and Alt.
bool withCtrlAlone(const QKeyEvent *key)
{
    // Other modifier bits, such as Meta or the keypad flag, are masked away and ignored;
    // Ctrl+Shift+S gives false.
    return (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

// Maps an arrow to its offset in units, with y growing downward; any other key gives a null point,
// which nudge reads as not an arrow. Example: Shift+Left gives (-20, 0).
QPoint arrowStep(const QKeyEvent *key)
{
    const int pixels = key->modifiers() & Qt::ShiftModifier ? nudgePixels * shiftedNudgeFactor : nudgePixels;
    switch (key->key()) {
    case Qt::Key_Up: return {0, -pixels};
    case Qt::Key_Down: return {0, pixels};
    case Qt::Key_Left: return {-pixels, 0};
    case Qt::Key_Right: return {pixels, 0};
    default: return {};
    }
}

} // namespace

KeyboardShortcuts::KeyboardShortcuts(KeyboardShortcutParts parts, QObject *parent)
    : QObject(parent), m_parts(std::move(parts)), m_document(m_parts.document)
{
    const MainWindowWidgets &w = m_parts.window.widgets();
    w.focusHolder->installEventFilter(this);
    w.textFocusHolder->installEventFilter(this);
    // A name the window does not contain is skipped without notice.
    for (const char16_t *name : focusTakingNames) {
        if (QWidget *widget = m_parts.window.findChild<QWidget *>(QString::fromUtf16(name)))
            widget->installEventFilter(this);
    }
}

bool KeyboardShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    const MainWindowWidgets &w = m_parts.window.widgets();
    // A press on a listed panel: only a left press moves the focus, and the event still reaches
    // the panel.
    if (event->type() == QEvent::MouseButtonPress && watched != w.focusHolder && watched != w.textFocusHolder) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            w.focusHolder->setFocus();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress || (watched != w.focusHolder && watched != w.textFocusHolder))
        return QObject::eventFilter(watched, event);

    const auto *key = static_cast<QKeyEvent *>(event);
    const bool forText = watched == w.textFocusHolder;
    // Arrows are tried before any modifier check, so Ctrl+Up nudges too.
    if (nudge(forText, key))
        return true;
    // Each command checks that its element is selected; menus run the same ones.
    ElementCommands &commands = m_parts.commands;
    // Delete acts whatever modifiers are held; the text holder deletes the text, the other holder
    // the component.
    if (key->key() == Qt::Key_Delete) {
        forText ? commands.deleteText() : commands.deleteComponent();
        return true;
    }
    if (!withCtrlAlone(key))
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_D:
        // On the text holder, Ctrl+D copies only with a group active; either way the key is used
        // up.
        if (!forText || m_parts.group.active())
            commands.copyComponent();
        return true;
    case Qt::Key_A: m_parts.group.selectAll(); return true;
    case Qt::Key_T: commands.addText(); return true;
    case Qt::Key_S: m_parts.saveFlow.saveComposition(); return true;
    default: return QObject::eventFilter(watched, event);
    }
}

// True when the key is used up. A non-arrow, or a selection that does not match this holder, gives
// false so the key goes on; a locked element still gives true.
bool KeyboardShortcuts::nudge(bool forText, const QKeyEvent *key)
{
    const QPoint step = arrowStep(key);
    if (step.isNull())
        return false;
    if (m_parts.group.active()) {
        nudgeGroup(step);
        return true;
    }
    const Selection &selection = m_document.selection();
    const ElementRef element = forText ? ElementRef::text(selection.text) : selection.element;
    const SelectionKind kind = forText ? SelectionKind::Text : SelectionKind::Component;
    Composition &composition = m_document.composition();
    // The selection must be of this holder's kind and name an existing element other than the
    // background.
    if (selection.kind != kind || element.kind == ElementRef::Kind::Background || !composition.hasElement(element))
        return false;
    // A locked element keeps its place; the key is used up all the same.
    if (!canvasCanMove(composition, element))
        return true;

    // Opened before the rectangle changes, so the move is recorded under this label.
    RecordedEdit recorded(m_document.history(), forText ? QStringLiteral("移动文本") : QStringLiteral("移动组件"),
                          EditHistory::Nudge);
    // Example: a box at (10, 20) with Shift+Right moves to (30, 20), its size unchanged.
    const QRect box = composition.elementRect(element).translated(step);
    composition.setElementRect(element, box);
    // Only components have resize handles, so a text move leaves them alone.
    if (!forText)
        m_parts.handles.place();
    emit placeStepped(element, Qt::Horizontal | Qt::Vertical);
    // Only the moved axis is stored, so a centred other axis stays "-1".
    storePlace(composition, element, step.x() != 0 ? Qt::Horizontal : Qt::Vertical);
    return true;
}

void KeyboardShortcuts::nudgeGroup(QPoint step)
{
    Composition &composition = m_document.composition();
    RecordedEdit recorded(m_document.history(), QStringLiteral("移动"), EditHistory::Nudge);
    const Qt::Orientation axis = step.x() != 0 ? Qt::Horizontal : Qt::Vertical;
    // Every member moves by the same step, so their layout relative to one another is kept.
    for (ElementRef member : m_document.selection().members) {
        // A locked member keeps its place, as it would alone.
        if (!canvasCanMove(composition, member))
            continue;
        composition.setElementRect(member, composition.elementRect(member).translated(step));
        storePlace(composition, member, axis);
    }
    const ElementRef primary = primaryElement(m_document.selection());
    // With no existing primary element, nothing is reported and the handles stay where they were.
    if (!composition.hasElement(primary))
        return;
    emit placeStepped(primary, Qt::Horizontal | Qt::Vertical);
    if (primary.isComponent())
        m_parts.handles.place();
}
