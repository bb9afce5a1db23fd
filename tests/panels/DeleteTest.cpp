/*
 * Drives the editor through deleting components and texts, and checks that the survivors renumber
 * without gaps in the composition, the Canvas view and the layer rows. FiveComponents drops a
 * background and then five parts whose widths encode where they came from: part i is 2·i wide. A
 * list of widths after a deletion therefore shows which one went, and verifyIndices() cross-checks
 * every widget against the composition. Each data row deletes either with the Delete key on a
 * focus holder or with a context-menu action. Each test then checks that the selection falls back,
 * and that picking, selecting rows and dropping new parts still land on the renumbered indices.
 */
#include "DeleteTest.h"

#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/RowPictures.h"
#include "panels/TextRow.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

/// Five components 2, 4, 6, 8 and 10 pixels wide (parts/c1.png … c5.png); the fourth is a button.
struct FiveComponents : EditorFixture
{
    // The background goes in first, so the five parts become components 1 to 5. Row 4 is then
    // selected and made a button, which leaves four rows in the image tab and one in the button
    // tab.
    FiveComponents()
    {
        drop({texture(QStringLiteral("bg.png"), {100, 100})});
        for (int i = 1; i <= 5; ++i)
            drop({texture(QStringLiteral("parts/c%1.png").arg(i), {2 * i, 20})});
        selectRow(4);
        // Clicking the button kind converts the selected component, component 4, into a button.
        QTest::mouseClick(widgets().buttonKind, Qt::LeftButton);
    }
    // A press on the row's event label selects that row's component.
    void selectRow(int index) { QTest::mousePress(editor().layers().componentRow(index)->eventLabel(), Qt::LeftButton); }
    // Returns the component widths in index order. For example, {2, 6, 8, 10} means the part that
    // was component 2 (c2.png) is gone.
    QList<int> widths()
    {
        QList<int> found;
        for (int i = 1; i <= composition().componentCount(); ++i)
            found << composition().component(i).rect.width();
        return found;
    }
    /// Every widget of every component names the component it shows.
    void verifyIndices()
    {
        // Checks each component index against the Canvas view, the row, and the row's label, so a
        // stale index anywhere fails here.
        CanvasView &view = editor().canvasView();
        LayersPanel &layers = editor().layers();
        for (int i = 1; i <= composition().componentCount(); ++i) {
            QCOMPARE(view.shownIndex(ElementRef::Kind::Component, composition().component(i).identity), i);
            QCOMPARE(view.shownRect(ElementRef::component(i)), composition().component(i).rect);
            QCOMPARE(layers.componentRow(i)->componentIndex(), i);
            // The label must be c(width/2).png. A component 6 wide must be labelled c3.png, which
            // ties each row back to the part it was dropped from.
            QCOMPARE(layers.componentRow(i)->nameLabel()->text(), QStringLiteral("c%1.png").arg(widths()[i - 1] / 2));
        }
        // One past the last index must show no rect, so the view keeps nothing for the removed
        // slot.
        QVERIFY(view.shownRect(ElementRef::component(composition().componentCount() + 1)).isNull());
        for (LayerTab tab : {ImageTab, ButtonTab}) {
            const std::vector<LayerRow *> &rows = layers.tabRows(tab);
            // Within each tab, places run 1, 2, 3… with a 55-pixel pitch. Row p sits at y = (p -
            // 1) * 55, so the rows close up with no hole.
            for (int p = 1; p <= int(rows.size()); ++p) {
                QCOMPARE(rows[p - 1]->tabPosition(), p);
                QCOMPARE(rows[p - 1]->pos(), QPoint(0, (p - 1) * 55));
                // Every row must show the normal picture, since nothing stays selected after a
                // deletion.
                QCOMPARE(rows[p - 1]->picture(), normalRowPicture());
            }
        }
    }
};

} // namespace

void DeleteTest::deletedComponentLeavesNoGap_data()
{
    // The imageRows column gives how many of the four survivors remain in the image tab. The rest
    // are in the button tab.
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("imageRows");

    QTest::newRow("second of five, Delete key") << 2 << true << QList<int>{2, 6, 8, 10} << 3;
    // Deleting component 4, the only button, leaves four image rows and an empty button tab.
    QTest::newRow("the button, menu item") << 4 << false << QList<int>{2, 4, 6, 10} << 4;
    QTest::newRow("the last") << 5 << true << QList<int>{2, 4, 6, 8} << 3;
}

void DeleteTest::deletedComponentLeavesNoGap()
{
    QFETCH(int, deleted);
    QFETCH(bool, byKey);
    QFETCH(QList<int>, widths);
    QFETCH(int, imageRows);

    FiveComponents f;
    f.selectRow(deleted);
    if (byKey)
        QTest::keyClick(f.widgets().focusHolder, Qt::Key_Delete);
    else
        f.window().contextMenus().remove->trigger();

    QCOMPARE(f.widths(), widths);
    QCOMPARE(f.editor().layers().rowCount(ImageTab), imageRows);
    // The four survivors are split between the two tabs, so the button tab holds 4 - imageRows
    // rows.
    QCOMPARE(f.editor().layers().rowCount(ButtonTab), 4 - imageRows);
    f.verifyIndices();
    // The newest log entry comes first and names the deleted part's file.
    QCOMPARE(f.log().first(), QStringLiteral("删除图层:c%1.png").arg(deleted));
    // Nothing stays selected.
    QVERIFY(f.editor().selection().element == ElementRef::background());
    QVERIFY(f.widgets().component.path->text().isEmpty() && !f.widgets().component.path->isEnabled());
    QVERIFY(!f.widgets().handles[0]->isVisible());

    // Each component is still found from the Canvas and from its row.
    for (int i = 1; i <= 4; ++i) {
        // Pressing and releasing one pixel inside each rect's top-left corner picks the component
        // from the Canvas. The selection must then match the new index.
        f.pressElement(ElementRef::component(i), f.composition().component(i).rect.topLeft() + QPoint(1, 1));
        f.release(f.composition().component(i).rect.topLeft() + QPoint(1, 1));
        QVERIFY(f.editor().selection().element == ElementRef::component(i));
        f.selectRow(i);
        QCOMPARE(f.editor().layers().highlightedRow(), f.editor().layers().componentRow(i));
    }
    // A sixth part, 12 wide, must become component 5. Its row must take the place right after the
    // surviving image rows, e.g. place 4 when three image rows remain.
    f.drop({f.texture(QStringLiteral("parts/c6.png"), {12, 20})});
    QCOMPARE(f.composition().componentCount(), 5);
    QCOMPARE(f.editor().canvasView().shownIndex(ElementRef::Kind::Component, f.composition().component(5).identity), 5);
    QCOMPARE(f.editor().layers().componentRow(5)->tabPosition(), imageRows + 1);
}

void DeleteTest::deleteDuringADragEndsIt()
{
    // CanvasFixture holds a single component, since one deletion below leaves zero. The press at
    // this point starts a drag on it.
    CanvasFixture f;
    const QRect background = f.composition().backgroundRect();
    f.pressElements({334, 352});
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Delete);
    QCOMPARE(f.composition().componentCount(), 0);
    // The drag moved the selection, which is now the background: it must not follow.
    f.moveTo({360, 380});
    f.release({360, 380});
    QCOMPARE(f.composition().backgroundRect(), background);
    // After the release, no move may still be in progress.
    QVERIFY(!f.editor().drag().moving);
}

void DeleteTest::deletedTextLeavesNoGap_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("first of four, Delete key") << 1 << true << QStringList{"t2", "t3", "t4"};
    QTest::newRow("third of four, menu item") << 3 << false << QStringList{"t1", "t2", "t4"};
    QTest::newRow("the last") << 4 << true << QStringList{"t1", "t2", "t3"};
}

void DeleteTest::deletedTextLeavesNoGap()
{
    QFETCH(int, deleted);
    QFETCH(bool, byKey);
    QFETCH(QStringList, captions);

    CanvasFixture f;
    for (int i = 1; i <= 4; ++i)
        f.addText(QStringLiteral("t%1").arg(i));
    LayersPanel &layers = f.editor().layers();
    // Text rows start 35 pixels down with the same 55-pixel pitch, so text 4 sits at 35 + 3 * 55 =
    // 200.
    QCOMPARE(layers.textRow(4)->pos(), QPoint(0, 200));
    QTest::mouseClick(layers.textRow(deleted)->nameLabel(), Qt::LeftButton);
    if (byKey)
        QTest::keyClick(f.widgets().textFocusHolder, Qt::Key_Delete);
    else
        f.window().contextMenus().removeText->trigger();

    QCOMPARE(f.composition().textCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(f.composition().text(i).caption, captions[i - 1]);
        // Each survivor's id attribute is rewritten to its new index. For example, after t1 is
        // deleted, t2 becomes text 1 with id "1".
        QCOMPARE(f.textBag(u"id", i), QString::number(i));
        QCOMPARE(f.editor().canvasView().shownIndex(ElementRef::Kind::Text, f.composition().text(i).identity), i);
        QCOMPARE(f.editor().canvasView().textCaption(i), captions[i - 1]);
        TextRow *row = layers.textRow(i);
        QCOMPARE(row->textId(), i);
        // The text rows close up: row i sits at y = 35 + (i - 1) * 55.
        QCOMPARE(row->pos(), QPoint(0, 35 + (i - 1) * 55));
        QCOMPARE(row->nameLabel()->text(), captions[i - 1]);
        QCOMPARE(row->picture(), normalRowPicture());
    }
    QVERIFY(f.editor().canvasView().shownRect(ElementRef::text(4)).isNull());
    // After a text is deleted, the selection kind reverts to Component, and the x field is left
    // empty and disabled.
    QCOMPARE(f.editor().selection().kind, SelectionKind::Component);
    QVERIFY(f.widgets().component.x->text().isEmpty() && !f.widgets().component.x->isEnabled());

    // A row's name label selects the text that row shows.
    QTest::mouseClick(layers.textRow(2)->nameLabel(), Qt::LeftButton);
    QCOMPARE(f.editor().selection().text, 2);
    QCOMPARE(f.widgets().component.x->text(), f.textBag(u"x", 2));
    // The next text takes index 4 and id "4", so ids continue from the current count rather than
    // from the highest id ever given.
    QCOMPARE(f.addText(QStringLiteral("t5")), 4);
    QCOMPARE(f.textBag(u"id", 4), QStringLiteral("4"));
}
