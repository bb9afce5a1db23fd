/*
 * Turns a saved set on disk into a PNG for the command-line render. renderSetPicture finds the GUI
 * file's Quillon folder, reads the set, reads its textures when a textures folder is given, builds
 * the scene with menuSceneOf and writes it with writePicture. Problems that still let a picture be
 * drawn go into the outcome's notes. Problems that stop it set exit status 2 and an error.
 */
#include "SetPicture.h"

#include "SetTextures.h"
#include "document/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString notAGuiFileMessage = QStringLiteral("%1 不在Quillon目录的gui文件夹中");
const QString nothingReadMessage = QStringLiteral("%1 无法读取，未生成图片");
const QString notWrittenMessage = QStringLiteral("图片无法写出：%1");
const QString missingTextureMessage = QStringLiteral("贴图缺失,以占位图显示:%1");
const QString noTexturesMessage = QStringLiteral("未找到贴图目录，贴图以占位图显示");
} // namespace

MenuScene menuSceneOf(const SavedSet &set, const SetTextures &textures)
{
    MenuScene scene;
    // The scene is twice the GUI's size on each side: a width of 176 and a height of 166 give a
    // 352×332 scene.
    scene.size = QSize(2 * readWholeNumber(set.gui.width), 2 * readWholeNumber(set.gui.height));
    scene.background = textures.pictureFor(set.gui.path, scene.size);
    // Images are pushed before buttons, so buttons follow them in the component list; texts go
    // into a list of their own.
    for (const std::vector<ComponentRecord> *kind : {&set.images, &set.buttons}) {
        for (const ComponentRecord &record : *kind) {
            // Each component's texture is looked up by the bag's "url" entry and sized to its
            // rectangle, so a placeholder matches the component it stands for.
            scene.components.push_back({record.rect, textures.pictureFor(bagGet(record.bag, u"url"), record.rect.size()),
                                        componentCaption(record.bag)});
        }
    }
    for (const TextRecord &record : set.texts)
        scene.texts.push_back({record.rect, record.caption});
    return scene;
}

bool writePicture(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded. An uncommitted QSaveFile is discarded,
    // so a failure leaves any file already at `path` as it was.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

SetPictureOutcome renderSetPicture(const CommandLine::Render &request, const MenuLook &look)
{
    SetPictureOutcome outcome;
    // The path is made absolute and cleaned, so a relative or untidy argument names the same
    // folder to quillonFolderOf.
    const QString guiFile = QDir::cleanPath(QFileInfo(request.guiFile).absoluteFilePath());
    const QString quillonFolder = quillonFolderOf(guiFile);
    if (quillonFolder.isEmpty()) {
        outcome.exitStatus = 2;
        outcome.error = notAGuiFileMessage.arg(QDir::toNativeSeparators(guiFile));
        return outcome;
    }
    const SavedSet set = readSavedSet(quillonFolder, guiFile);
    for (const ReadProblem &problem : set.problems)
        outcome.notes << problem.message;
    // Reading counts as failed only when nothing at all came back; a partly read set is still
    // drawn, with its problems as notes.
    if (set.gui.path.isEmpty() && set.buttons.empty() && set.images.empty() && set.texts.empty()) {
        outcome.exitStatus = 2;
        outcome.error = nothingReadMessage.arg(QDir::toNativeSeparators(guiFile));
        return outcome;
    }
    SetTextures textures;
    // An empty root leaves the texture table empty, so pictureFor gives every element a
    // placeholder.
    if (request.texturesRoot.isEmpty()) {
        outcome.notes << noTexturesMessage;
    } else {
        // With no progress callback, readSetTextures never stops early and always returns a value,
        // so the dereference holds.
        textures = *readSetTextures(set, request.texturesRoot);
        for (const QString &reference : textures.missing)
            outcome.notes << missingTextureMessage.arg(reference);
        outcome.notes << textures.refused;
    }
    // A failed write keeps the notes already gathered.
    if (!writePicture(menuPicture(menuSceneOf(set, textures), request.pixelsPerUnit, look), request.output)) {
        outcome.exitStatus = 2;
        outcome.error = notWrittenMessage.arg(QDir::toNativeSeparators(request.output));
    }
    return outcome;
}
