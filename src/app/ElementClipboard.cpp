/*
 * Copies, cuts and pastes components and texts through the system clipboard.
 * putSelectionOnClipboard packs the selected elements, the textures root they came from and a
 * picture of them into mime data; cut adds a recorded removal of the selection. paste reads the
 * elements back, brings textures kept under another textures root into this one, adds what remains
 * as one recorded edit placed from the background's corner plus an offset, stores their places in
 * their bags and selects them.
 */
#include "ElementClipboard.h"

#include "document/EditHistory.h"
#include "document/SelectionModel.h"
#include "io/TextureReference.h"
#include "edits/Placement.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString copiedMessage = QStringLiteral("已复制%1个元素");
const QString pastedMessage = QStringLiteral("已粘贴%1个元素");
const QString nothingToPaste = QStringLiteral("剪贴板中没有可粘贴的组件或文本");
const QString refusedTexture = QStringLiteral("未粘贴组件:贴图%1不在贴图目录中");
const QString noBackground = QStringLiteral("尚未设置GUI底图");
// The bag keys that may hold a texture reference; withOwnTextures checks every one of them.
const char16_t *const textureKeys[] = {u"url", u"url2"};

/// The copied elements drawn as the Canvas draws them, cut to the box around them.
QImage pictureOf(const CopiedElements &elements, const MenuLook &look)
{
    // The box is the union of every element's rectangle; components at (10,20) sized 30x30 and
    // (50,20) sized 10x10 give (10,20) sized 50x30, and the second is drawn at (40,0).
    QRect around;
    for (const CopiedElements::Component &component : elements.components)
        around |= QRect(component.place, component.size);
    for (const CopiedElements::Text &text : elements.texts)
        around |= QRect(text.place, text.size);
    // With no element of any size there is nothing to draw, and a null image is returned.
    if (around.isEmpty())
        return {};
    MenuScene scene;
    scene.size = around.size();
    for (const CopiedElements::Component &component : elements.components)
        scene.components.push_back({QRect(component.place - around.topLeft(), component.size), component.picture,
                                    componentCaption(component.bag)});
    for (const CopiedElements::Text &text : elements.texts)
        scene.texts.push_back({QRect(text.place - around.topLeft(), text.size), text.caption});
    return menuPicture(scene, 2, look);
}

} // namespace

ElementClipboard::ElementClipboard(Parts parts, QObject *parent)
    : QObject(parent), m_parts(std::move(parts)), m_pictureCopy(m_parts.prompts, m_parts.log)
{
}

int ElementClipboard::putSelectionOnClipboard()
{
    const CopiedElements elements = copiedElementsOf(
        m_parts.composition, selectedElements(m_parts.selection.value()), m_parts.texturesRoot());
    // When nothing copyable is selected the clipboard keeps what it had, and the count returned is
    // zero.
    if (!elements.isEmpty())
        QGuiApplication::clipboard()->setMimeData(mimeDataOf(elements, pictureOf(elements, m_parts.look())));
    return int(elements.components.size() + elements.texts.size());
}

void ElementClipboard::copy()
{
    if (const int copied = putSelectionOnClipboard())
        m_parts.log(copiedMessage.arg(copied));
}

void ElementClipboard::cut()
{
    // Nothing copied means no edit is opened and nothing is removed.
    if (!putSelectionOnClipboard())
        return;
    // The removal happens while the recorded edit lives, so it becomes one undo step under its
    // label.
    RecordedEdit edit(m_parts.history, QStringLiteral("剪切"));
    m_parts.removeSelected();
}

void ElementClipboard::paste()
{
    std::optional<CopiedElements> copied = copiedElementsIn(QGuiApplication::clipboard()->mimeData());
    if (!copied || copied->isEmpty()) {
        m_parts.log(nothingToPaste);
        return;
    }
    Composition &composition = m_parts.composition;
    // Texts are placed from the background, as the add-text command refuses without it.
    if (!composition.background().set) {
        m_parts.log(noBackground);
        return;
    }
    // Asked before the edit starts: the question is no part of what undo takes back.
    const CopiedElements elements = withOwnTextures(std::move(*copied));
    // When every component was refused and no text was copied nothing is added; each refusal was
    // already logged.
    if (elements.isEmpty())
        return;
    const QPoint offset = pasteOffset(elements, composition);
    const QPoint corner = composition.backgroundRect().topLeft();
    std::vector<ElementRef> pasted;
    RecordedEdit edit(m_parts.history, QStringLiteral("粘贴"));
    for (const CopiedElements::Component &component : elements.components) {
        ComponentRecord record;
        record.bag = component.bag;
        // Copied places are relative to the background's corner, so a paste lands at the same
        // place on this background, moved by the paste offset.
        record.rect = QRect(corner + component.place + offset, component.size);
        record.picture = component.picture;
        // A component copied without a row title takes the file name of its first texture
        // reference.
        record.rowTitle = component.rowTitle.isEmpty() ? textureFileName(bagGet(component.bag, u"url"))
                                                        : component.rowTitle;
        const int index = composition.addComponent(std::move(record));
        pasted.push_back(ElementRef::component(index));
    }
    for (const CopiedElements::Text &text : elements.texts) {
        const QRect rect(corner + text.place + offset, text.size);
        // The bag's id is written as the text count plus one before adding, for example 4 when
        // three texts exist.
        const AttributeBag bag = bagSet(text.bag, u"id", QString::number(composition.textCount() + 1));
        const int id = composition.addText({bag, text.caption, rect});
        pasted.push_back(ElementRef::text(id));
    }
    // The bags say where each element now lies, as after a drag.
    for (ElementRef element : pasted)
        storePlace(composition, element, Qt::Horizontal | Qt::Vertical);
    // The last element pasted becomes the primary of the new selection; the list is never empty
    // here, since at least one element was added.
    m_parts.select(pasted, pasted.back());
    m_parts.log(pastedMessage.arg(pasted.size()));
}

CopiedElements ElementClipboard::withOwnTextures(CopiedElements elements)
{
    const QString root = m_parts.texturesRoot();
    // Paths are compared cleaned, so two spellings of the same root leave the elements untouched.
    if (QDir::cleanPath(elements.texturesRoot) == QDir::cleanPath(root))
        return elements;
    // Every texture file the elements name, where the copying window found it.
    const auto fileOf = [&](const QString &reference) {
        return QDir::toNativeSeparators(textureFilePath(reference, elements.texturesRoot));
    };
    QStringList outside;
    for (const CopiedElements::Component &component : elements.components) {
        for (const char16_t *key : textureKeys) {
            const QString reference = bagGet(component.bag, key);
            if (reference.isEmpty())
                continue;
            const QString file = fileOf(reference);
            // Only files that exist, lie outside this root and are not yet listed are offered for
            // copying, each once.
            if (liesOutsideTexturesFolder(file, root) && QFileInfo(file).isFile() && !outside.contains(file))
                outside << file;
        }
    }
    const QHash<QString, QString> copies = m_pictureCopy.copyIn(outside, root);

    std::vector<CopiedElements::Component> kept;
    for (CopiedElements::Component &component : elements.components) {
        bool refused = false;
        for (const char16_t *key : textureKeys) {
            const QString reference = bagGet(component.bag, key);
            if (reference.isEmpty())
                continue;
            const QString file = fileOf(reference);
            // A file that was not copied keeps its own path, so a missing file outside the root is
            // refused below.
            const QString own = copies.value(file, file);
            // One refused texture drops the whole component; its texts are untouched, and each
            // reference kept is rewritten relative to this root.
            if (own.isEmpty() || liesOutsideTexturesFolder(own, root)) {
                m_parts.log(refusedTexture.arg(QFileInfo(file).fileName()));
                refused = true;
                break;
            }
            component.bag = bagSet(component.bag, key, textureReference(own, root));
        }
        if (!refused)
            kept.push_back(std::move(component));
    }
    elements.components = std::move(kept);
    return elements;
}
