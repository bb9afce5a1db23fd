// Draws the play window for the README (docs/play-window.png) on the offscreen platform:
// a menu of the example textures, its start button clicked once, so that the bar tells
// what the click ran, and the pointer resting on it, so that its hover picture and its
// tooltip show. With a second file, the same menu as 文件 › 导出图片… writes it.
#include "document/Composition.h"
#include "document/TextSizing.h"
#include "io/TextureFile.h"
#include "canvas/CanvasText.h"
#include "canvas/MenuPicture.h"
#include "canvas/PlayView.h"
#include "app/PlayWindow.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <cstdio>

namespace {

// Describes one piece of the menu: a texture path relative to the textures root, where the piece
// goes, and the attributes it is configured with.
struct Part
{
    const char *texture;
    /// Configuration units from the background's corner.
    QPoint place;
    AttributeBag bag;
};

// Folds bagSet over the pairs in the given order, and each call's result replaces the bag.
AttributeBag bagOf(std::initializer_list<std::pair<const char16_t *, QString>> lines)
{
    AttributeBag bag;
    for (const auto &[key, value] : lines)
        bag = bagSet(bag, key, value);
    return bag;
}

void addText(Composition &composition, int id, const QString &caption, QPoint place)
{
    // The place is doubled, as for components, so {128, 6} starts at (256, 12). The box takes the
    // size textBoxSize gives the caption.
    composition.addText({bagOf({{u"id", QString::number(id)}}), caption, QRect(place * 2, textBoxSize(caption))});
}

void sendMouse(PlayView &view, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Only a press reports the button as held. A release or a move reports no buttons, as after a
    // real release.
    QMouseEvent event(type, at, view.mapToGlobal(at), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Anything other than two or three arguments prints the usage and exits with 2.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: tarnel_play_window_picture TEXTURES OUTPUT.png [MENU.png]\n");
        return 2;
    }
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(12);
    QApplication::setFont(font);
    // The root ends in a separator, so texture names are appended to it directly. read keeps only
    // the picture from what readTexture returns.
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QDir::separator();
    const auto read = [&root](const char *file) { return readTexture(root + QString::fromLatin1(file)).picture; };

    Composition composition;
    const QImage background = read("gui/main_menu.png");
    // The background rectangle starts at the origin and takes the picture's own size.
    composition.setBackgroundRect(QRect(QPoint(), background.size()));
    composition.setBackgroundPicture(background);
    composition.markBackgroundSet();
    const Part parts[] = {
        {"banner.jpg", {28, 30},
         bagOf({{u"url", QStringLiteral("[local]banner.jpg")}, {u"type", QStringLiteral("img")}})},
        {"icons/diamond.png", {12, 24}, bagOf({{u"type", QStringLiteral("img")}})},
        {"icons/heart.png", {148, 24}, bagOf({{u"type", QStringLiteral("img")}})},
        {"buttons/start.png", {44, 70},
         bagOf({{u"url", QStringLiteral("[local]buttons\\start.png")}, {u"type", QStringLiteral("bt")},
                {u"name", QStringLiteral("开始游戏")}, {u"url2", QStringLiteral("[local]buttons\\start_hover.png")},
                {u"command", QStringLiteral("warp spawn\\n\\kit starter")}, {u"asop", QStringLiteral("true")},
                {u"close", QStringLiteral("false")},
                {u"hovertext", QStringLiteral("§6§l钻石商店\\n\\§7点击开始 §a进入游戏")}})},
        {"buttons/exit.png", {44, 96},
         bagOf({{u"url", QStringLiteral("[local]buttons\\exit.png")}, {u"type", QStringLiteral("bt")},
                {u"name", QStringLiteral("离开")}, {u"url2", QStringLiteral("[local]buttons\\exit_hover.png")},
                {u"close", QStringLiteral("true")}})},
    };
    for (const Part &part : parts) {
        const QImage picture = read(part.texture);
        // Each rectangle is the place doubled, with the texture's size. The start button at {44,
        // 70} therefore starts at (88, 140). Components are added in array order.
        composition.addComponent({part.bag, QRect(part.place * 2, picture.size()), picture});
    }
    addText(composition, 1, QStringLiteral("在线 12 人"), {128, 6});
    addText(composition, 2, QStringLiteral("v1.0"), {150, 108});

    const MenuLook look{QApplication::font(), canvasTextFont(), QApplication::palette()};
    // With a menu file argument, the picture at scale 2 is saved before the window is made, and a
    // failed save exits with 1. With three arguments the check short-circuits.
    if (argc == 4 && !menuPicture(menuSceneOf(composition), 2, look).save(QString::fromLocal8Bit(argv[3])))
        return 1;
    PlayWindow window(composition, [root] { return root; }, [] { return QString(); }, look, [](const QString &) {},
                      nullptr);
    window.present();
    QApplication::processEvents();
    PlayView &view = *window.view();
    // The centre of component 4's rectangle is given in menu coordinates and mapped into the view.
    const QPoint start = view.fromMenu(composition.component(4).rect.center());
    sendMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, start, Qt::LeftButton);
    // After the press and release at one point, the pointer moves 30 px left and 2 px down from
    // it.
    sendMouse(view, QEvent::MouseMove, start + QPoint(-30, 2), Qt::NoButton);
    QApplication::processEvents();
    // The exit status is 0 when the grabbed window is saved and 1 when it is not.
    return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
