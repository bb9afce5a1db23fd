/*
 * Tests how the editor takes picture files that are dropped on its window or typed into its path
 * boxes. Each test builds an EditorFixture and writes files with its texture or file helpers,
 * either under the textures root or elsewhere. It then drops or enters their paths and reads the
 * composition, the widgets and the log. The first accepted picture becomes the GUI background and
 * later ones become components, while a refused file leaves a message and changes nothing. The log
 * is read newest first, so log().first() is the message for the last file handled.
 */
#include "DropImportTest.h"

#include "canvas/CanvasView.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "support/EditorFixture.h"
#include "support/TextureBytes.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Each row holds a path under the textures root, the bytes to write (or none), and the size for a
// Qt-written texture. It also holds the expected [local] reference, which uses backslashes and
// keeps the name's own letter case, and the expected background box. The box is the picture's size
// rounded up to even numbers: 101 x 50 gives 102 x 50, and 7 x 9 gives 8 x 10.
void DropImportTest::firstDropSetsTheBackground_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QByteArray>("bytes"); // empty: a texture of `size` written by Qt
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QSize>("box");

    QTest::newRow("png in a folder") << "gui/bg.png" << QByteArray() << QSize(101, 50) << "[local]gui\\bg.png"
                                     << QSize(102, 50);
    QTest::newRow("jpeg directly in the root") << "photo.jpeg" << QByteArray() << QSize(40, 30)
                                               << "[local]photo.jpeg" << QSize(40, 30);
    QTest::newRow("bmp") << "a.bmp" << QByteArray() << QSize(7, 9) << "[local]a.bmp" << QSize(8, 10);
    // The one-pixel GIF is written as given, so no size is needed, and its box becomes 2 x 2 after
    // rounding up.
    QTest::newRow("gif") << "icon.gif" << TextureBytes::onePixelGif() << QSize() << "[local]icon.gif" << QSize(2, 2);
    QTest::newRow("spaces, Chinese, quotes and brackets")
        << "界面/菜单 [1] 'x' \"y\".png" << QByteArray() << QSize(10, 10) << "[local]界面\\菜单 [1] 'x' \"y\".png"
        << QSize(10, 10);
    QTest::newRow("upper-case ending keeps its spelling") << "gui/START.PNG" << QByteArray() << QSize(12, 8)
                                                          << "[local]gui\\START.PNG" << QSize(12, 8);
    QTest::newRow("mixed-case jpeg") << "Photo.JpEg" << QByteArray() << QSize(6, 6) << "[local]Photo.JpEg"
                                     << QSize(6, 6);
    // Only a header is written, so the box comes from the header's claimed size without any pixels
    // being decoded.
    QTest::newRow("header claims 40000 x 40000") << "huge.png" << TextureBytes::pngWithoutPixels({40000, 40000})
                                                 << QSize() << "[local]huge.png" << QSize(40000, 40000);
}

void DropImportTest::firstDropSetsTheBackground()
{
    QFETCH(QString, relative);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QString, reference);
    QFETCH(QSize, box);

    EditorFixture f;
    // A null byte array picks f.texture, which makes a picture of `size`. Otherwise the given
    // bytes are written under program/textures at the same relative path.
    const QString path = bytes.isNull() ? f.texture(relative, size)
                                        : f.file(QStringLiteral("program/textures/") + relative, bytes);
    f.drop({path});

    const MainWindowWidgets &w = f.widgets();
    QCOMPARE(w.gui.path->text(), reference);
    QCOMPARE(w.guiBackground->size(), box);
    // The width and height boxes show half the box, so for 102 x 50 they read 51 and 25.
    QCOMPARE(w.gui.width->text(), QString::number(box.width() / 2));
    QCOMPARE(w.gui.height->text(), QString::number(box.height() / 2));
    QVERIFY(w.guiBackground->isVisible());
    // Once a background is set, the drop hint, its caption and the notice frame are all hidden.
    QVERIFY(w.dropHint->isHidden() && w.dropHintCaption->isHidden() && w.noticeFrame->isHidden());
    QVERIFY(f.composition().background().set);
    // The first drop sets only the background and adds no component.
    QCOMPARE(f.composition().componentCount(), 0);
    QCOMPARE(f.log().first(), QStringLiteral("已载入GUI底图"));
    // Centred on a Canvas at least 300 wider and 200 higher than the background.
    const QSize canvas = w.canvas->size();
    // For a 102 x 50 box the minimums win and give a 684 x 711 Canvas, while a 40000 x 40000 box
    // gives 40300 x 40200.
    QCOMPARE(canvas, QSize(qMax(684, box.width() + 300), qMax(711, box.height() + 200)));
    // Takes half the free width, adds one and rounds down to even: (684 - 102) / 2 = 291, then
    // (291 + 1) / 2 * 2 = 292.
    QCOMPARE(w.guiBackground->x(), ((canvas.width() - box.width()) / 2 + 1) / 2 * 2);
}

// Dropping the background's own file again shows that any drop after the first becomes a
// component, even for a file already in use.
void DropImportTest::laterDropsAddComponents()
{
    EditorFixture f;
    const QString background = f.texture(QStringLiteral("gui/bg.png"), {101, 50});
    f.drop({background});
    // The x of 292 is the one traced in firstDropSetsTheBackground for a 102 x 50 box.
    QCOMPARE(f.composition().backgroundRect(), QRect(292, 330, 102, 50));

    f.drop({background});
    QCOMPARE(f.composition().componentCount(), 1);
    const ComponentRecord &first = f.composition().component(1);
    QCOMPARE(first.rect, QRect(292, 330, 102, 50));
    // The bag is CRLF-separated key:value text. Its x and y are 0 because this component covers
    // the background exactly.
    QCOMPARE(first.bag.text(), QStringLiteral("url:[local]gui\\bg.png\r\ntype:img\r\nx:0\r\ny:0\r\n"));
    QCOMPARE(f.log().first(), QStringLiteral("已载入组件"));
    const ComponentEdits &edits = f.widgets().component;
    // The component's width and height boxes show half of its 102 x 50 size.
    QCOMPARE(edits.width->text(), QStringLiteral("51"));
    QCOMPARE(edits.height->text(), QStringLiteral("25"));

    f.drop({f.texture(QStringLiteral("buttons/start.png"), {60, 21})});
    QCOMPARE(f.composition().componentCount(), 2);
    // The 60 x 21 texture also gets an even height, 22. It sits 20 px right of and 14 px below the
    // background's corner (312 - 292 and 344 - 330).
    QCOMPARE(f.composition().component(2).rect, QRect(312, 344, 60, 22));
    // The bag stores those offsets halved, so 20 becomes 10 and 14 becomes 7.
    QCOMPARE(bagGet(f.composition().component(2).bag, u"x"), QStringLiteral("10"));
    QCOMPARE(bagGet(f.composition().component(2).bag, u"y"), QStringLiteral("7"));

    // The Canvas shows both, the image tab lists both, and the newest is selected.
    CanvasView &canvas = f.editor().canvasView();
    QCOMPARE(canvas.shownRect(ElementRef::component(2)), QRect(312, 344, 60, 22));
    // Compares only the size, by moving the shown rect to the origin.
    QCOMPARE(QRect(QPoint(), canvas.shownRect(ElementRef::component(2)).size()), QRect(0, 0, 60, 22));
    // An image component shows no caption on the Canvas.
    QCOMPARE(canvas.caption(2), QString());
    LayersPanel &layers = f.editor().layers();
    QCOMPARE(layers.rowCount(ImageTab), 2);
    LayerRow *row1 = layers.componentRow(1);
    LayerRow *row2 = layers.componentRow(2);
    QCOMPARE(row1->pos(), QPoint(0, 0));
    // Rows stack 55 px apart in the order they were created, and the second row's tab position is
    // 2.
    QCOMPARE(row2->pos(), QPoint(0, 55));
    QCOMPARE(row2->tabPosition(), 2);
    QCOMPARE(row1->nameLabel()->text(), QStringLiteral("bg.png"));
    QCOMPARE(row2->nameLabel()->text(), QStringLiteral("start.png"));
    QVERIFY(f.editor().selection().element == ElementRef::component(2));
    QVERIFY(f.editor().selection().kind == SelectionKind::Component);
    // Only the newest row is highlighted, and the older one goes back to the normal row picture.
    QCOMPARE(layers.highlightedRow(), row2);
    QCOMPARE(row1->picture(), layers.normalRowPicture());
    QVERIFY(f.widgets().imageKind->isChecked() && f.widgets().imageKind->isEnabled());
    // With the image kind chosen, the hover text stays editable while the click action is
    // disabled.
    QVERIFY(f.widgets().hoverText->isEnabled() && !f.widgets().clickAction->isEnabled());
    QCOMPARE(edits.path->text(), QStringLiteral("[local]buttons\\start.png"));
    QCOMPARE(edits.x->text(), QStringLiteral("10"));
}

// In refusedDrops, each row's kind picks how the dropped path is made, and message is the first
// log line expected. For a single refused file, the unsupported and outside messages name no file,
// unlike the unreadable one.
void DropImportTest::refusedDrops_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    const QString unsupported = QStringLiteral("添加失败:不支持的图片类型");
    // "{root}" stands for TexturesRoot, which the message names.
    const QString outside = QStringLiteral("添加失败:图片不在您选择的贴图目录下,或不在客户端下(贴图目录:{root})");
    const QString unreadable = QStringLiteral("添加失败:无法作为图片读取 %1");
    // This row reaches the final branch of refusedDrops, so it is a real texture that is refused
    // by its ending alone.
    QTest::newRow("not an image name") << "notes.txt" << unsupported;
    QTest::newRow("text with an image name") << "broken.png" << unreadable.arg("broken.png");
    QTest::newRow("empty file") << "empty.jpg" << unreadable.arg("empty.jpg");
    QTest::newRow("truncated png") << "cut.png" << unreadable.arg("cut.png");
    QTest::newRow("folder with an image name") << "folder.PNG" << unreadable.arg("folder.PNG");
    // The `other case` row respells the root folder with a capital letter, so the root check tells
    // letter case apart.
    QTest::newRow("outside the textures folder") << "outside" << outside;
    QTest::newRow("root in other letter case") << "other case" << outside;
}

void DropImportTest::refusedDrops()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    EditorFixture f;
    QStringList paths;
    if (kind == QStringLiteral("outside")) {
        // Empty bytes are enough here, because the outside message comes first and so the file's
        // location is checked before its content.
        paths << f.file(QStringLiteral("elsewhere/a.png"), QByteArray());
    } else if (kind == QStringLiteral("other case")) {
        QString path = f.texture(QStringLiteral("a.png"), {4, 4});
        // replace edits path in place, which gives the same file under a root spelled with a
        // capital T.
        paths << path.replace(QStringLiteral("textures"), QStringLiteral("Textures"));
    } else if (kind == QStringLiteral("broken.png")) {
        // This branch and the next two each place a file under the root with an image ending that
        // can't be decoded: plain text, no bytes, or a PNG header with no pixel data.
        paths << f.file(QStringLiteral("program/textures/broken.png"), "not a picture");
    } else if (kind == QStringLiteral("empty.jpg")) {
        paths << f.file(QStringLiteral("program/textures/empty.jpg"), "");
    } else if (kind == QStringLiteral("cut.png")) {
        paths << f.file(QStringLiteral("program/textures/cut.png"), TextureBytes::pngWithoutPixels({64, 32}));
    } else if (kind == QStringLiteral("folder.PNG")) {
        // A directory named like a picture is refused as unreadable rather than as unsupported.
        const QString folder = f.texturesRoot() + kind;
        QVERIFY(QDir().mkpath(folder));
        paths << QDir::toNativeSeparators(folder);
    } else {
        paths << f.texture(kind, {4, 4});
    }
    f.drop(paths);
    // The message names the actual root in place of {root}.
    QCOMPARE(f.log().first(), QString(message).replace(QStringLiteral("{root}"), f.texturesRoot()));
    QVERIFY(!f.composition().background().set);
    QVERIFY(f.widgets().gui.path->text().isEmpty());
    // A refusal leaves the editor as it was, with no background, an empty path box and the drop
    // hint still showing.
    QVERIFY(f.widgets().dropHint->isVisible());
}

// The files in one drop are handled in order and each is judged on its own: the first good one
// becomes the background and later good ones become components.
void DropImportTest::severalFilesInOneDrop()
{
    EditorFixture f;
    const QStringList paths{f.texture(QStringLiteral("gui/bg.png"), {40, 30}),
                            f.file(QStringLiteral("program/textures/notes.txt"), "words"),
                            f.texture(QStringLiteral("icons/a.png"), {8, 8}),
                            f.file(QStringLiteral("program/textures/cut.png"), TextureBytes::pngWithoutPixels({9, 9})),
                            f.file(QStringLiteral("elsewhere/far.png"), "x"),
                            f.texture(QStringLiteral("icons/B.GIF"), {6, 4})};
    f.drop(paths);

    QVERIFY(f.composition().background().set);
    QCOMPARE(f.widgets().gui.path->text(), QStringLiteral("[local]gui\\bg.png"));
    QCOMPARE(f.composition().componentCount(), 2);
    QCOMPARE(bagGet(f.composition().component(1).bag, u"url"), QStringLiteral("[local]icons\\a.png"));
    QCOMPARE(bagGet(f.composition().component(2).bag, u"url"), QStringLiteral("[local]icons\\B.GIF"));
    // The log is newest first, so this list is the drop's order reversed. In a drop of several
    // files, each refusal names its file, while the background and component messages do not.
    QCOMPARE(f.log().mid(0, 6),
             QStringList({"已载入组件",
                          "添加失败:图片不在您选择的贴图目录下,或不在客户端下(贴图目录:" + f.texturesRoot() + ") far.png",
                          "添加失败:无法作为图片读取 cut.png", "已载入组件", "添加失败:不支持的图片类型 notes.txt",
                          "已载入GUI底图"}));
}

// The widget a drop lands on decides what the dropped file replaces.
void DropImportTest::dropsOntoPathBoxes()
{
    EditorFixture f;
    const QString first = f.texture(QStringLiteral("gui/first.png"), {20, 20});
    const QString second = f.texture(QStringLiteral("gui/second.png"), {30, 30});
    const QString hover = f.texture(QStringLiteral("buttons/start_hover.png"), {10, 10}, Qt::red);
    const MainWindowWidgets &w = f.widgets();

    // Onto the GUI path box: the background's path, as if typed.
    f.drop({first}, w.gui.path);
    QCOMPARE(w.gui.path->text(), QStringLiteral("[local]gui\\first.png"));
    QVERIFY(f.composition().background().set);
    // A second drop on the GUI path box changes the background's picture and adds no component.
    f.drop({second}, w.gui.path);
    QCOMPARE(f.log().first(), QStringLiteral("已更换GUI底图"));
    QCOMPARE(w.gui.path->text(), QStringLiteral("[local]gui\\second.png"));
    QCOMPARE(f.composition().componentCount(), 0);

    // Onto a disabled component box (nothing selected): an ordinary import.
    f.drop({first}, w.component.path2);
    QCOMPARE(f.composition().componentCount(), 1);

    // Onto the selected component's path box: its texture.
    f.drop({second}, w.component.path);
    QCOMPARE(f.composition().componentCount(), 1);
    QCOMPARE(bagGet(f.composition().component(1).bag, u"url"), QStringLiteral("[local]gui\\second.png"));
    QCOMPARE(f.log().first(), QStringLiteral("已更换组件图片"));

    // A button's second path box takes the hover texture.
    f.composition().setComponentBag(1, bagSet(f.composition().component(1).bag, u"type", u"bt"));
    QTest::mousePress(f.editor().layers().componentRow(1)->eventLabel(), Qt::LeftButton);
    QVERIFY(w.component.path2->isEnabled());
    f.drop({hover}, w.component.path2);
    QCOMPARE(bagGet(f.composition().component(1).bag, u"url2"), QStringLiteral("[local]buttons\\start_hover.png"));
    QCOMPARE(w.component.path2->text(), QStringLiteral("[local]buttons\\start_hover.png"));

    // The drop's own checks, then the typed path's: the box keeps its text.
    f.drop({f.file(QStringLiteral("elsewhere/far.png"), "x")}, w.component.path);
    QVERIFY(f.log().first().startsWith(QStringLiteral("添加失败:图片不在您选择的贴图目录下")));
    // This file passes the drop's own checks, so the typed-path check is what refuses it, using
    // that check's wording rather than the drop's.
    f.drop({f.file(QStringLiteral("program/textures/cut.png"), TextureBytes::pngWithoutPixels({9, 9}))},
           w.component.path);
    QCOMPARE(f.log().first(), QStringLiteral("图片文件无法作为图片读取:cut.png"));
    // The box keeps the texture that was set before the two refusals.
    QCOMPARE(w.component.path->text(), QStringLiteral("[local]gui\\second.png"));
    QCOMPARE(f.composition().componentCount(), 1);
}

// A file with a valid PNG header but no pixel data becomes neither a component nor a layer row.
void DropImportTest::unreadableTexturesAreNoComponents()
{
    EditorFixture f;
    f.drop({f.texture(QStringLiteral("bg.png"), {20, 20})});
    f.drop({f.file(QStringLiteral("program/textures/cut.png"), TextureBytes::pngWithoutPixels({64, 32}))});
    QCOMPARE(f.log().first(), QStringLiteral("添加失败:无法作为图片读取 cut.png"));
    QCOMPARE(f.composition().componentCount(), 0);
    QCOMPARE(f.editor().layers().rowCount(ImageTab), 0);

    // Typed into a path box, such a file is refused the same way and the box keeps its text.
    QLineEdit *path = f.widgets().gui.path;
    const QString before = path->text();
    // The reference is relative to the textures root, as a drop would write it.
    f.enter(path, QStringLiteral("[local]cut.png"));
    QCOMPARE(f.log().first(), QStringLiteral("图片文件无法作为图片读取:cut.png"));
    QCOMPARE(path->text(), before);
    // The background keeps its earlier 20 x 20 picture.
    QCOMPARE(f.composition().background().picture.size(), QSize(20, 20));
}

// A drop on an edit box, or on the log's viewport, imports the file instead of inserting its path
// as text.
void DropImportTest::dropOnAnEditBoxImportsToo()
{
    EditorFixture f;
    f.drop({f.texture(QStringLiteral("bg.png"), {20, 20})}, f.widgets().gui.x);
    QVERIFY(f.composition().background().set);
    // The x box shows the background's value, not the dropped path.
    QCOMPARE(f.widgets().gui.x->text(), QStringLiteral("-1"));
    f.drop({f.texture(QStringLiteral("c.png"), {20, 20})}, f.widgets().activityLog->viewport());
    QCOMPARE(f.composition().componentCount(), 1);
}

void DropImportTest::typedBackgroundPath()
{
    EditorFixture f;
    QLineEdit *path = f.widgets().gui.path;
    f.texture(QStringLiteral("gui/b.png"), {64, 40});

    // A reference to a file that doesn't exist is logged and leaves the box empty.
    f.enter(path, QStringLiteral("[local]gui\\missing.png"));
    QCOMPARE(f.log().first(), QStringLiteral("图片文件不存在"));
    QCOMPARE(path->text(), QString());

    // Typed as a reference, it imports exactly as a drop of the file would.
    f.enter(path, QStringLiteral("[local]gui\\b.png"));
    QVERIFY(f.composition().background().set);
    QCOMPARE(path->text(), QStringLiteral("[local]gui\\b.png"));
    QCOMPARE(f.widgets().guiBackground->size(), QSize(64, 40));
    // This is half of the 64 px width.
    QCOMPARE(f.widgets().gui.width->text(), QStringLiteral("32"));
    QCOMPARE(f.log().first(), QStringLiteral("已载入GUI底图"));
}

void DropImportTest::typedPathAfterTheBackgroundSwapsOnlyThePicture()
{
    EditorFixture f;
    f.drop({f.texture(QStringLiteral("gui/big.png"), {256, 256}, Qt::red)});
    f.texture(QStringLiteral("gui/small.png"), {64, 64}, Qt::blue);
    const QRect box = f.widgets().guiBackground->geometry();
    QLineEdit *path = f.widgets().gui.path;

    // Counting log lines shows whether entering the same text again did anything.
    const int logged = f.log().size();
    f.enter(path, path->text());
    QCOMPARE(f.log().size(), logged); // an unchanged path does nothing

    f.enter(path, QStringLiteral("gui\\small.png")); // without "[local]" too
    QCOMPARE(f.log().first(), QStringLiteral("已更换GUI底图"));
    // The background keeps its 256 x 256 box and only its picture changes. The width box therefore
    // still shows half of the old box, 128.
    QCOMPARE(f.widgets().guiBackground->geometry(), box);
    QCOMPARE(f.widgets().gui.width->text(), QStringLiteral("128"));
    QCOMPARE(f.composition().background().picture.size(), QSize(64, 64));
    // The shown picture is the new blue one.
    QCOMPARE(f.widgets().guiBackground->picture().pixelColor(0, 0), QColor(Qt::blue));
}

void DropImportTest::hugeTextureAsComponent()
{
    EditorFixture f;
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100})});
    // The header claims 40000 x 40000 with no pixel data, and the component takes that size from
    // the header.
    f.drop({f.file(QStringLiteral("program/textures/huge.png"), TextureBytes::pngWithoutPixels({40000, 40000}))});
    QCOMPARE(f.composition().componentCount(), 1);
    QCOMPARE(f.composition().component(1).rect.size(), QSize(40000, 40000));
    // This is half of 40000.
    QCOMPARE(f.widgets().component.width->text(), QStringLiteral("20000"));
    // Drawing it must not try to scale 40000 x 40000 pixels either.
    f.window().grab();
}
