#pragma once

#include "MenuPicture.h"
#include "document/AttributeBag.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

class Composition;

/// A menu as a player meets it: what it shows, and for each shown element the bag that
/// says what pointing at it and clicking it does.
struct PlayMenu
{
    MenuScene scene;
    /// The bags of `scene.components` and `scene.texts`, in the same order.
    std::vector<AttributeBag> componentBags;
    std::vector<AttributeBag> textBags;
    /// For each component, the file of the picture a button shows under the pointer:
    /// empty for images and for a button whose texture lies outside the textures folder.
    std::vector<QString> hoverFiles;
};

/// The document's menu, hidden elements left out; hover textures found below `texturesRoot`.
PlayMenu playMenuOf(const Composition &composition, const QString &texturesRoot);

/// Completes a menu whose scene and bags are filled: the hover texture files of its buttons.
void findHoverFiles(PlayMenu &menu, const QString &texturesRoot);

/// What the pointer is over, at a point in Canvas pixels from the menu's top-left.
struct PlayTarget
{
    enum class Kind { Nothing, Component, Text };
    Kind kind = Kind::Nothing;
    /// 0-based, into the scene's list of that kind.
    int index = -1;

    bool isButton(const PlayMenu &menu) const;
    friend bool operator==(PlayTarget a, PlayTarget b) { return a.kind == b.kind && a.index == b.index; }
    friend bool operator!=(PlayTarget a, PlayTarget b) { return !(a == b); }
};

/// The topmost element at `point`: texts lie over the components, later components over
/// earlier ones; nothing outside the menu's box, which cuts off what lies beyond it.
PlayTarget playTargetAt(const PlayMenu &menu, QPoint point);

/// The bag of the element, empty for nothing.
AttributeBag playTargetBag(const PlayMenu &menu, PlayTarget target);

/// Whether a button shows its hover picture with the pointer at `point`: two pixels in
/// from its edges, as on the Canvas.
bool inHoverArea(const QRect &button, QPoint point);

/// The menu at a game scale of `pixelsPerUnit` (1, 2 or 3): 1 and 2 as "导出图片" draws
/// them; 3 drawn at 6 and halved smoothly, as 1 is 2 halved.
QImage playPicture(const MenuScene &scene, int pixelsPerUnit, const MenuLook &look);

/// The background and the elements that meet component `index`'s box, it showing
/// `picture`: drawn over the whole menu's picture within that box, it shows a button under
/// the pointer at the cost of a few elements however large the menu.
MenuScene hoveredScene(const MenuScene &scene, int index, const QImage &picture);
