/*
 * Checks that setting the selection object directly, with no click, updates every view that shows
 * the selection. Views covered are the property boxes, the kind buttons, the resize handles, the
 * layer row highlight and tab, the text mark and the member outlines. A fixture builds an image, a
 * button and a text, and leaves the button selected. Each row first reaches a starting selection
 * the way a user would, then sets the target selection on the model. It then checks each view
 * against values computed from the target.
 */
#include "SelectionViewsTest.h"

#include "document/SelectionEdits.h"
#include "canvas/CanvasView.h"
#include "canvas/MemberOutlines.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextRow.h"
#include "support/CanvasFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace {

/// An image (1), a button (2) and a text (1); the button was selected last.
struct TwoComponentsAndAText : CanvasFixture
{
    // The order of steps fixes the indices: the dropped texture becomes component 1, the button
    // component 2, and the text is text 1.
    TwoComponentsAndAText()
    {
        drop({texture(QStringLiteral("parts/b.png"), {24, 12}, Qt::blue)});
        makeButton(2);
        setBag(u"name", QStringLiteral("开始"), 2);
        addText(QStringLiteral("标题"));
        // Pressing the button's row is what leaves component 2 selected, so the row "c2" needs no
        // further step before the model is set.
        QTest::mousePress(editor().layers().componentRow(2)->eventLabel(), Qt::LeftButton);
    }

    /// The selection a row of the table names: "c1", "c2", "t1", "-" (nothing) or
    /// "c1 c2" (both, the last the primary).
    Selection named(const QString &name)
    {
        const Selection &now = editor().selection();
        // For "c1" and "c2" the index is the digit of the last character, so "c2" gives component
        // 2.
        if (name == QStringLiteral("c1") || name == QStringLiteral("c2"))
            return withComponent(now, name.back().digitValue());
        if (name == QStringLiteral("t1"))
            return withText(now, 1);
        if (name == QStringLiteral("c1 c2"))
            return selectionOf(now, {ElementRef::component(1), ElementRef::component(2)}, ElementRef::component(2));
        // "-" and any name not matched above fall through to an empty selection.
        return selectionOf(now, {}, {});
    }
};

} // namespace

void SelectionViewsTest::viewsFollowTheSelectionObject_data()
{
    QTest::addColumn<QString>("from");   // as a click would leave it
    QTest::addColumn<QString>("to");     // set on the selection object alone
    QTest::addColumn<int>("tab");        // the layer tab shown after
    QTest::newRow("the button, then the image") << QStringLiteral("c2") << QStringLiteral("c1") << int(ImageTab);
    QTest::newRow("nothing, then the button") << QStringLiteral("-") << QStringLiteral("c2") << int(ButtonTab);
    QTest::newRow("the button, then the text") << QStringLiteral("c2") << QStringLiteral("t1") << int(ButtonTab);
    QTest::newRow("the text, then the button") << QStringLiteral("t1") << QStringLiteral("c2") << int(ButtonTab);
    QTest::newRow("the button, then nothing") << QStringLiteral("c2") << QStringLiteral("-") << int(ButtonTab);
    QTest::newRow("the text, then nothing") << QStringLiteral("t1") << QStringLiteral("-") << int(TextTab);
    QTest::newRow("the image, then both components") << QStringLiteral("c1") << QStringLiteral("c1 c2")
                                                     << int(ButtonTab);
}

// Each "from" has its own route: "c1" presses the image row, "t1" selects the text and shows its
// tab, "-" clicks empty canvas, and "c2" is already the fixture's state.
void SelectionViewsTest::viewsFollowTheSelectionObject()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, tab);
    TwoComponentsAndAText f;
    LayersPanel &layers = f.editor().layers();
    const MainWindowWidgets &w = f.widgets();
    const ComponentEdits &edits = w.component;
    if (from == QStringLiteral("c1")) {
        QTest::mousePress(layers.componentRow(1)->eventLabel(), Qt::LeftButton);
    } else if (from == QStringLiteral("t1")) {
        layers.selectText(1);
        layers.showTab(TextTab);
    } else if (from == QStringLiteral("-")) {
        f.clickEmptyCanvas();
    }

    // The spy is created after the starting clicks, so only the one signal from set() is counted;
    // a second emission or none fails the test.
    QSignalSpy changes(&f.editor().selectionModel(), &SelectionModel::changed);
    f.editor().selectionModel().set(f.named(to));
    QCOMPARE(changes.count(), 1);

    // The element the panel should show is the primary one: for "c1 c2" the last digit is 2, so
    // the button.
    const ElementRef shown = to == QStringLiteral("t1") ? ElementRef::text(1)
                             : to == QStringLiteral("-") ? ElementRef()
                                                        : ElementRef::component(to.back().digitValue());
    // The panel shows the element's boxes, and a button's second texture and name.
    const bool component = shown.isComponent();
    const bool button = shown == ElementRef::component(2);
    const AttributeBag bag = f.composition().elementBag(shown);
    QCOMPARE(edits.x->text(), bagGet(bag, u"x"));
    QCOMPARE(edits.y->text(), bagGet(bag, u"y"));
    // Position boxes are enabled for any element, text included, and disabled only when nothing is
    // selected.
    QCOMPARE(edits.x->isEnabled(), shown.kind != ElementRef::Kind::Nothing);
    QCOMPARE(edits.path->text(), component ? bagGet(bag, u"url") : QString());
    QCOMPARE(edits.path->isEnabled(), component);
    QCOMPARE(edits.name->text(), button ? QStringLiteral("开始") : QString());
    QCOMPARE(edits.name->isEnabled(), button);
    QCOMPARE(w.clickAction->isEnabled(), button);
    QCOMPARE(w.hoverText->isEnabled(), shown.kind != ElementRef::Kind::Nothing);
    // A text keeps the kind buttons of the component selected before it: the button.
    const bool kindOfButton = button || shown.kind == ElementRef::Kind::Text;
    QCOMPARE(w.buttonKind->isChecked(), kindOfButton);
    QCOMPARE(w.imageKind->isChecked(), shown == ElementRef::component(1));
    // With nothing selected both terms are false, so the kind buttons are disabled; a text keeps
    // them enabled.
    QCOMPARE(w.buttonKind->isEnabled(), component || kindOfButton);

    // The handles go around the component; a text or nothing has none.
    PictureBox *corner = w.handles[int(HandleKind::LeftTop)];
    QCOMPARE(corner->isVisible(), component);
    // The corner handle sits 5 pixels left of and above the element's top-left corner; for a text
    // or nothing its position is not checked.
    if (component)
        QCOMPARE(corner->pos(), f.composition().elementRect(shown).topLeft() - QPoint(5, 5));

    // The row highlight, the tab and the text's mark.
    PictureBox *row = shown.kind == ElementRef::Kind::Text ? static_cast<PictureBox *>(layers.textRow(1))
                      : component                          ? layers.componentRow(shown.index)
                                                           : nullptr;
    // Exactly one row may be highlighted, the primary element's; with nothing selected, none is. A
    // row counts as highlighted whenever its picture is not the normal row picture.
    for (PictureBox *other : {static_cast<PictureBox *>(layers.componentRow(1)),
                              static_cast<PictureBox *>(layers.componentRow(2)),
                              static_cast<PictureBox *>(layers.textRow(1))}) {
        const bool highlighted = other->picture() != layers.normalRowPicture();
        QCOMPARE(highlighted, other == row);
    }
    // The rows show that setting the model does not switch tabs on its own. Going from the button
    // to the text keeps the button tab, and clearing the selection keeps whichever tab was shown.
    QCOMPARE(w.layerTabs->currentIndex(), tab);
    QCOMPARE(f.editor().canvasView().isMarked(1), shown.kind == ElementRef::Kind::Text);

    // The other members are outlined.
    auto *outlines = w.canvas->findChild<MemberOutlines *>();
    QVERIFY(outlines);
    // Outlines show only for a selection of more than one element, which here is just "c1 c2".
    QCOMPARE(outlines->isVisible(), to == QStringLiteral("c1 c2"));
}
