// Makes the README's pictures with the real editor under an X server (scripts/screenshots):
// a menu built from the example textures, the hover preview of one of its buttons, and the
// preview of a hover text that uses every colour and format code, beside the web page's
// rendering of it in docs/hover-codes-page.png; then several elements selected at 200 %
// with the 排列 menu open.
#include "TourSupport.h"
#include "canvas/CanvasView.h"
#include "canvas/CanvasZoom.h"
#include "canvas/ElementLayer.h"
#include "canvas/FocusHolder.h"
#include "canvas/GroupSelection.h"
#include "canvas/HoverPreview.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "app/DropImport.h"
#include "app/Editor.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

namespace {

// Typed as a user would, with "&" for the code sign: the sixteen colours on two lines,
// then bold, italic, underline, strike-through, reset and the hidden-text code.
const char16_t everyCodeHoverText[] =
    u"&0黑&1深蓝&2深绿&3湖蓝&4深红&5紫&6金&7灰\r\n"
    u"&8深灰&9蓝&a绿&b天蓝&c红&d粉红&e黄&f白\r\n"
    u"&6&l粗体Bold&r &o斜体&r &a&n下划线&r &c&m删除线&r &k隐藏";

// Long enough for the window system to map and draw the preview.
constexpr int previewSettles = 500;

/// Types into a property box and leaves it, which applies it.
void enter(Editor &editor, QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->setText(text);
    editor.window().widgets().focusHolder->setFocus();
}

void selectRow(Editor &editor, int index)
{
    QWidget *label = editor.layers().componentRow(index)->eventLabel();
    const QPointF local(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, local, label->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &press);
}

void movePointer(QWidget *widget, QPointF local)
{
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

/// The screen around the hover preview, as the user sees it.
bool saveScreen(const QRect &area, const QString &file)
{
    return QApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file);
}

/// The web page's rendering of the same hover text (kept from before the preview was
/// drawn natively) beside today's, both twice as large, for comparing them by eye.
bool saveBesideThePage(const QDir &output)
{
    const QImage page(output.filePath(QStringLiteral("hover-codes-page.png")));
    const QImage drawn(output.filePath(QStringLiteral("hover-codes.png")));
    if (page.isNull())
        return true; // nothing to compare with
    constexpr int gap = 8;
    QImage both(page.width() + gap + drawn.width(), qMax(page.height(), drawn.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, page);
    painter.drawImage(page.width() + gap, 0, drawn);
    painter.end();
    return both.scaled(both.size() * 2).save(output.filePath(QStringLiteral("hover-codes-compare.png")));
}

void place(Editor &editor, int index, int x, int y)
{
    selectRow(editor, index);
    const ComponentEdits &edits = editor.window().widgets().component;
    enter(editor, edits.x, QString::number(x));
    enter(editor, edits.y, QString::number(y));
}

/// Both buttons and both icons selected at 200 %, the start button the primary, with the
/// 排列 menu opened from the menu bar as a user would.
bool saveArranging(Editor &editor, const QDir &output)
{
    movePointer(editor.window().widgets().canvas, QPointF(4, 4));
    wait(previewSettles);
    selectRow(editor, 2);
    for (int index : {3, 4, 1})
        editor.groupSelection().toggle(ElementRef::component(index));
    editor.zoom().zoomTo(2);
    wait(300);
    auto *bar = editor.window().findChild<QMenuBar *>();
    const QPointF title = bar->actionGeometry(editor.window().mainMenus().arrange->menuAction()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, title, bar->mapToGlobal(title), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &click);
    }
    wait(previewSettles);
    return saveScreen(editor.window().geometry(), output.filePath(QStringLiteral("arranging.png")));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: tarnel_screenshots TEXTURES OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(12);
    QApplication::setFont(font);
    const QDir output(QString::fromLocal8Bit(argv[2]));

    auto prompts = std::make_unique<TourPrompts>();
    TourPrompts &answers = *prompts;
    EditorOptions options;
    options.texturesRoot = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    options.programFolder = QDir::tempPath();
    // A tour neither leaves snapshots in the user's data folder nor finds the user's.
    const QTemporaryDir recovery;
    options.recoveryFolder = recovery.path();
    Editor editor(options, std::move(prompts));
    editor.window().move(0, 0);
    editor.window().show();
    editor.window().activateWindow();
    editor.start();
    wait(300);

    const QString root = editor.texturesRoot();
    for (const char *file : {"gui/main_menu.png", "buttons/start.png", "buttons/exit.png", "icons/diamond.png",
                             "icons/heart.png", "banner.jpg"})
        editor.dropImport().importImageFile(root + QDir::toNativeSeparators(QString::fromLatin1(file)));
    const ComponentEdits &edits = editor.window().widgets().component;
    // Components 1 and 2 become buttons with names and hover textures; 3 and 4 are icons,
    // 5 the banner.
    const struct
    {
        int index;
        const char16_t *name;
        const char16_t *hover;
    } buttons[] = {{1, u"开始游戏", u"buttons\\start_hover.png"}, {2, u"离开", u"buttons\\exit_hover.png"}};
    for (const auto &button : buttons) {
        selectRow(editor, button.index);
        editor.window().widgets().buttonKind->click();
        enter(editor, edits.name, QString::fromUtf16(button.name));
        enter(editor, edits.path2, QStringLiteral("[local]") + QString::fromUtf16(button.hover));
    }
    place(editor, 1, 44, 70);
    place(editor, 2, 44, 96);
    place(editor, 3, 12, 24);
    place(editor, 4, 148, 24);
    place(editor, 5, 28, 30);
    selectRow(editor, 1);
    answers.texts << QStringLiteral("&6&l钻石商店\r\n&7点击开始 &a进入游戏");
    editor.window().widgets().hoverText->click();

    answers.texts << QStringLiteral("在线 12 人") << QStringLiteral("v1.0");
    editor.window().widgets().addText->click();
    enter(editor, edits.x, QStringLiteral("128"));
    enter(editor, edits.y, QStringLiteral("6"));
    editor.window().widgets().addText->click();
    enter(editor, edits.x, QStringLiteral("140"));
    enter(editor, edits.y, QStringLiteral("104"));

    selectRow(editor, 1);
    wait(500);
    if (!editor.window().grab().save(output.filePath(QStringLiteral("main-window.png"))))
        return 1;

    // The pointer rests on the start button: its hover texture and its tooltip show.
    ElementLayer &layer = editor.canvasView().elementLayer();
    const QRect start = editor.canvasView().shownRect(ElementRef::component(1));
    movePointer(&layer, QRectF(start).center());
    wait(previewSettles);
    const QPoint corner = layer.mapTo(&editor.window(), start.topLeft()) + editor.window().geometry().topLeft();
    if (!saveScreen(QRect(corner - QPoint(160, 90), QSize(520, 260)), output.filePath(QStringLiteral("hover-preview.png"))))
        return 1;

    // Every colour code, then the format codes, on the exit button.
    movePointer(editor.window().widgets().canvas, QPointF(4, 4));
    selectRow(editor, 2);
    answers.texts << QString::fromUtf16(everyCodeHoverText);
    editor.window().widgets().hoverText->click();
    movePointer(editor.window().widgets().canvas, QPointF(4, 4));
    movePointer(&layer, QRectF(editor.canvasView().shownRect(ElementRef::component(2))).center());
    wait(previewSettles);
    const QRect preview = editor.hoverPreview().geometry().adjusted(-6, -6, 6, 6);
    if (!saveScreen(preview, output.filePath(QStringLiteral("hover-codes.png"))) || !saveBesideThePage(output))
        return 1;
    return saveArranging(editor, output) ? 0 : 1;
}
