/*
 * Checks converting components between the image and button kinds, both through the kind radio
 * buttons and through the context menu. Components drops a background and then count image
 * components, each 30×20. toButton selects a row by pressing its event label and then clicks the
 * button kind. The tests read the type attribute, the newest log entry and which tab's list owns
 * each row. They also check row positions, places, the highlight, and which fields and actions are
 * enabled. They further show that button settings survive a round trip through the image kind.
 */
#include "KindConversionTest.h"

#include "canvas/CanvasView.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "support/EditorFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace {

/// A background and `count` image components.
struct Components : EditorFixture
{
    explicit Components(int count)
    {
        drop({texture(QStringLiteral("bg.png"), {100, 100})});
        for (int i = 1; i <= count; ++i)
            drop({texture(QStringLiteral("c%1.png").arg(i), {30, 20})});
    }
    void select(int index) { QTest::mousePress(editor().layers().componentRow(index)->eventLabel(), Qt::LeftButton); }
    // Clicks 5 pixels from the radio button's left edge, halfway down its height.
    void click(QRadioButton *radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2)); }
    void toButton(int index)
    {
        select(index);
        click(widgets().buttonKind);
    }
    // The kind is read from the component's type attribute, "img" or "bt".
    QString type(int index) { return bagGet(composition().component(index).bag, u"type"); }
    LayerRow *row(int index) { return editor().layers().componentRow(index); }
};

} // namespace

void KindConversionTest::convertingMovesTheRow()
{
    Components f(4);
    // Components 2, 3 and 4 become buttons, and component 1 stays an image.
    for (int index : {2, 3, 4})
        f.toButton(index);
    QCOMPARE(f.editor().layers().rowCount(ButtonTab), 3);
    QCOMPARE(f.log().first(), QStringLiteral("设置为按钮"));

    f.select(3); // the second of three buttons
    f.click(f.widgets().imageKind);
    QCOMPARE(f.type(3), QStringLiteral("img"));
    QCOMPARE(f.log().first(), QStringLiteral("设置为图片"));
    LayersPanel &layers = f.editor().layers();
    QCOMPARE(layers.rowCount(ButtonTab), 2);
    // With component 3 gone from the button tab, component 4 moves up from place 3 to place 2 at y
    // 55.
    QCOMPARE(f.row(4)->pos(), QPoint(0, 55));
    QCOMPARE(f.row(4)->tabPosition(), 2);
    QCOMPARE(f.row(4)->picture(), layers.normalRowPicture());
    // The converted row is moved into the image tab's list.
    QCOMPARE(f.row(3)->parentWidget(), f.widgets().layerLists[ImageTab]);
    QCOMPARE(f.row(3)->pos(), QPoint(0, 55)); // after the image that stayed one
    QCOMPARE(f.row(3)->tabPosition(), 2);
    // The converted row keeps the highlight, and the panel switches to the image tab so the row is
    // in sight.
    QCOMPARE(layers.highlightedRow(), f.row(3));
    QCOMPARE(f.widgets().layerTabs->currentIndex(), int(ImageTab));
    QVERIFY(f.widgets().layerLists[ImageTab]->isVisible());
}

void KindConversionTest::roundTripRestoresTheButton()
{
    Components f(1);
    f.toButton(1);
    // Gives the button a name and a second picture path, which only buttons use.
    f.enter(f.widgets().component.name, QStringLiteral("开始"));
    f.texture(QStringLiteral("h.png"), {30, 20});
    f.enter(f.widgets().component.path2, QStringLiteral("[local]h.png"));
    QCOMPARE(f.editor().canvasView().caption(1), QStringLiteral("开始"));

    // As an image, the component loses its caption, and the name field and click action are
    // disabled.
    f.click(f.widgets().imageKind);
    QCOMPARE(f.editor().canvasView().caption(1), QString());
    QVERIFY(f.widgets().component.name->text().isEmpty() && !f.widgets().component.name->isEnabled());
    QVERIFY(!f.widgets().clickAction->isEnabled());

    // Converting back restores the name and the path from the attribute bag, so they were kept
    // while the component was an image.
    f.click(f.widgets().buttonKind);
    QCOMPARE(f.widgets().component.name->text(), QStringLiteral("开始"));
    QCOMPARE(f.widgets().component.path2->text(), QStringLiteral("[local]h.png"));
    QCOMPARE(f.editor().canvasView().caption(1), QStringLiteral("开始"));
    QVERIFY(f.widgets().clickAction->isEnabled());
}

void KindConversionTest::freshImageBecomesAnEmptyButton()
{
    Components f(1);
    f.toButton(1);
    QCOMPARE(f.type(1), QStringLiteral("bt"));
    // A fresh button starts with empty name and path fields that are enabled for entry.
    QVERIFY(f.widgets().component.path2->text().isEmpty() && f.widgets().component.path2->isEnabled());
    QVERIFY(f.widgets().component.name->text().isEmpty() && f.widgets().component.name->isEnabled());
    QCOMPARE(f.editor().canvasView().caption(1), QString());
    QCOMPARE(f.row(1)->parentWidget(), f.widgets().layerLists[ButtonTab]);
    QCOMPARE(f.widgets().layerTabs->currentIndex(), int(ButtonTab));
}

void KindConversionTest::sameKindOnlyDisables()
{
    Components f(1);
    f.select(1);
    const int logged = f.log().size();
    // The action is enabled by hand, so the test can see that re-choosing the current kind
    // disables it.
    f.widgets().clickAction->setEnabled(true);
    f.click(f.widgets().imageKind);
    QCOMPARE(f.type(1), QStringLiteral("img"));
    QVERIFY(!f.widgets().clickAction->isEnabled());
    QVERIFY(!f.widgets().component.path2->isEnabled() && !f.widgets().component.name->isEnabled());
    // Re-choosing the current kind writes no log entry.
    QCOMPARE(f.log().size(), logged);
}

void KindConversionTest::menuItemsCheckAndConvert()
{
    Components f(1);
    f.select(1);
    const ContextMenus &menus = f.window().contextMenus();
    // Both menu actions are enabled whatever the component's current kind.
    QVERIFY(menus.toButton->isEnabled() && menus.toImage->isEnabled());
    menus.toButton->trigger();
    QCOMPARE(f.type(1), QStringLiteral("bt"));
    // Converting from the menu also moves the radio buttons' check to the new kind.
    QVERIFY(f.widgets().buttonKind->isChecked() && !f.widgets().imageKind->isChecked());
    menus.toImage->trigger();
    QCOMPARE(f.type(1), QStringLiteral("img"));
    QVERIFY(f.widgets().imageKind->isChecked() && !f.widgets().buttonKind->isChecked());
}
