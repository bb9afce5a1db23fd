/*
 * Makes a playable menu from a composition: the scene to draw, plus for each shown component and
 * text its attribute bag at the same position, and for buttons the file of their hover texture.
 * playTargetAt finds the topmost element at a point, and playTargetBag maps that hit back to its
 * bag. inHoverArea narrows where a button counts as hovered. playPicture draws the scene at a game
 * scale, and hoveredScene cuts the scene down to what meets one component's box, so only that box
 * needs drawing again.
 */
#include "PlayMenu.h"

#include "document/Composition.h"
#include "io/TextureReference.h"

namespace {
const QString buttonType = QStringLiteral("bt");
constexpr int hoverInset = 2;
} // namespace

PlayMenu playMenuOf(const Composition &composition, const QString &texturesRoot)
{
    PlayMenu menu;
    menu.scene = menuSceneOf(composition);
    // The scene leaves the hidden out in this same order.
    for (int index = 1; index <= composition.componentCount(); ++index) {
        const ComponentRecord &record = composition.component(index);
        if (!record.flags.hidden)
            menu.componentBags.push_back(record.bag);
    }
    for (int id = 1; id <= composition.textCount(); ++id) {
        const TextRecord &record = composition.text(id);
        if (!record.flags.hidden)
            menu.textBags.push_back(record.bag);
    }
    // Runs last because it reads the bags filled above.
    findHoverFiles(menu, texturesRoot);
    return menu;
}

void findHoverFiles(PlayMenu &menu, const QString &texturesRoot)
{
    // Every entry is reset to empty at the bags' count, so images, rejected files and entries from
    // an earlier call all end up empty.
    menu.hoverFiles.assign(menu.componentBags.size(), QString());
    for (std::size_t i = 0; i < menu.componentBags.size(); ++i) {
        const AttributeBag &bag = menu.componentBags[i];
        if (bagGet(bag, u"type") != buttonType)
            continue;
        // A save writes the normal texture where the hover one is empty.
        QString reference = bagGet(bag, u"url2");
        if (reference.isEmpty())
            reference = bagGet(bag, u"url");
        const QString file = textureFilePath(reference, texturesRoot);
        // A resolved file that lies outside the textures folder leaves the entry empty.
        if (staysInTexturesFolder(file, texturesRoot))
            menu.hoverFiles[i] = file;
    }
}

bool PlayTarget::isButton(const PlayMenu &menu) const
{
    // The kind is tested first, so the -1 index of Nothing is never used to index; at() throws for
    // any other index out of range.
    return kind == Kind::Component && bagGet(menu.componentBags.at(std::size_t(index)), u"type") == buttonType;
}

PlayTarget playTargetAt(const PlayMenu &menu, QPoint point)
{
    // A point outside the menu's box gives Nothing, even where an element reaches past the box.
    if (!QRect(QPoint(), menu.scene.size).contains(point))
        return {};
    // Searched from the last drawn backwards, so the topmost wins. Texts are tried before any
    // component because they are drawn above them all.
    for (int i = int(menu.scene.texts.size()) - 1; i >= 0; --i) {
        if (menu.scene.texts[std::size_t(i)].rect.contains(point))
            return {PlayTarget::Kind::Text, i};
    }
    for (int i = int(menu.scene.components.size()) - 1; i >= 0; --i) {
        if (menu.scene.components[std::size_t(i)].rect.contains(point))
            return {PlayTarget::Kind::Component, i};
    }
    return {};
}

AttributeBag playTargetBag(const PlayMenu &menu, PlayTarget target)
{
    switch (target.kind) {
    case PlayTarget::Kind::Component:
        return menu.componentBags.at(std::size_t(target.index));
    case PlayTarget::Kind::Text:
        return menu.textBags.at(std::size_t(target.index));
    case PlayTarget::Kind::Nothing:
        break;
    }
    return {};
}

bool inHoverArea(const QRect &button, QPoint point)
{
    // Bounds are inclusive: for a 20-wide button at x = 100, x from 102 to 118 counts.
    const QPoint inside = point - button.topLeft();
    return inside.x() >= hoverInset && inside.x() <= button.width() - hoverInset && inside.y() >= hoverInset
           && inside.y() <= button.height() - hoverInset;
}

QImage playPicture(const MenuScene &scene, int pixelsPerUnit, const MenuLook &look)
{
    // menuPicture enlarges only by whole multiples of two pixels a unit, so 3 would come out at
    // 1's magnification.
    if (pixelsPerUnit != 3)
        return menuPicture(scene, pixelsPerUnit, look);
    // A 200×100 scene is drawn at 600×300 and halved to 300×150.
    const QSize size = scene.size * 3 / 2;
    return menuPicture(scene, 6, look).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

MenuScene hoveredScene(const MenuScene &scene, int index, const QImage &picture)
{
    const QRect box = scene.components.at(std::size_t(index)).rect;
    MenuScene part;
    part.size = scene.size;
    part.background = scene.background;
    // Kept in their own order, so the stacking over the hovered box stays as in the whole menu.
    for (std::size_t i = 0; i < scene.components.size(); ++i) {
        if (!scene.components[i].rect.intersects(box))
            continue;
        part.components.push_back(scene.components[i]);
        if (int(i) == index)
            part.components.back().picture = picture;
    }
    // Texts that meet the box come too, since they lie over the button.
    for (const MenuScene::Text &text : scene.texts) {
        if (text.rect.intersects(box))
            part.texts.push_back(text);
    }
    return part;
}
