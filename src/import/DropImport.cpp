/*
 * Brings picture files into the composition from drops, the picture chooser and the typed
 * background path. Drops and chosen files go through importFiles. It first offers to copy pictures
 * from outside the textures folder into it, then opens one recorded edit. Within that edit it
 * either fills the path box the file was dropped on or imports each file: a file becomes the
 * background while none is set, otherwise a component centred on the canvas. The event filter on
 * the background path box remembers its text at focus-in and applies it at focus-out, the same way
 * a drop on that box does.
 */
#include "DropImport.h"

#include "GuiBoxes.h"
#include "TextureFile.h"
#include "TextureReference.h"
#include "TypedTexturePath.h"
#include "model/EditHistory.h"
#include "app/Editor.h"
#include "canvas/CanvasView.h"
#include "app/MainWindow.h"
#include "import/PropertyPanel.h"
#include "layers/ComponentLifecycle.h"
#include "model/Numbers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString unsupportedTypeMessage = QStringLiteral("添加失败:不支持的图片类型");
const QString namedRefusal = QStringLiteral("%1 %2");
const QString unreadableMessage = QStringLiteral("添加失败:无法作为图片读取 %1");
const QString backgroundLoadedMessage = QStringLiteral("已载入GUI底图");
const QString componentLoadedMessage = QStringLiteral("已载入组件");
const QString backgroundChangedMessage = QStringLiteral("已更换GUI底图");
const QString chooserTitle = QStringLiteral("导入图片");

QString pathOf(const QUrl &url)
{
    // Local files become native paths; any other URL is kept as its text.
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

} // namespace

DropImport::DropImport(Editor &editor)
    : QObject(&editor), m_editor(editor),
      m_copy(editor.prompts(), [&editor](const QString &line) { editor.logActivity(line); })
{
    editor.window().widgets().gui.path->installEventFilter(this);
    connect(&editor.window(), &MainWindow::filesDropped, this, &DropImport::importDrop);
    connect(editor.window().mainMenus().importPictures, &QAction::triggered, this, &DropImport::choosePictures);
}

QString DropImport::dropText(const QList<QUrl> &urls)
{
    // One URL gives its bare path; several give one path per line, each ending in CRLF, so two
    // files a and b give "a\r\nb\r\n".
    if (urls.size() == 1)
        return pathOf(urls.first());
    QString text;
    for (const QUrl &url : urls)
        text += pathOf(url) + QStringLiteral("\r\n");
    return text;
}

void DropImport::importDrop(const QList<QUrl> &urls, QWidget *target)
{
    // A single .yml file, in any case, is a GUI file to open rather than a picture, so it is
    // handed on through guiFileDropped and nothing is imported.
    if (urls.size() == 1 && pathOf(urls.first()).endsWith(QStringLiteral(".yml"), Qt::CaseInsensitive)) {
        emit guiFileDropped(pathOf(urls.first()));
        return;
    }
    QStringList paths;
    for (const QUrl &url : urls)
        paths << pathOf(url);
    // Only a single dropped file can fill a path box; with several files every one is imported,
    // whatever the target.
    importFiles(paths, paths.size() == 1 ? pathBoxAt(target) : nullptr);
}

void DropImport::choosePictures()
{
    // The chooser opens where the last choice was made, or in the textures folder the first time.
    const QString start = m_pictureFolder.isEmpty() ? m_editor.texturesRoot() : m_pictureFolder;
    QStringList paths = m_editor.prompts().choosePictures(chooserTitle, start);
    if (paths.isEmpty())
        return;
    for (QString &path : paths)
        path = QDir::toNativeSeparators(path);
    m_pictureFolder = QFileInfo(paths.first()).absolutePath();
    importFiles(paths, nullptr);
}

void DropImport::importFiles(const QStringList &paths, QLineEdit *box)
{
    // Asked before the edit starts: the question is no part of what undo takes back.
    const QHash<QString, QString> copies = m_copy.copyIn(copyablePictures(paths), m_editor.texturesRoot());
    // The label depends on whether a background is set before any file of this batch is imported,
    // and every file of the batch is handled while this one edit is alive.
    RecordedEdit edit(m_editor.history(), m_editor.composition().background().set ? QStringLiteral("添加组件")
                                                                                    : QStringLiteral("添加背景"));
    // In the order given: the first becomes the background when there is none yet.
    const bool named = paths.size() > 1;
    for (const QString &path : paths) {
        // A path missing from copies was never offered for copying and is used as given; one
        // mapped to an empty string was offered but not copied.
        const QString file = copies.value(path, path);
        if (file.isEmpty()) {
            // Not copied: refused as before, and always by name, for the user to find it.
            m_editor.logActivity(namedRefusal.arg(outsideTexturesRefusal(m_editor.texturesRoot()),
                                                  QFileInfo(path).fileName()));
        } else if (box) {
            setDroppedPath(box, file);
        } else {
            importImageFile(file, named);
        }
    }
}

QStringList DropImport::copyablePictures(const QStringList &paths) const
{
    // Only files with a picture's name that lie outside the textures folder and decode are
    // offered, each path once, so the copy question is asked once per file.
    QStringList copyable;
    for (const QString &path : paths) {
        // What is no picture, or could not be read, keeps its refusal.
        if (hasTextureFileName(path) && liesOutsideTexturesFolder(path, m_editor.texturesRoot())
            && isReadable(readTexture(path)) && !copyable.contains(path))
            copyable << path;
    }
    return copyable;
}

QLineEdit *DropImport::pathBoxAt(QWidget *target) const
{
    const MainWindowWidgets &w = m_editor.window().widgets();
    // A component's boxes are enabled while it is selected; the second path for a button.
    for (QLineEdit *box : {w.gui.path, w.component.path, w.component.path2}) {
        // Any other widget, or a disabled box, gives null, and the drop falls back to importing
        // the file.
        if (target == box && box->isEnabled())
            return box;
    }
    return nullptr;
}

void DropImport::setDroppedPath(QLineEdit *box, const QString &path)
{
    // The refusal is logged without the file's name, since only one file was dropped.
    if (!acceptableTextureFile(path, false))
        return;
    const QString reference = textureReference(path, m_editor.texturesRoot());
    // Then exactly as if the reference had been typed and the box left.
    if (box == m_editor.window().widgets().gui.path) {
        // The old text is remembered before the new one is set, as at focus-in, so
        // applyTypedBackgroundPath compares against it and sees a change.
        m_rememberedBackgroundPath = box->text();
        box->setText(reference);
        applyTypedBackgroundPath();
    } else {
        m_editor.propertyPanel().applyTypedTexture(box, reference);
    }
}

bool DropImport::acceptableTextureFile(const QString &path, bool named)
{
    const QString name = QFileInfo(path).fileName();
    // Logs the reason and returns false; when named, the file's name follows the message.
    const auto refuse = [&](const QString &message) {
        m_editor.logActivity(named ? namedRefusal.arg(message, name) : message);
        return false;
    };
    if (!hasTextureFileName(path))
        return refuse(unsupportedTypeMessage);
    // Both checks must pass: the path must contain the textures root's text, case for case, and
    // staysInTexturesFolder must accept it.
    if (!path.contains(m_editor.texturesRoot(), Qt::CaseSensitive)
        || !staysInTexturesFolder(path, m_editor.texturesRoot()))
        return refuse(outsideTexturesRefusal(m_editor.texturesRoot()));
    return true;
}

void DropImport::importImageFile(const QString &path, bool named)
{
    if (!acceptableTextureFile(path, named))
        return;
    // A file that is no picture would become an invisible element saved into the menu.
    const Texture texture = readTexture(path);
    if (!isReadable(texture)) {
        m_editor.logActivity(unreadableMessage.arg(QFileInfo(path).fileName()));
        return;
    }
    importTexture(path, texture);
}

void DropImport::importTexture(const QString &path, const Texture &texture)
{
    const QString reference = textureReference(path, m_editor.texturesRoot());
    // The first picture brought into a composition without a background becomes the background;
    // every later one becomes a component.
    if (!m_editor.composition().background().set)
        importBackground(texture, reference);
    else
        importComponent(texture, reference);
}

void DropImport::importBackground(const Texture &texture, const QString &reference)
{
    const MainWindowWidgets &w = m_editor.window().widgets();
    Composition &composition = m_editor.composition();
    w.gui.path->setText(reference);
    const QSize size(evenUp(texture.size.width()), evenUp(texture.size.height()));
    // The background keeps its top-left corner and takes the picture's size.
    composition.setBackgroundRect({composition.backgroundRect().topLeft(), size});
    w.gui.height->setText(pixelsAsUnits(size.height()));
    w.gui.width->setText(pixelsAsUnits(size.width()));
    m_editor.layoutCanvas(false);
    composition.setBackgroundPicture(texture.picture);
    composition.markBackgroundSet();
    // Once a background is loaded, the notice frame is hidden.
    w.noticeFrame->hide();
    m_editor.logActivity(backgroundLoadedMessage);
}

void DropImport::importComponent(const Texture &texture, const QString &reference)
{
    const QSize size(evenUp(texture.size.width()), evenUp(texture.size.height()));
    const QSize canvas = m_editor.canvasView().documentSize();
    // Integer division truncates toward zero, as the centring of a new component wants.
    const QPoint place(evenUp((canvas.width() - size.width()) / 2), evenUp((canvas.height() - size.height()) / 2));
    // A new component's bag holds only its url and the type "img".
    AttributeBag bag = bagSet({}, u"url", reference);
    bag = bagSet(bag, u"type", u"img");
    instantiateComponent(m_editor, {bag, QRect(place, size), texture.picture, QString()});
    m_editor.logActivity(componentLoadedMessage);
}

bool DropImport::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed only on the background path box, so the cast holds.
    auto *edit = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::FocusIn)
        m_rememberedBackgroundPath = edit->text();
    else if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        applyTypedBackgroundPath();
    // The event is always passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

void DropImport::applyTypedBackgroundPath()
{
    // Nothing comes back when the text is unchanged or unusable; in the unusable case
    // changedTexture has already logged the reason and restored the box.
    const std::optional<TypedTexture> typed =
        changedTexture(m_editor, m_editor.window().widgets().gui.path, m_rememberedBackgroundPath);
    if (!typed)
        return;
    const GuiSettingsEdits &boxes = m_editor.window().widgets().gui;
    // The edit is opened only once a real change is found; its label and merge kind are those
    // GuiBoxes gives the path box.
    RecordedEdit edit(m_editor.history(), GuiBoxes::editLabel(boxes, boxes.path),
                      GuiBoxes::mergeKind(boxes, boxes.path));
    Composition &composition = m_editor.composition();
    if (composition.background().set) {
        // Only the picture changes; the box keeps its size and place.
        composition.setBackgroundPicture(typed->texture.picture);
        m_editor.logActivity(backgroundChangedMessage);
        return;
    }
    // With no background yet, the typed file is checked as a drop would be, and importTexture then
    // makes it the background.
    if (acceptableTextureFile(typed->file, false))
        importTexture(typed->file, typed->texture);
}
