/*
 * Checks copying a selected component with Ctrl+D or the context menu. The copy becomes the last
 * component, centred on the Canvas, selected, highlighted in the layers panel and logged. Copying
 * a button keeps its settings and its tab but drops its src keys.
 */
#include "CopyTest.h"

#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "canvas/HoverPreview.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

void CopyTest::copyIsCentredAndSelected()
{
    EditorFixture f;
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100})});
    f.drop({f.texture(QStringLiteral("parts/c.png"), {80, 40})});
    f.enter(f.widgets().component.x, QStringLiteral("3"));
    // Ctrl+D sent to the focus holder copies the selected component.
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_D, Qt::ControlModifier);

    QCOMPARE(f.composition().componentCount(), 2);
    // 684 - 80 = 604 gives 302; 711 - 40 = 671 is odd and becomes 672, giving 336.
    QCOMPARE(f.composition().component(2).rect, QRect(302, 336, 80, 40));
    QCOMPARE(f.widgets().component.x->text(), QStringLiteral("5")); // (302 - 292) / 2
    // The bag's x matches the box, so the centred copy stores a number rather than -1.
    QCOMPARE(bagGet(f.composition().component(2).bag, u"x"), QStringLiteral("5"));
    QVERIFY(f.editor().selection().element == ElementRef::component(2));
    LayersPanel &layers = f.editor().layers();
    QCOMPARE(layers.componentRow(2)->pos(), QPoint(0, 55));
    // The row shows the file name without its parts/ folder.
    QCOMPARE(layers.componentRow(2)->nameLabel()->text(), QStringLiteral("c.png"));
    QCOMPARE(layers.highlightedRow(), layers.componentRow(2));
    QCOMPARE(f.log().first(), QStringLiteral("已复制组件"));

    // A lone D or Ctrl+Shift+D copies nothing.
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_D);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.composition().componentCount(), 2);
}

void CopyTest::buttonCopyKeepsItsSettingsButNotItsFiles()
{
    EditorFixture f;
    f.drop({f.texture(QStringLiteral("bg.png"), {100, 100})});
    f.drop({f.texture(QStringLiteral("b.png"), {20, 10})});
    AttributeBag bag = f.composition().component(1).bag;
    // These keys make component 1 a named button with a hover image, a command, hover text and two
    // src keys.
    for (const auto &[key, value] : {std::pair{u"type", u"bt"}, {u"name", u"开始"}, {u"url2", u"[local]h.png"},
                                     {u"command", u"say hi"}, {u"hovertext", u"§ctip"}, {u"src", u"menu/1_5"},
                                     {u"src_hovertext", u"hovertext/menu/button/1_6"}})
        bag = bagSet(bag, key, value);
    f.composition().setComponentBag(1, bag);
    // Pressing the row's event label makes component 1 the target of the context-menu copy.
    QTest::mousePress(f.editor().layers().componentRow(1)->eventLabel(), Qt::LeftButton);
    f.window().contextMenus().copy->trigger();

    const AttributeBag copied = f.composition().component(2).bag;
    QCOMPARE(bagGet(copied, u"name"), QStringLiteral("开始"));
    QCOMPARE(bagGet(copied, u"command"), QStringLiteral("say hi"));
    // No key or value containing "src" may remain, so both src and src_hovertext must be gone.
    QVERIFY(!copied.text().contains(QStringLiteral("src")));
    // The Canvas caption of a copied button shows its name.
    QCOMPARE(f.editor().canvasView().caption(2), QStringLiteral("开始"));
    // The copy's row is placed in the button tab's list, and the editor switches to the button
    // kind.
    QCOMPARE(f.editor().layers().componentRow(2)->parentWidget(), f.widgets().layerLists[ButtonTab]);
    QVERIFY(f.widgets().buttonKind->isChecked());
    QCOMPARE(f.widgets().component.name->text(), QStringLiteral("开始"));
    QCOMPARE(f.widgets().component.path2->text(), QStringLiteral("[local]h.png"));
    QVERIFY(f.widgets().clickAction->isEnabled());
    // Copying also writes a preview page into the run folder.
    QVERIFY(QFile::exists(previewPageFile(f.editor().runFolder(), QStringLiteral("12"))));
}
