/*
 * Filters events on the two focus holders and on a set of named panels. A left press on a panel
 * moves the keyboard focus to the component focus holder. On the holders, arrows nudge the
 * selected element, Ctrl+D copies the selected component, and Ctrl+S saves. The layer menu's copy
 * action runs the same copy.
 */
#include "KeyboardShortcuts.h"

#include "ResizeHandles.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "export/SaveFlow.h"
#include "layers/ComponentLifecycle.h"
#include "model/Numbers.h"
#include "widgets/FocusHolder.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Pixels moved by each arrow press.
constexpr int nudgePixels = 2;

// Panels and captions whose left press only takes the focus away from the edits.
const char16_t *const focusTakingNames[] = {
    u"外形框_绘制区", u"图片框_保存", u"图片框_GUI属性", u"图片框_组件属性", u"分组框_设置",
    u"外形框_图层_图片", u"外形框_图层_按钮", u"外形框_图层_文字", u"透明标签14", u"透明标签13",
    u"透明标签15", u"透明标签17", u"透明标签4", u"透明标签5", u"透明标签7", u"透明标签8", u"透明标签6",
};

// "Ctrl+" means Ctrl alone among Ctrl, Shift and Alt.
bool withCtrlAlone(const QKeyEvent *key)
{
    // Ctrl+S counts, but Ctrl+Shift+S does not.
    return (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

QPoint arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Up: return {0, -nudgePixels};
    case Qt::Key_Down: return {0, nudgePixels};
    case Qt::Key_Left: return {-nudgePixels, 0};
    case Qt::Key_Right: return {nudgePixels, 0};
    default: return {};
    }
}

} // namespace

KeyboardShortcuts::KeyboardShortcuts(Editor &editor) : QObject(&editor), m_editor(editor)
{
    const MainWindowWidgets &w = editor.window().widgets();
    w.focusHolder->installEventFilter(this);
    w.textFocusHolder->installEventFilter(this);
    // The layer menu's copy item is the same command as Ctrl+D.
    QAction *copy = editor.window().contextMenus().copy;
    copy->setEnabled(true);
    // Copies only when the selection is a component that still exists.
    connect(copy, &QAction::triggered, this, [this] {
        const ElementRef selection = m_editor.selection().element;
        if (selection.isComponent() && m_editor.composition().hasComponent(selection.index))
            copyComponent(m_editor, selection.index);
    });
    // Names that match no child are skipped.
    for (const char16_t *name : focusTakingNames) {
        if (QWidget *widget = editor.window().findChild<QWidget *>(QString::fromUtf16(name)))
            widget->installEventFilter(this);
    }
}

bool KeyboardShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    const MainWindowWidgets &w = m_editor.window().widgets();
    // Presses on other watched widgets pass on unconsumed; only a left one moves the focus.
    if (event->type() == QEvent::MouseButtonPress && watched != w.focusHolder && watched != w.textFocusHolder) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            w.focusHolder->setFocus();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress || (watched != w.focusHolder && watched != w.textFocusHolder))
        return QObject::eventFilter(watched, event);

    const auto *key = static_cast<QKeyEvent *>(event);
    // Arrows are tried first, whatever the modifiers.
    if (nudge(watched == w.textFocusHolder, key))
        return true;
    const Selection &selection = m_editor.selection();
    // Ctrl+D works only on the component holder, and only when a component is both selected and
    // present.
    if (watched == w.focusHolder && key->key() == Qt::Key_D && withCtrlAlone(key) && selection.hasComponent()
        && selection.kind == SelectionKind::Component && m_editor.composition().hasComponent(selection.element.index)) {
        copyComponent(m_editor, selection.element.index);
        return true;
    }
    // Ctrl+S saves from either holder.
    if (key->key() == Qt::Key_S && withCtrlAlone(key)) {
        m_editor.saveFlow().saveComposition();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardShortcuts::nudge(bool forText, const QKeyEvent *key)
{
    const QPoint step = arrowStep(key->key());
    if (step.isNull())
        return false;
    const Selection &selection = m_editor.selection();
    // The text holder moves the selected text. The component holder moves selection.element, which
    // is refused below when it is the background.
    const ElementRef element = forText ? ElementRef::text(selection.text) : selection.element;
    const SelectionKind kind = forText ? SelectionKind::Text : SelectionKind::Component;
    Composition &composition = m_editor.composition();
    if (selection.kind != kind || element.kind == ElementRef::Kind::Background || !composition.hasElement(element))
        return false;

    const QRect box = composition.elementRect(element).translated(step);
    composition.setElementRect(element, box);
    // Only components have resize handles to re-place.
    if (!forText)
        m_editor.handles().place();
    const ComponentEdits &edits = m_editor.window().widgets().component;
    const QPoint background = composition.backgroundRect().topLeft();
    // The edit boxes show the position relative to the background's top-left corner, in
    // pixelsAsUnits.
    edits.x->setText(pixelsAsUnits(box.left() - background.x()));
    edits.y->setText(pixelsAsUnits(box.top() - background.y()));
    // Only the moved axis is stored, so a centred other axis stays "-1".
    const bool horizontal = step.x() != 0;
    // The bag gets the same text that was just written to the edit box for that axis.
    composition.setElementBag(element, bagSet(composition.elementBag(element), horizontal ? u"x" : u"y",
                                              horizontal ? edits.x->text() : edits.y->text()));
    return true;
}
