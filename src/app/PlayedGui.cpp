/*
 * Builds what the play window shows for a GUI read from disk, and resolves a click's target name
 * to a GUI file inside a Quillon folder.
 */
#include "PlayedGui.h"

#include "SetPicture.h"
#include "SetTextures.h"
#include "io/ConfigurationWriter.h"
#include "io/SaveReferences.h"

#include <QFileInfo>

QString jumpTargetFile(const QString &quillonFolder, const QString &name)
{
    // An empty result means no jump: for an empty folder or name, a name that would leave the
    // folder, or a path that is not an existing file.
    if (quillonFolder.isEmpty() || name.isEmpty())
        return {};
    const QString relative = guiFileRelative(name);
    if (!staysInsideTheSaveFolder(relative))
        return {};
    const QString file = configFilePath(quillonFolder, relative);
    return QFileInfo(file).isFile() ? file : QString();
}

PlayMenu readPlayedGui(const QString &quillonFolder, const QString &guiFile, const QString &texturesRoot)
{
    const SavedSet set = readSavedSet(quillonFolder, guiFile);
    SetTextures textures;
    // Without a textures root every texture counts as missing; a failed texture reading also falls
    // back to empty textures.
    if (!texturesRoot.isEmpty())
        textures = readSetTextures(set, texturesRoot).value_or(SetTextures());
    PlayMenu menu;
    menu.scene = menuSceneOf(set, textures);
    // In the scene's order: images, then buttons, then texts.
    for (const std::vector<ComponentRecord> *kind : {&set.images, &set.buttons}) {
        for (const ComponentRecord &record : *kind)
            menu.componentBags.push_back(record.bag);
    }
    for (const TextRecord &record : set.texts)
        menu.textBags.push_back(record.bag);
    findHoverFiles(menu, texturesRoot);
    return menu;
}
