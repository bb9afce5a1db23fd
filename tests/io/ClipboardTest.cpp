/*
 * Exercises the clipboard format for menu elements. copiedElementsOf gathers elements of a
 * composition into CopiedElements, with places relative to the background. These are encoded to
 * bytes and decoded back, malformed byte streams must decode to nothing, and pasteOffset moves a
 * paste diagonally off places already taken in the target.
 */
#include "ClipboardTest.h"

#include "io/CopiedElements.h"

#include <QDataStream>
#include <QTest>

namespace {

// Returns an ARGB32 image of the given size in one colour, used as a component picture.
QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

/// A background at (100, 50) with two components sharing one picture and a text.
struct SmallMenu
{
    Composition composition;
    QImage picture = filled({20, 10}, Qt::red);

    SmallMenu()
    {
        composition.setBackgroundRect(QRect(100, 50, 200, 100));
        composition.markBackgroundSet();
        composition.addComponent({AttributeBag(QStringLiteral("url:[local]a.png\r\ntype:bt\r\nname:开始\r\n"
                                                              "src:menu/1_11\r\n")),
                                  QRect(110, 60, 20, 10), picture, 0, QStringLiteral("a.png")});
        composition.addComponent({AttributeBag(QStringLiteral("url:[local]a.png\r\n")), QRect(140, 60, 20, 10),
                                  picture, 0, QStringLiteral("a.png")});
        composition.addText({AttributeBag(QStringLiteral("id:1\r\nx:10\r\ny:40\r\n")), QStringLiteral("在线\r\n12"),
                             QRect(120, 130, 32, 32)});
    }

    CopiedElements everything() const
    {
        // Elements are named out of order, text first and component 2 before 1, so the decode test
        // can check the order they come back in.
        return copiedElementsOf(composition, {ElementRef::text(1), ElementRef::component(2), ElementRef::component(1)},
                                QStringLiteral("/textures/"));
    }
};

} // namespace

void ClipboardTest::elementsComeBackAsCopied()
{
    SmallMenu menu;
    const std::optional<CopiedElements> back = decodeCopiedElements(encodeCopiedElements(menu.everything()));
    QVERIFY(back);
    QCOMPARE(back->texturesRoot, QStringLiteral("/textures/"));
    // Components bottom first, whatever order they were named in; places from the background.
    QCOMPARE(int(back->components.size()), 2);
    // Places count from the background's top-left (100, 50): the component at (110, 60) comes back
    // at (10, 10), and the text at (120, 130) at (20, 80).
    QCOMPARE(back->components[0].place, QPoint(10, 10));
    QCOMPARE(back->components[1].place, QPoint(40, 10));
    QCOMPARE(back->components[0].size, QSize(20, 10));
    // A paste is a new component: the files a save wrote for the source stay behind.
    QCOMPARE(back->components[0].bag.text(), QStringLiteral("url:[local]a.png\r\ntype:bt\r\nname:开始\r\n"));
    QCOMPARE(back->components[1].picture, menu.picture);
    QCOMPARE(back->components[1].rowTitle, QStringLiteral("a.png"));
    QCOMPARE(int(back->texts.size()), 1);
    QCOMPARE(back->texts[0].caption, QStringLiteral("在线\r\n12"));
    QCOMPARE(back->texts[0].place, QPoint(20, 80));
}

void ClipboardTest::forgedBytesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray sound = encodeCopiedElements(SmallMenu().everything());
    QTest::newRow("nothing") << QByteArray();
    // Only the first four bytes change, so the rest of the stream is a genuine encoding and the
    // refusal must come from that leading word.
    QTest::newRow("other magic") << QByteArray(sound).replace(0, 4, "XXXX");
    QTest::newRow("trailing byte") << sound + '\0';
    // Truncated copies of a genuine encoding, at fixed points, at the middle, and one byte short
    // of the whole.
    for (int cut : {6, 20, int(sound.size()) / 2, int(sound.size()) - 1})
        QTest::addRow("cut at %d", cut) << sound.left(cut);
    QByteArray huge;
    {
        QDataStream out(&huge, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        // A hand-built stream whose last value, 0xFFFFFFF0, is a count no memory could hold;
        // decoding must refuse it rather than try to allocate that many entries.
        out << quint32(0x54454c53) << quint32(1) << QString() << quint32(0) << quint32(0xFFFFFFF0);
    }
    QTest::newRow("a count no memory holds") << huge;
    QByteArray badPicture;
    {
        QDataStream out(&badPicture, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        // Here the count is 1 and the entry's picture bytes are not an image, so the picture
        // cannot be read and the whole decode fails.
        out << quint32(0x54454c53) << quint32(1) << QString() << quint32(1) << QByteArray("not a png")
            << quint32(0) << quint32(0);
    }
    QTest::newRow("a picture that is none") << badPicture;
}

void ClipboardTest::forgedBytesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!decodeCopiedElements(bytes));
}

void ClipboardTest::pastedElementsMoveOffTakenPlaces_data()
{
    QTest::addColumn<bool>("intoTheSameMenu");
    QTest::addColumn<int>("pastesBefore");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("free places are kept") << false << 0 << QPoint(0, 0);
    // Each set already at the copied places pushes the paste 8 pixels further right and down: the
    // originals alone give (8, 8), the originals and one paste (16, 16).
    QTest::newRow("onto the originals") << true << 0 << QPoint(8, 8);
    QTest::newRow("onto the originals and a paste") << true << 1 << QPoint(16, 16);
    QTest::newRow("onto two earlier pastes") << true << 2 << QPoint(24, 24);
}

void ClipboardTest::pastedElementsMoveOffTakenPlaces()
{
    QFETCH(bool, intoTheSameMenu);
    QFETCH(int, pastesBefore);
    QFETCH(QPoint, offset);
    SmallMenu source;
    const CopiedElements copied = source.everything();
    Composition other;
    // The other menu's background lies elsewhere: places count from it.
    other.setBackgroundRect(QRect(300, 200, 200, 100));
    // A component of the other kind's box where the text was takes nothing from it.
    other.addComponent({AttributeBag(), QRect(QPoint(300, 200) + copied.texts[0].place, copied.texts[0].size), QImage()});
    Composition &target = intoTheSameMenu ? source.composition : other;
    for (int paste = 0; paste < pastesBefore; ++paste) {
        // Each earlier paste goes where pasteOffset sends it at that moment, turned back into
        // absolute coordinates by adding the target's background top-left.
        const QPoint shift = pasteOffset(copied, target) + target.backgroundRect().topLeft();
        for (const CopiedElements::Component &component : copied.components)
            target.addComponent({component.bag, QRect(component.place + shift, component.size), QImage()});
    }
    QCOMPARE(pasteOffset(copied, target), offset);
}
