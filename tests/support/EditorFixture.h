#pragma once

#include "app/Editor.h"
#include "app/MainWindow.h"
#include "support/ScriptedPrompts.h"

#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

/// A started editor on a throw-away program folder with a textures folder beside it,
/// its main window shown and active, its questions answered by a script.
class EditorFixture
{
public:
    /// `adjust` may change the options, or write settings into the program folder,
    /// before the editor is made; `script` gives answers to questions of the start;
    /// `beforeShow` may change the main window before it is first shown.
    /// Every change of the document that an input event brings about outside a recorded
    /// edit, an undo or redo, an open or a layout fails the test.
    explicit EditorFixture(const std::function<void(EditorOptions &)> &adjust = {},
                           const std::function<void(ScriptedPrompts &)> &script = {},
                           const std::function<void(MainWindow &)> &beforeShow = {});
    ~EditorFixture();
    EditorFixture(const EditorFixture &) = delete;
    EditorFixture &operator=(const EditorFixture &) = delete;

    Editor &editor() { return *m_editor; }
    MainWindow &window() { return m_editor->window(); }
    const MainWindowWidgets &widgets() { return m_editor->window().widgets(); }
    Composition &composition() { return m_editor->composition(); }
    ScriptedPrompts &prompts() { return *m_prompts; }

    /// TexturesRoot, with its final separator.
    QString texturesRoot() const { return m_editor->texturesRoot(); }
    /// Writes a texture of one colour below TexturesRoot; returns its native full path.
    QString texture(const QString &relative, QSize size, QColor colour = Qt::darkCyan);
    /// Writes any bytes at a path below the test folder; returns its native full path.
    QString file(const QString &relative, const QByteArray &bytes);
    QString folder() const { return m_dir.path(); }
    /// Where the editor keeps its recovery snapshot, below the test folder, unless
    /// `adjust` named another.
    QString recoveryFolder() const { return m_dir.filePath(QStringLiteral("recovery")); }

    /// Drops files on `target` (the main window when null) as the system shell would.
    void drop(const QStringList &paths, QWidget *target = nullptr);

    /// Types into a box and presses Enter, which hands the focus on and applies the box.
    void enter(QLineEdit *edit, const QString &text);

    /// Mouse actions at Canvas positions. While a button is held, moves and the release
    /// go to the pressed widget, as Qt's mouse grab does for a real mouse; otherwise to
    /// the widget under the pointer.
    void press(QWidget *widget, QPoint canvasPos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void moveTo(QPoint canvasPos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(QPoint canvasPos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// The widget that paints the Canvas's components and texts and takes the pointer for them.
    QWidget *elementLayer();
    /// A press on the Canvas's elements at a Canvas position, past any handle or outline
    /// over them: the element that takes the pointer there gets it.
    void pressElements(QPoint canvasPos, Qt::MouseButton button = Qt::LeftButton,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// A press that goes to `element` at a Canvas position even where others lie over it,
    /// which then holds the pointer until the release.
    void pressElement(ElementRef element, QPoint canvasPos, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// An element's box on the Canvas widget, as shown at the present scale.
    QRect shownRect(ElementRef element);
    /// What the Canvas shows in an element's box, over nothing but transparency.
    QImage shownPixels(ElementRef element);

    /// The ActivityLog's messages, newest first, without their ">> ".
    QStringList log() const;

    /// Ends the editor as the end of the program does; the test folder stays.
    void endEditor() { m_editor.reset(); }

    /// Tells each unrecorded change to `report` instead of failing the test.
    void reportUnrecordedChanges(std::function<void(const QString &fault)> report);

private:
    void watchEvent();
    void checkEvent(QEvent::Type type);
    QPoint inWindow(QPoint canvasPos);
    QWidget *receiver(QPoint canvasPos);

    QPointer<QWidget> m_pressed;
    QTemporaryDir m_dir;
    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<Editor> m_editor;
    int m_watcher = -1;
};
