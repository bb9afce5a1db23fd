/*
 * Builds the main window's controls in three groups (the Canvas area, the left column and the
 * right column), each at fixed form coordinates and under its form name through placeControl.
 * Every control the editor later works with is stored in the shared MainWindowWidgets, so other
 * code reaches it by field rather than by name. Within one parent, a control created later lies
 * above the ones before it, so the order of the calls sets the z-order. The handles and the layer
 * lists are built here at their form places and later moved by MainWindow::arrangeForEditing.
 */
#include "MainWindowColumns.h"

#include "DropHint.h"
#include "MainWindowWidgets.h"
#include "canvas/FocusHolder.h"
#include "canvas/PictureBox.h"
#include "panels/PlaceControl.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>

namespace {

const QColor panelColour(236, 238, 241);
const QColor canvasColour(200, 203, 208);
const QColor separatorColour(160, 160, 160);
const QColor listColour(255, 255, 255);

// Without setAutoFillBackground the palette's Window colour is not painted behind a child widget,
// and the panel would show whatever lies beneath it.
void fill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const char16_t *name, QRect geometry, const QString &text,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *control = placeControl<QLabel>(parent, name, geometry, text);
    control->setAlignment(alignment);
    return control;
}

// A pixel size rather than a point size keeps the 16-pixel bold text inside the 32-pixel-high
// heading at any screen density.
QLabel *heading(QWidget *parent, const char16_t *name, QRect geometry, const QString &text)
{
    QLabel *control = label(parent, name, geometry, text, Qt::AlignCenter);
    QFont font = control->font();
    font.setPixelSize(16);
    font.setBold(true);
    control->setFont(font);
    return control;
}

// One labelled edit box: the positions and names of the box and its label, the box's starting text
// and the label's text. The sizes are fixed by editWithLabel, not given here.
struct EditRow
{
    const char16_t *editName;
    QPoint editPos;
    const char16_t *initialText;
    const char16_t *labelName;
    QPoint labelPos;
    const char16_t *labelText;
};

// An edit box (90 × 25) with the 56 × 32 label beside it.
QLineEdit *editWithLabel(QWidget *parent, const EditRow &row)
{
    label(parent, row.labelName, {row.labelPos, QSize(56, 32)}, QString::fromUtf16(row.labelText));
    return placeControl<QLineEdit>(parent, row.editName, {row.editPos, QSize(90, 25)},
                            QString::fromUtf16(row.initialText));
}

QFrame *separator(QWidget *window, const char16_t *name, int left)
{
    // The line is one pixel wide and 9999 tall, clipped by the window, so it reaches the bottom at
    // any usual window height.
    auto *line = placeControl<QFrame>(window, name, {left, 0, 1, 9999});
    fill(line, separatorColour);
    return line;
}

// A light square with a dark rim: visible on dark and light textures alike.
QImage handlePicture()
{
    // Opaque white, then two nested one-pixel rectangles: drawRect(0, 0, s - 1, s - 1) outlines
    // the outermost pixels and the second call the ring just inside, giving a two-pixel dark rim.
    QImage picture(handleSize, handleSize, QImage::Format_ARGB32);
    picture.fill(QColor(255, 255, 255));
    QPainter painter(&picture);
    painter.setPen(QColor(40, 70, 130));
    painter.drawRect(0, 0, handleSize - 1, handleSize - 1);
    painter.drawRect(1, 1, handleSize - 3, handleSize - 3);
    return picture;
}

QScrollBar *verticalBar(QWidget *parent, const char16_t *name, QRect geometry)
{
    // The layer lists' scroll bars start hidden and disabled.
    auto *bar = placeControl<QScrollBar>(parent, name, geometry, Qt::Vertical);
    bar->hide();
    bar->setEnabled(false);
    return bar;
}

} // namespace

void buildCanvasArea(QWidget *window, MainWindowWidgets &w)
{
    // The Canvas spans x 171 to 855, one pixel right of the left separator at 170; the 20-wide
    // vertical bar at 855 ends at 875, where the right separator and column begin.
    w.canvas = placeControl<QFrame>(window, u"外形框_绘制区", {171, 0, 684, 711});
    fill(w.canvas, canvasColour);
    w.guiBackground = placeControl<PictureBox>(w.canvas, u"图片框_GUI", {8, 8, 233, 91});
    w.guiBackground->hide();
    // Created after the background picture, the drop hint lies above it, and at 700 × 720 it
    // covers the whole 684 × 711 Canvas.
    auto *hint = placeControl<DropHint>(w.canvas, u"图片框_拖放", {0, 0, 700, 720});
    w.dropHint = hint;
    w.dropHintCaption = label(hint, u"透明标签1", {534, 128, 103, 24}, QStringLiteral("拖入GUI后关闭"));

    // The bars are children of the window, not of the Canvas. Created after it, they lie above it,
    // and the horizontal bar at y 680 overlaps the Canvas's lower edge.
    w.canvasVerticalBar = placeControl<QScrollBar>(window, u"纵向滚动条_绘制区", {855, 0, 20, 176}, Qt::Vertical);
    w.canvasHorizontalBar =
        placeControl<QScrollBar>(window, u"横向滚动条_绘制区", {171, 680, 288, 20}, Qt::Horizontal);
    w.canvasVerticalBar->hide();
    w.canvasHorizontalBar->hide();

    // The index notice's view is created inside this frame when a notice arrives.
    w.noticeFrame = placeControl<QFrame>(window, u"外形框_广告", {311, 0, 392, 147});
    w.noticeFrame->hide();

    w.leftSeparator = separator(window, u"外形框1", 170);
    w.rightSeparator = separator(window, u"外形框2", 875);
}

void buildLeftColumn(QWidget *window, MainWindowWidgets &w)
{
    // The column fills x 0 to 169 and meets the left separator at 170.
    QWidget *column = placeControl<QWidget>(window, u"图片框_保存", {0, 0, 170, 740});
    fill(column, panelColour);
    w.leftColumn = column;
    heading(column, u"透明标签14", {5, 0, 157, 32}, QStringLiteral("GUI设置"));

    QWidget *group = placeControl<QWidget>(column, u"图片框_GUI属性", {0, 30, 170, 225});
    w.gui.path = editWithLabel(group, {u"编辑框_GUI路径", {64, 20}, u"", u"透明标签16", {-1, 15}, u"路径："});
    // Each row is 40 pixels below the one before. X and Y start at "-1", a value the layout reads
    // as centred on the Canvas, and the sizes start at 0.
    w.gui.x = editWithLabel(group, {u"编辑框_GUI坐标x", {65, 60}, u"-1", u"透明标签9", {0, 55}, u"X坐标："});
    w.gui.y = editWithLabel(group, {u"编辑框_GUI坐标y", {65, 100}, u"-1", u"透明标签10", {0, 95}, u"Y坐标："});
    w.gui.width = editWithLabel(group, {u"编辑框_GUI宽", {65, 140}, u"0", u"透明标签11", {0, 135}, u"宽度："});
    w.gui.height = editWithLabel(group, {u"编辑框_GUI高", {65, 180}, u"0", u"透明标签12", {0, 175}, u"高度："});

    // The support links have nothing behind them in this editor.
    w.donate = placeControl<QPushButton>(column, u"按钮_赞赏", {24, 275, 120, 60}, QStringLiteral("赞赏作者"));
    w.donate->setEnabled(false);

    // Both focus holders are created before the save button, which then lies above the parts of
    // them it overlaps (y 355 onward).
    w.focusHolder = placeControl<FocusHolder>(column, u"按钮_焦点", {16, 344, 24, 20});
    w.textFocusHolder = placeControl<FocusHolder>(column, u"按钮_文本焦点", {48, 344, 24, 20});
    w.save = placeControl<QPushButton>(column, u"按钮_保存", {24, 355, 120, 60}, QStringLiteral("保存(Ctrl+S)"));

    w.joinGroupLink = label(column, u"透明标签_加入官方群", {17, 430, 68, 32}, QStringLiteral("加入官方群"));
    w.contactLink = label(column, u"透明标签_联系作者", {97, 430, 55, 32}, QStringLiteral("联系作者"));
    // Both links get a pointing-hand cursor but stay disabled.
    for (QLabel *link : {w.joinGroupLink, w.contactLink}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setEnabled(false);
    }

    // The log is 172 wide at x -1, one pixel beyond the column on each side. With NoFocus it never
    // takes keyboard focus from the edit boxes.
    w.activityLog = placeControl<QPlainTextEdit>(column, u"编辑框_日志", {-1, 470, 172, 250});
    w.activityLog->setReadOnly(true);
    w.activityLog->setFocusPolicy(Qt::NoFocus);

    // The handles start here and move into the Canvas at start-up, so that they scroll with it.
    const QImage picture = handlePicture();
    // One PictureBox per HandleKind, so the kinds must be numbered 0 to handleCount - 1. All share
    // one picture, and each gets its own object name and cursor.
    for (int i = 0; i < handleCount; ++i) {
        const auto kind = HandleKind(i);
        auto *handle = new PictureBox(column);
        handle->setObjectName(handleObjectName(kind));
        handle->resize(handleSize, handleSize);
        handle->setPicture(picture);
        handle->setCursor(handleCursor(kind));
        handle->hide();
        w.handles[i] = handle;
    }
}

void buildRightColumn(QWidget *window, MainWindowWidgets &w)
{
    // The right column starts at the right separator, x 875, and is 200 wide.
    QWidget *column = placeControl<QWidget>(window, u"图片框_属性", {875, 0, 200, 740});
    fill(column, panelColour);
    w.rightColumn = column;
    heading(column, u"透明标签13", {20, 0, 157, 32}, QStringLiteral("组件设置"));

    auto *kindGroup = placeControl<QGroupBox>(column, u"分组框_设置", {0, 25, 200, 55});
    label(kindGroup, u"透明标签2", {8, 15, 56, 32}, QStringLiteral("设置为："));
    w.imageKind = placeControl<QRadioButton>(kindGroup, u"单选框_图片", {70, 18, 50, 25}, QStringLiteral("图片"));
    w.buttonKind = placeControl<QRadioButton>(kindGroup, u"单选框_按钮", {128, 18, 50, 25}, QStringLiteral("按钮"));

    QWidget *group = placeControl<QWidget>(column, u"图片框_组件属性", {0, 79, 200, 343});
    ComponentEdits &c = w.component;
    c.path = editWithLabel(group, {u"编辑框_路径", {80, 15}, u"", u"透明标签15", {15, 10}, u"路径："});
    c.path2 = editWithLabel(group, {u"编辑框_路径2", {80, 55}, u"", u"透明标签17", {15, 50}, u"路径2："});
    c.x = editWithLabel(group, {u"编辑框_坐标x", {80, 95}, u"0", u"透明标签4", {15, 90}, u"X坐标："});
    c.y = editWithLabel(group, {u"编辑框_坐标y", {80, 135}, u"0", u"透明标签5", {15, 130}, u"Y坐标："});
    c.width = editWithLabel(group, {u"编辑框_宽", {80, 175}, u"0", u"透明标签7", {15, 170}, u"宽度："});
    c.height = editWithLabel(group, {u"编辑框_高", {80, 215}, u"0", u"透明标签8", {15, 210}, u"高度："});
    c.name = editWithLabel(group, {u"编辑框_名称", {80, 255}, u"", u"透明标签6", {15, 250}, u"名称："});
    w.clickAction = placeControl<QPushButton>(group, u"按钮_点击事件", {8, 289, 80, 40}, QStringLiteral("点击事件"));
    w.hoverText = placeControl<QPushButton>(group, u"按钮_悬浮文字", {103, 289, 80, 40}, QStringLiteral("hovertext"));
    // Every component control starts disabled.
    for (QWidget *control : std::initializer_list<QWidget *>{
             c.path, c.path2, c.x, c.y, c.width, c.height, c.name, w.imageKind, w.buttonKind,
             w.clickAction, w.hoverText})
        control->setEnabled(false);

    // The group first, so that the tab strip lies over its top edge.
    w.layersGroup = placeControl<QGroupBox>(column, u"分组框_图层", {0, 436, 200, 282});
    // At y 420 and 23 high, the strip ends at 443 and overlaps the group's top edge at 436 by 7
    // pixels. Without expanding, each tab keeps the width of its text, and without a base no line
    // is drawn under the strip.
    w.layerTabs = placeControl<QTabBar>(column, u"选择夹_图层", {0, 420, 200, 23});
    w.layerTabs->setExpanding(false);
    w.layerTabs->setDrawBase(false);
    for (const char16_t *tab : {u"  图片 ", u"  按钮  ", u" 文本  "})
        w.layerTabs->addTab(QString::fromUtf16(tab));

    // The order must match ImageTab, ButtonTab and TextTab, which index this array. The form
    // places are not where the lists are used; arrangeForEditing moves them.
    w.layerLists = {placeControl<QFrame>(w.layersGroup, u"外形框_图层_图片", {-152, 120, 200, 275}),
                    placeControl<QFrame>(w.layersGroup, u"外形框_图层_按钮", {160, 125, 200, 275}),
                    placeControl<QFrame>(w.layersGroup, u"外形框_图层_文字", {-16, 200, 200, 275})};
    for (QFrame *list : w.layerLists)
        fill(list, listColour);
    // Only the image list is shown at first, matching the first tab.
    w.layerLists[ButtonTab]->hide();
    w.layerLists[TextTab]->hide();

    // All three bars share one place; like the lists, they are indexed by tab.
    w.layerListBars = {verticalBar(w.layersGroup, u"纵向滚动条_图层_图片", {169, 32, 20, 265}),
                       verticalBar(w.layersGroup, u"纵向滚动条_图层_按钮", {169, 32, 20, 265}),
                       verticalBar(w.layersGroup, u"纵向滚动条_图层_文字", {169, 32, 20, 265})};
    w.addText = placeControl<QPushButton>(w.layersGroup, u"按钮_添加文本", {45, 92, 80, 30},
                                   QStringLiteral("添加文本(Ctrl+T)"));
}
