/*
 * Turns a composition into a flat picture of its menu. menuSceneOf copies the background and every
 * component and text not flagged hidden into a MenuScene, with boxes made relative to the
 * background's top-left. menuPicture draws that scene into a transparent image: the background
 * first, then components in index order with button captions, then texts on top. Each element is
 * drawn through one helper that enlarges, clips to the element's box and moves the origin there,
 * so each drawing step works in the box's own coordinates.
 */
#include "MenuPicture.h"

#include "CanvasText.h"
#include "document/Composition.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace {

// As the Canvas's picture boxes: beyond this many pixels a picture is drawn scaled on the fly.
constexpr qint64 largestCachedArea = 4096LL * 4096LL;

/// A picture stretched over its box, smooth when it shrinks and in sharp pixels when it
/// grows, as the game draws it.
void drawStretched(QPainter &painter, const QRect &box, const QImage &picture)
{
    // A null picture or an empty box draws nothing and leaves the painter untouched.
    if (picture.isNull() || box.isEmpty())
        return;
    // Either side being smaller counts as shrinking: a 64×32 picture in an 80×20 box is drawn
    // smooth.
    const bool shrinking = box.width() < picture.width() || box.height() < picture.height();
    // Above the area limit no scaled copy is made; the painter scales while drawing, and the hint
    // is set back so later draws with this painter stay sharp.
    if (qint64(box.width()) * box.height() > largestCachedArea) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, shrinking);
        painter.drawImage(box, picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        return;
    }
    // Fast transformation keeps hard pixel edges when enlarging. The copy is at box size in scene
    // units, and the painter's magnification then enlarges it.
    const QImage scaled = picture.scaled(box.size(), Qt::IgnoreAspectRatio,
                                         shrinking ? Qt::SmoothTransformation : Qt::FastTransformation);
    painter.drawPixmap(box.topLeft(), QPixmap::fromImage(scaled));
}

} // namespace

MenuLook canvasLook(const QWidget &canvas)
{
    return {canvas.font(), canvasTextFont(), canvas.palette()};
}

QString componentCaption(const AttributeBag &bag)
{
    // Only the type "bt" gives a caption; any other type value gives an empty string, which
    // menuPicture skips.
    return bagGet(bag, u"type") == u"bt" ? bagGet(bag, u"name") : QString();
}

MenuScene menuSceneOf(const Composition &composition)
{
    MenuScene scene;
    const BackgroundRecord &background = composition.background();
    scene.size = background.rect.size();
    scene.background = background.picture;
    const QPoint origin = background.rect.topLeft();
    // Components are numbered from 1 to the count inclusive, so the scene keeps their stacking
    // order, bottom first.
    for (int index = 1; index <= composition.componentCount(); ++index) {
        const ComponentRecord &record = composition.component(index);
        if (record.flags.hidden)
            continue;
        // With the background at (100, 50), a component at (120, 60) lands at (20, 10) in the
        // scene.
        scene.components.push_back({record.rect.translated(-origin), record.picture, componentCaption(record.bag)});
    }
    for (int id = 1; id <= composition.textCount(); ++id) {
        const TextRecord &record = composition.text(id);
        if (!record.flags.hidden)
            scene.texts.push_back({record.rect.translated(-origin), record.caption});
    }
    return scene;
}

QImage menuPicture(const MenuScene &scene, int pixelsPerUnit, const MenuLook &look)
{
    // Drawn as the Canvas at 100 % or enlarged; the half size is the 100 % picture halved.
    const int magnification = qMax(1, pixelsPerUnit / 2);
    // Integer division: 4 gives magnification 2 and an image twice the scene's size; 2 and 1 both
    // give 1, and 1 is halved at the end.
    QImage picture(scene.size * magnification, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill is what leaves pixels uncovered by the background transparent.
    picture.fill(Qt::transparent);
    {
        // The painter lives in its own scope so it has finished with the image before the image is
        // scaled or returned.
        QPainter painter(&picture);
        // Each element as its own box draws itself: cut to the box, then enlarged as a whole.
        const auto inBox = [&](const QRect &box, const auto &draw) {
            // The scale comes before the clip, so the clip given in scene units is enlarged with
            // everything else. Save and restore keep transforms from building up from one element
            // to the next.
            painter.save();
            painter.scale(magnification, magnification);
            painter.setClipRect(box);
            painter.translate(box.topLeft());
            draw(QRect(QPoint(), box.size()));
            painter.restore();
        };
        inBox(QRect(QPoint(), scene.size),
              [&](const QRect &box) { drawStretched(painter, box, scene.background); });
        QStyle *style = QApplication::style();
        for (const MenuScene::Component &component : scene.components) {
            inBox(component.rect, [&](const QRect &box) {
                drawStretched(painter, box, component.picture);
                if (component.caption.isEmpty())
                    return;
                painter.setFont(look.captionFont);
                style->drawItemText(&painter, box, Qt::AlignCenter | Qt::TextExpandTabs, look.palette, true,
                                    component.caption, QPalette::WindowText);
            });
        }
        // Texts are drawn after every component, so they lie above them.
        for (const MenuScene::Text &text : scene.texts) {
            inBox(text.rect, [&](const QRect &) {
                painter.setFont(look.textFont);
                painter.setPen(look.palette.color(QPalette::WindowText));
                // Draws with the font and pen set just above, in the box's own coordinates.
                drawTextCaption(painter, text.caption);
            });
        }
    }
    // For a 320×240 scene the image drawn at magnification 1 is halved to 160×120.
    if (pixelsPerUnit == 1)
        return picture.scaled(scene.size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}
