/*
 * Sets the main window's tool tips. Most controls get a fixed text. The three path boxes get a tip
 * that follows their text, showing the whole path or, when empty, what the box is for. Call it
 * once, after the widgets exist.
 */
#include "ToolTips.h"

#include "MainWindowWidgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

const QString guiPathTip = QStringLiteral("GUI底图的贴图引用（可把图片拖到这里）");
const QString componentPathTip = QStringLiteral("组件贴图的引用（可把图片拖到这里）");
const QString hoverPathTip = QStringLiteral("鼠标移到按钮上时显示的贴图（可把图片拖到这里）");
const QString guiXTip = QStringLiteral("GUI在游戏画面中的X坐标，-1为居中");
const QString guiYTip = QStringLiteral("GUI在游戏画面中的Y坐标，-1为居中");
const QString guiWidthTip = QStringLiteral("GUI宽度，回车应用");
const QString guiHeightTip = QStringLiteral("GUI高度，回车应用");
const QString xTip = QStringLiteral("相对GUI左上角的X坐标，-1为居中；方向键移动1，Shift+方向键移动10");
const QString yTip = QStringLiteral("相对GUI左上角的Y坐标，-1为居中；方向键移动1，Shift+方向键移动10");
const QString widthTip = QStringLiteral("组件宽度，回车应用；也可拖动选框的控制点");
const QString heightTip = QStringLiteral("组件高度，回车应用；也可拖动选框的控制点");
const QString nameTip = QStringLiteral("按钮名称，显示在按钮上");
const QString saveTip = QStringLiteral("保存 (Ctrl+S)");
const QString imageKindTip = QStringLiteral("设置为图片");
const QString buttonKindTip = QStringLiteral("设置为按钮：可设置名称、悬停贴图和点击事件");
const QString clickActionTip = QStringLiteral("点击事件：执行指令、OP权限、关闭或打开GUI");
const QString hoverTextTip = QStringLiteral("悬浮文字：鼠标移到组件上时显示，&为颜色符号");
const QString addTextTip = QStringLiteral("添加文本 (Ctrl+T)");
const QString tabTips[] = {QStringLiteral("图片组件"), QStringLiteral("按钮组件"), QStringLiteral("文本")};

// The whole path when there is one, otherwise what the box is for.
void followPath(QLineEdit *edit, const QString &emptyTip)
{
    // The edit pointer and the empty-box tip are captured by value, so the lambda still works
    // after followPath returns.
    const auto update = [edit, emptyTip](const QString &text) {
        edit->setToolTip(text.isEmpty() ? emptyTip : text);
    };
    // Run once now, because textChanged fires only on later changes, and a box already filled
    // would otherwise keep no tip.
    update(edit->text());
    // With the box as context object, the connection ends when the box is destroyed.
    QObject::connect(edit, &QLineEdit::textChanged, edit, update);
}

} // namespace

void addToolTips(const MainWindowWidgets &w)
{
    followPath(w.gui.path, guiPathTip);
    followPath(w.component.path, componentPathTip);
    followPath(w.component.path2, hoverPathTip);
    w.gui.x->setToolTip(guiXTip);
    w.gui.y->setToolTip(guiYTip);
    w.gui.width->setToolTip(guiWidthTip);
    w.gui.height->setToolTip(guiHeightTip);
    w.component.x->setToolTip(xTip);
    w.component.y->setToolTip(yTip);
    w.component.width->setToolTip(widthTip);
    w.component.height->setToolTip(heightTip);
    w.component.name->setToolTip(nameTip);
    w.save->setToolTip(saveTip);
    w.imageKind->setToolTip(imageKindTip);
    w.buttonKind->setToolTip(buttonKindTip);
    w.clickAction->setToolTip(clickActionTip);
    w.hoverText->setToolTip(hoverTextTip);
    w.addText->setToolTip(addTextTip);
    // Tips are given in tab order, entry `tab` of tabTips going to tab `tab`.
    for (int tab = 0; tab < w.layerTabs->count(); ++tab)
        w.layerTabs->setTabToolTip(tab, tabTips[tab]);
}
