#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class AttributeBag;
class Composition;
class QWidget;

/// What a picture of the menu shows: the background's box and every element that is not
/// hidden, placed relative to the box, in Canvas pixels at 100 % (two a unit).
struct MenuScene
{
    QSize size;
    QImage background;
    struct Component
    {
        QRect rect;
        QImage picture;
        /// A button's name, written over its picture as the Canvas writes it.
        QString caption;
    };
    /// Bottom first.
    std::vector<Component> components;
    struct Text
    {
        QRect rect;
        /// Lines separated by CR LF.
        QString caption;
    };
    std::vector<Text> texts;
};

/// The faces and colours the Canvas writes with.
struct MenuLook
{
    QFont captionFont;
    QFont textFont;
    QPalette palette;
};

/// The look of the Canvas widget: its font for captions, the texts' font, its palette.
MenuLook canvasLook(const QWidget &canvas);

/// What a component writes over its picture: a button its name, an image nothing.
QString componentCaption(const AttributeBag &bag);

/// The document's menu: the components in their stacking order, the texts over them, as
/// an opened set shows them.
MenuScene menuSceneOf(const Composition &composition);

/// The scene drawn as the Canvas draws it, `pixelsPerUnit` pixels a unit: 2 is the Canvas
/// at 100 %, 4 at 200 % (each pixel a block of four), 1 the 100 % picture halved smoothly.
/// What lies outside the background's box is cut off; what the background leaves
/// uncovered stays transparent.
QImage menuPicture(const MenuScene &scene, int pixelsPerUnit, const MenuLook &look);
