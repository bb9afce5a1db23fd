/*
 * Builds a benchmark set in the fixture and writes it as a save with the configuration writer. It
 * first creates the textures: a 176×166 chest, eight part textures 16 to 30 pixels wide and, if
 * asked, magenta hover copies of them. It then fills a composition with components and texts at
 * positions cycling through small ranges. Finally it writes everything under a folder named after
 * the component count and returns the path of the GUI file.
 */
#include "LargeSet.h"

#include "document/Random.h"
#include "io/ConfigurationWriter.h"
#include "support/EditorFixture.h"

namespace {

// Each pair goes through bagSet in list order, and each call's result feeds the next.
AttributeBag bagOf(std::initializer_list<std::pair<const char16_t *, QString>> lines)
{
    AttributeBag bag;
    for (const auto &[key, value] : lines)
        bag = bagSet(bag, key, value);
    return bag;
}

} // namespace

QString writeLargeSet(EditorFixture &fixture, const LargeSet &set)
{
    fixture.texture(QStringLiteral("gui/chest.png"), {176, 166});
    for (int i = 0; i < 8; ++i) {
        fixture.texture(QStringLiteral("parts/part%1.png").arg(i), {16 + 2 * i, 16});
        if (set.hoverPictures)
            fixture.texture(QStringLiteral("parts/hover%1.png").arg(i), {16 + 2 * i, 16}, Qt::magenta);
    }
    Composition composition;
    for (int i = 1; i <= set.components; ++i) {
        // Only even indices become buttons: component 2 is a button and component 3 an image.
        const bool button = i % 2 == 0;
        AttributeBag bag = bagOf({{u"url", QStringLiteral("[local]parts\\part%1.png").arg(i % 8)},
                                  {u"type", button ? QStringLiteral("bt") : QStringLiteral("img")},
                                  {u"x", QString::number(i % 80)}, {u"y", QString::number(i % 70)}});
        if (button) {
            bag = bagSet(bag, u"name", QStringLiteral("按钮%1").arg(i));
            if (set.hoverPictures)
                bag = bagSet(bag, u"url2", QStringLiteral("[local]parts\\hover%1.png").arg(i % 8));
            bag = bagSet(bag, u"hovertext", QStringLiteral("§a第%1个\\n\\第二行").arg(i));
        }
        // The rect is twice the texture's size. For i = 3, part3 is 22×16, so the rect is 44×32.
        composition.addComponent({bag, QRect(0, 0, 2 * (16 + 2 * (i % 8)), 32), QImage()});
    }
    for (int id = 1; id <= set.texts; ++id)
        composition.addText({bagOf({{u"id", QString::number(id)}, {u"x", QString::number(id % 50)},
                                    {u"y", QString::number(id % 60)}}),
                             QStringLiteral("文本 %1").arg(id), QRect(0, 0, 48, 16)});
    Random random(1);
    // The folder is keyed by the component count, so sets of 1,000 and 16,000 components do not
    // write over each other.
    const QString out = fixture.folder() + QStringLiteral("/out%1/Quillon/").arg(set.components);
    ConfigurationWriter writer(composition, fixture.prompts(), random, [](const QString &) {}, 0);
    writer.write({out, QStringLiteral("big"), ExportEncoding::Utf8},
                 {QStringLiteral("[local]gui\\chest.png"), QStringLiteral("-1"), QStringLiteral("-1"),
                  QStringLiteral("88"), QStringLiteral("83")});
    // The path joins the output folder with gui/ and the name "big" given to write.
    return out + QStringLiteral("gui/big.yml");
}
