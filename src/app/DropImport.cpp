/*
 * Brings picture files into the composition by three routes: files dropped on the main window,
 * pictures chosen through the import action, and a background path typed into the GUI path box.
 * Drops and choices pass through importFiles. It first offers to copy outside pictures into the
 * textures folder, then opens one RecordedEdit and either sets a path box or imports each file. An
 * accepted, decoded texture becomes the background while none is set, and otherwise a new image
 * component centred on the Canvas. The event filter watches the path box's focus: it remembers the
 * text on entry and applies a changed path on leaving.
 */
#include "DropImport.h"

#include "MainWindow.h"
#include "document/Document.h"
#include "document/Numbers.h"
#include "io/Prompts.h"
#include "io/TextureFile.h"
#include "io/TextureReference.h"
#include "canvas/CanvasView.h"
#include "panels/ComponentLifecycle.h"
#include "panels/GuiBoxes.h"
#include "panels/PropertyPanel.h"
#include "panels/TypedTexturePath.h"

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
    // Local files become paths with native separators; other URLs keep their text form.
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

} // namespace

DropImport::DropImport(DropImportParts parts, QObject *parent)
    : QObject(parent), m_parts(std::move(parts)), m_document(m_parts.document), m_copy(m_parts.prompts, m_parts.log)
{
    MainWindow &window = m_parts.window;
    window.widgets().gui.path->installEventFilter(this);
    connect(&window, &MainWindow::filesDropped, this, &DropImport::importDrop);
    connect(window.mainMenus().importPictures, &QAction::triggered, this, &DropImport::choosePictures);
}

QString DropImport::dropText(const QList<QUrl> &urls)
{
    // One URL gives the bare path; with several, each path, the last included, is followed by CR
    // LF.
    if (urls.size() == 1)
        return pathOf(urls.first());
    QString text;
    for (const QUrl &url : urls)
        text += pathOf(url) + QStringLiteral("\r\n");
    return text;
}

void DropImport::importDrop(const QList<QUrl> &urls, QWidget *target)
{
    // Only a lone .yml file is opened as a GUI file; a .yml among several files goes on to the
    // import with the rest.
    if (urls.size() == 1 && pathOf(urls.first()).endsWith(QStringLiteral(".yml"), Qt::CaseInsensitive)) {
        emit guiFileDropped(pathOf(urls.first()));
        return;
    }
    QStringList paths;
    for (const QUrl &url : urls)
        paths << pathOf(url);
    // Only a single file may go into the path box it was dropped on; several files are always
    // imported.
    importFiles(paths, paths.size() == 1 ? pathBoxAt(target) : nullptr);
}

void DropImport::choosePictures()
{
    // The first chooser of a run opens in the textures folder, later ones where the previous
    // choice came from.
    const QString start = m_pictureFolder.isEmpty() ? m_parts.places.texturesRoot : m_pictureFolder;
    QStringList paths = m_parts.prompts.choosePictures(chooserTitle, start);
    if (paths.isEmpty())
        return;
    for (QString &path : paths)
        path = QDir::toNativeSeparators(path);
    // The folder of the first chosen file is remembered for the next chooser.
    m_pictureFolder = QFileInfo(paths.first()).absolutePath();
    importFiles(paths, nullptr);
}

void DropImport::importFiles(const QStringList &paths, QLineEdit *box)
{
    // Asked before the edit starts: the question is no part of what undo takes back.
    const QHash<QString, QString> copies = m_copy.copyIn(copyablePictures(paths), m_parts.places.texturesRoot);
    // The label is chosen once, from whether a background is set before any file is added.
    RecordedEdit edit(m_document.history(), m_document.composition().background().set ? QStringLiteral("添加组件")
                                                                                    : QStringLiteral("添加背景"));
    // In the order given: the first becomes the background when there is none yet.
    const bool named = paths.size() > 1;
    for (const QString &path : paths) {
        // Paths that were not offered map to themselves; an empty value marks a picture that was
        // offered but not copied.
        const QString file = copies.value(path, path);
        if (file.isEmpty()) {
            // Not copied: refused as before, and always by name, for the user to find it.
            m_parts.log(namedRefusal.arg(outsideTexturesRefusal(m_parts.places.texturesRoot),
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
    QStringList copyable;
    for (const QString &path : paths) {
        // What is no picture, or could not be read, keeps its refusal.
        if (hasTextureFileName(path) && liesOutsideTexturesFolder(path, m_parts.places.texturesRoot)
            && isReadable(readTexture(path)) && !copyable.contains(path))
            copyable << path;
    }
    return copyable;
}

QLineEdit *DropImport::pathBoxAt(QWidget *target) const
{
    const MainWindowWidgets &w = m_parts.window.widgets();
    // A component's boxes are enabled while it is selected; the second path for a button.
    for (QLineEdit *box : {w.gui.path, w.component.path, w.component.path2}) {
        if (target == box && box->isEnabled())
            return box;
    }
    return nullptr;
}

void DropImport::setDroppedPath(QLineEdit *box, const QString &path)
{
    // A refused file is only logged; the box keeps its text.
    if (!acceptableTextureFile(path, false))
        return;
    const QString reference = textureReference(path, m_parts.places.texturesRoot);
    // Then exactly as if the reference had been typed and the box left.
    if (box == m_parts.window.widgets().gui.path) {
        // Stores the old text the way the focus-in filter would, so the typed-path logic compares
        // against it.
        m_rememberedBackgroundPath = box->text();
        box->setText(reference);
        applyTypedBackgroundPath();
    } else {
        m_parts.panel.applyTypedTexture(box, reference);
    }
}

bool DropImport::acceptableTextureFile(const QString &path, bool named)
{
    const QString name = QFileInfo(path).fileName();
    const auto refuse = [&](const QString &message) {
        m_parts.log(named ? namedRefusal.arg(message, name) : message);
        return false;
    };
    if (!hasTextureFileName(path))
        return refuse(unsupportedTypeMessage);
    // Two tests: the path must contain texturesRoot as text, and staysInTexturesFolder must accept
    // it.
    if (!path.contains(m_parts.places.texturesRoot, Qt::CaseSensitive)
        || !staysInTexturesFolder(path, m_parts.places.texturesRoot))
        return refuse(outsideTexturesRefusal(m_parts.places.texturesRoot));
    return true;
}

void DropImport::importImageFile(const QString &path, bool named)
{
    if (!acceptableTextureFile(path, named))
        return;
    // A file that is no picture would become an invisible element saved into the menu.
    const Texture texture = readTexture(path);
    if (!isReadable(texture)) {
        m_parts.log(unreadableMessage.arg(QFileInfo(path).fileName()));
        return;
    }
    importTexture(path, texture);
}

void DropImport::importTexture(const QString &path, const Texture &texture)
{
    const QString reference = textureReference(path, m_parts.places.texturesRoot);
    if (!m_document.composition().background().set)
        importBackground(texture, reference);
    else
        importComponent(texture, reference);
}

void DropImport::importBackground(const Texture &texture, const QString &reference)
{
    Composition &composition = m_document.composition();
    // Both sides pass through evenUp before the box, the settings and the layout use them.
    const QSize size(evenUp(texture.size.width()), evenUp(texture.size.height()));
    composition.setBackgroundRect({composition.backgroundRect().topLeft(), size});
    // The GUI boxes show the new values.
    GuiValues values = composition.guiValues();
    values.path = reference;
    values.width = pixelsAsUnits(size.width());
    values.height = pixelsAsUnits(size.height());
    composition.setGuiValues(values);
    // The Canvas is laid out again once the new size is in the settings, before the picture is set
    // and the background marked as set.
    m_parts.layoutCanvas(false);
    composition.setBackgroundPicture(texture.picture);
    composition.markBackgroundSet();
    // Once a background is in, the notice frame is hidden.
    m_parts.window.widgets().noticeFrame->hide();
    m_parts.log(backgroundLoadedMessage);
}

void DropImport::importComponent(const Texture &texture, const QString &reference)
{
    const QSize size(evenUp(texture.size.width()), evenUp(texture.size.height()));
    const QSize canvas = m_parts.view.documentSize();
    // Integer division truncates toward zero, as the centring of a new component wants.
    const QPoint place(evenUp((canvas.width() - size.width()) / 2), evenUp((canvas.height() - size.height()) / 2));
    // The new component's attributes hold only its url and the type img.
    AttributeBag bag = bagSet({}, u"url", reference);
    bag = bagSet(bag, u"type", u"img");
    instantiateComponent(m_document, m_parts.layers, {bag, QRect(place, size), texture.picture, QString()});
    m_parts.log(componentLoadedMessage);
}

bool DropImport::eventFilter(QObject *watched, QEvent *event)
{
    // The constructor installs this filter only on the GUI path box, so the cast to QLineEdit
    // holds for the shown code.
    auto *edit = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::FocusIn)
        m_rememberedBackgroundPath = edit->text();
    else if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        applyTypedBackgroundPath();
    // The event is never consumed; the box still handles its focus normally.
    return QObject::eventFilter(watched, event);
}

void DropImport::applyTypedBackgroundPath()
{
    const std::optional<TypedTexture> typed =
        changedTexture(m_parts.places.texturesRoot, m_parts.log, m_parts.window.widgets().gui.path,
                       m_rememberedBackgroundPath);
    // An empty result ends here, before any edit is opened.
    if (!typed)
        return;
    const GuiSettingsEdits &boxes = m_parts.window.widgets().gui;
    // Label and merge kind come from GuiBoxes for the path box, so this edit is recorded like
    // other GUI box edits.
    RecordedEdit edit(m_document.history(), GuiBoxes::editLabel(boxes, boxes.path),
                      GuiBoxes::mergeKind(boxes, boxes.path));
    Composition &composition = m_document.composition();
    if (composition.background().set) {
        // Only the picture changes; the box keeps its size and place.
        composition.setBackgroundPicture(typed->texture.picture);
        m_parts.log(backgroundChangedMessage);
        return;
    }
    // Without a background, the typed file must also pass the type and folder checks before it
    // becomes the background.
    if (acceptableTextureFile(typed->file, false))
        importTexture(typed->file, typed->texture);
}
