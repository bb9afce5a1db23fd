/*
 * Builds and starts an Editor in a temporary folder, and gives tests file, drop, typing and mouse
 * helpers. The prompts script, the options hook and the window hook each run before the step they
 * can affect. When the application is a WatchedApplication, a watcher feeds each event to the
 * history's unrecorded-change check. Mouse helpers take Canvas positions; press remembers its
 * widget so moves and the release go to it until the release, as a real mouse grab would.
 */
#include "EditorFixture.h"

#include "canvas/CanvasView.h"
#include "canvas/ElementLayer.h"

#include "WatchedApplication.h"
#include "document/EditHistory.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFrame>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMimeData>
#include <QTest>
#include <QUrl>

EditorFixture::EditorFixture(const std::function<void(EditorOptions &)> &adjust,
                             const std::function<void(ScriptedPrompts &)> &script,
                             const std::function<void(MainWindow &)> &beforeShow)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("program/textures")));
    // Ownership of the prompts moves to the Editor, so only a raw pointer is kept for tests to
    // queue answers.
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    if (script)
        script(*prompts);
    // Defaults come first so `adjust` can override any of them, the recovery folder included.
    EditorOptions options{m_dir.filePath(QStringLiteral("program")), {}, m_dir.filePath(QStringLiteral("temp")), 5};
    options.savePauseMilliseconds = 0;
    options.recoveryFolder = m_dir.filePath(QStringLiteral("recovery"));
    if (adjust)
        adjust(options);
    m_editor = std::make_unique<Editor>(options, std::move(prompts));
    if (beforeShow)
        beforeShow(window());
    window().show();
    window().activateWindow();
    // A window that does not become active only warns; the tests go on.
    if (!QTest::qWaitForWindowActive(&window()))
        qWarning("the main window did not become active");
    // The editor starts only after its window is shown and active.
    m_editor->start();
    // By default each unrecorded change fails the test; tests may replace this report.
    reportUnrecordedChanges([](const QString &fault) { QTest::qFail(qPrintable(fault), __FILE__, __LINE__); });
    if (WatchedApplication *application = WatchedApplication::instance())
        m_watcher = application->addWatcher({[this] { watchEvent(); }, [this](QEvent::Type type) { checkEvent(type); }});
}

// Checks m_editor because endEditor can end the editor while the watcher stays registered until
// the destructor.
void EditorFixture::watchEvent()
{
    if (m_editor)
        m_editor->history().unrecordedChangeCheck().watch(composition());
}

void EditorFixture::checkEvent(QEvent::Type type)
{
    // The event type's name goes to the check, so a fault can say which event caused the change.
    const QString event = QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(type));
    if (m_editor)
        m_editor->history().unrecordedChangeCheck().unwatch(composition(), event);
}

EditorFixture::~EditorFixture()
{
    // The watcher is removed before the members are destroyed, so its hooks never run on a dying
    // fixture. m_editor is declared after m_dir, so the editor ends before the temporary folder is
    // deleted.
    if (WatchedApplication *application = WatchedApplication::instance())
        application->removeWatcher(m_watcher);
}

void EditorFixture::reportUnrecordedChanges(std::function<void(const QString &fault)> report)
{
    m_editor->history().unrecordedChangeCheck().enable(std::move(report), composition());
}

QString EditorFixture::texture(const QString &relative, QSize size, QColor colour)
{
    // TexturesRoot already ends with a separator, so the relative path is appended directly.
    const QString path = texturesRoot() + QDir::toNativeSeparators(relative);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // JPEG and BMP names get their own format; every other name holds PNG data.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char *format = suffix == QStringLiteral("bmp") ? "BMP"
                         : suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg") ? "JPG"
                                                                                               : "PNG";
    image.save(path, format);
    return path;
}

QString EditorFixture::file(const QString &relative, const QByteArray &bytes)
{
    const QString path = QDir::toNativeSeparators(m_dir.filePath(relative));
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return path;
}

// Sends a drag enter and then a drop, synchronously, at the receiver's centre; an 800 × 600 window
// gets them at (400, 300).
void EditorFixture::drop(const QStringList &paths, QWidget *target)
{
    QWidget *receiver = target ? target : &window();
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPointF where = QPointF(receiver->width() / 2.0, receiver->height() / 2.0);
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &enter);
    QDropEvent dropped(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &dropped);
}

void EditorFixture::enter(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    edit->insert(text); // as typed or pasted; key clicks know no Chinese
    QTest::keyClick(edit, Qt::Key_Return);
}

QStringList EditorFixture::log() const
{
    // Skips empty pieces, then removes the three characters of ">> " from each line.
    QStringList lines = m_editor->window().activityLogText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line.remove(0, 3);
    return lines;
}

QPoint EditorFixture::inWindow(QPoint canvasPos)
{
    return widgets().canvas->mapTo(&window(), canvasPos);
}

QWidget *EditorFixture::receiver(QPoint canvasPos)
{
    // The pressed widget is held by a QPointer, so a widget deleted during the drag gives null
    // here and the widget under the pointer is used.
    if (m_pressed)
        return m_pressed;
    // childAt gives the deepest child at that point; the window takes events where there is none.
    QWidget *under = window().childAt(inWindow(canvasPos));
    return under ? under : &window();
}

void EditorFixture::press(QWidget *widget, QPoint canvasPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Stored before the press is sent, so moves made while the press is handled already go to this
    // widget.
    m_pressed = widget;
    QTest::mousePress(widget, button, modifiers, widget->mapFrom(&window(), inWindow(canvasPos)));
}

void EditorFixture::moveTo(QPoint canvasPos, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = receiver(canvasPos);
    const QPoint local = target->mapFrom(&window(), inWindow(canvasPos));
    // QTest's own move carries no keys.
    if (modifiers == Qt::NoModifier)
        QTest::mouseMove(target, local);
    else
        QTest::mouseEvent(QTest::MouseMove, target, Qt::NoButton, modifiers, local);
}

void EditorFixture::release(QPoint canvasPos, Qt::KeyboardModifiers modifiers)
{
    // The target is found while the press is still remembered, then cleared, so later moves go to
    // the widget under the pointer.
    QWidget *target = receiver(canvasPos);
    m_pressed = nullptr;
    QTest::mouseRelease(target, Qt::LeftButton, modifiers, target->mapFrom(&window(), inWindow(canvasPos)));
}

QWidget *EditorFixture::elementLayer()
{
    return &editor().canvasView().elementLayer();
}

void EditorFixture::pressElements(QPoint canvasPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    press(elementLayer(), canvasPos, button, modifiers);
}

void EditorFixture::pressElement(ElementRef element, QPoint canvasPos, Qt::MouseButton button,
                                 Qt::KeyboardModifiers modifiers)
{
    // The element layer sends its next press to this element, then the ordinary press is made.
    editor().canvasView().elementLayer().sendNextPressTo(element);
    pressElements(canvasPos, button, modifiers);
}

QRect EditorFixture::shownRect(ElementRef element)
{
    return editor().canvasView().shownRect(element);
}

QImage EditorFixture::shownPixels(ElementRef element)
{
    // Grabs the element layer over the element's shown box.
    return elementLayer()->grab(shownRect(element)).toImage();
}
