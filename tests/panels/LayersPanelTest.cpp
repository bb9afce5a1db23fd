/*
 * Checks the layers panel: per-tab scroll bars and wheel scrolling, which rows are placed and
 * visible, the row pictures and thumbnails, and the layer context menu. It also covers a list of
 * 500 components in which row widgets exist only for the places in sight. Rows drops a background
 * and then the given number of 4×4 image components. turnWheelBy sends a wheel event straight to a
 * widget, so scrolling can be driven in fractions of a notch. Most expectations follow from a row
 * pitch of 55 pixels and a list top of 15 minus the bar's value. placesInSight tests rowsInSight
 * on its own, with no widgets involved.
 */
#include "LayersPanelTest.h"

#include "document/SelectionEdits.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "canvas/GroupSelection.h"
#include "panels/ElementCommands.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/RowPictures.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

// Each value names a way to move or reshape the image list before rowsInSight checks which rows
// can be seen.
enum class RowChange { None, Scroll, ScrollToEnd, TallerWindow, FirstRemoved, TabsSwitched, SecondToButton };
// Registering the enum lets it be used as a QTest data column.
Q_DECLARE_METATYPE(RowChange)

namespace {

/// A background and `rows` image components.
struct Rows : EditorFixture
{
    explicit Rows(int rows)
    {
        drop({texture(QStringLiteral("bg.png"), {50, 50})});
        for (int i = 0; i < rows; ++i)
            drop({texture(QStringLiteral("c%1.png").arg(i), {4, 4})});
    }
    QScrollBar *bar(LayerTab tab) { return widgets().layerListBars[tab]; }
    QFrame *list(LayerTab tab) { return widgets().layerLists[tab]; }
};

/// Turns the wheel by `eighths` of a degree; a notch is 120.
void turnWheelBy(QWidget *target, int eighths)
{
    // The event lands at the widget's centre, in its local coordinates.
    const QPointF centre(target->width() / 2.0, target->height() / 2.0);
    // Only a vertical angle delta is set, with no pixel delta. sendEvent delivers the event
    // synchronously.
    QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, eighths), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void turnWheel(QWidget *target, int notches)
{
    turnWheelBy(target, 120 * notches);
}

} // namespace

void LayersPanelTest::barShowsWhenRowsDoNotFit()
{
    // 750 - 436 - 53 = 261 pixels: four rows (220) fit, five (275) do not.
    Rows f(4);
    QVERIFY(f.bar(ImageTab)->isHidden());
    // At rest the bar is hidden, and the list sits 14 pixels down.
    QCOMPARE(f.list(ImageTab)->y(), 14);

    f.drop({f.texture(QStringLiteral("fifth.png"), {4, 4})});
    QVERIFY(f.bar(ImageTab)->isVisible() && f.bar(ImageTab)->isEnabled());
    // The maximum is six row pitches less the 261-pixel view: 330 - 261 = 69.
    QCOMPARE(f.bar(ImageTab)->maximum(), 6 * 55 - 261);
    // A newly shown bar starts at 1, its resting value.
    QCOMPARE(f.bar(ImageTab)->value(), 1);
    // The fifth row sits at 4 * 55 = 220.
    QCOMPARE(f.editor().layers().componentRow(5)->y(), 4 * 55);
}

void LayersPanelTest::wheel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("notches"); // away from the user is positive
    QTest::addColumn<bool>("overList");
    QTest::addColumn<int>("position");

    // One notch scrolls 10, so from 1 the bar goes to 11.
    QTest::newRow("one notch down") << 1 << -1 << false << 11;
    QTest::newRow("two notches down") << 1 << -2 << false << 21;
    // Scrolling up from 1 clamps at 0, which puts the list 15 pixels down.
    QTest::newRow("up at the top stops at 0") << 1 << 1 << false << 0;
    // With five rows the maximum is 69. From 59, a notch down would land exactly on it, and the
    // bar stays at 59. From 58, the bar goes on to 68.
    QTest::newRow("reaching the maximum is ignored") << 59 << -1 << false << 59;
    QTest::newRow("just below the maximum") << 58 << -1 << false << 68;
    QTest::newRow("over the rows") << 1 << -1 << true << 11;
}

void LayersPanelTest::wheel()
{
    QFETCH(int, start);
    QFETCH(int, notches);
    QFETCH(bool, overList);
    QFETCH(int, position);

    Rows f(5);
    QScrollBar *bar = f.bar(ImageTab);
    bar->setValue(start);
    // The list's top follows the bar: y = 15 - value, e.g. 14 at the resting value 1.
    QCOMPARE(f.list(ImageTab)->y(), 15 - start);
    // The wheel goes either to the bar or to a row's event label, depending on the data row.
    turnWheel(overList ? static_cast<QWidget *>(f.editor().layers().componentRow(2)->eventLabel()) : bar, notches);
    QCOMPARE(bar->value(), position);
    QCOMPARE(f.list(ImageTab)->y(), 15 - position);
}

void LayersPanelTest::halfNotchesOverTheRowsAddUp()
{
    Rows f(5);
    QScrollBar *bar = f.bar(ImageTab);
    QWidget *row = f.editor().layers().componentRow(2)->eventLabel();
    turnWheelBy(row, -60);
    QCOMPARE(bar->value(), 1); // half a notch scrolls nothing yet
    turnWheelBy(row, -60);
    QCOMPARE(bar->value(), 11);
    turnWheelBy(row, -60);
    // The +60 cancels the pending -60, so nothing scrolls.
    turnWheelBy(row, 60); // back: the half turn is taken back, nothing scrolls
    QCOMPARE(bar->value(), 11);
    // Two turns of -90 add up to -180. One notch (-120) scrolls from 11 to 21, and -60 stays
    // pending.
    turnWheelBy(row, -90);
    turnWheelBy(row, -90);
    QCOMPARE(bar->value(), 21);
    QCOMPARE(f.list(ImageTab)->y(), 15 - 21);
}

void LayersPanelTest::tabsKeepTheirOwnBar()
{
    Rows f(5);
    // The image tab is scrolled to 30 before switching away.
    f.bar(ImageTab)->setValue(30);
    f.widgets().layerTabs->setCurrentIndex(ButtonTab);
    QVERIFY(f.bar(ImageTab)->isHidden() && f.list(ImageTab)->isHidden());
    // The button tab has no rows, so its bar stays hidden.
    QVERIFY(f.list(ButtonTab)->isVisible() && f.bar(ButtonTab)->isHidden());

    f.widgets().layerTabs->setCurrentIndex(ImageTab);
    QVERIFY(f.bar(ImageTab)->isVisible());
    QCOMPARE(f.bar(ImageTab)->value(), 30);
    // The kept value still positions the list: 15 - 30 = -15.
    QCOMPARE(f.list(ImageTab)->y(), -15);
}

void LayersPanelTest::fittingRowsPutTheListAtRest()
{
    Rows f(5);
    f.bar(ImageTab)->setValue(40);
    f.window().resizeOuter({1080, 800}); // 311 pixels now hold the five rows
    QVERIFY(f.bar(ImageTab)->isHidden());
    // Once the rows fit, the bar returns to its resting value 1 and the list to y 14.
    QCOMPARE(f.bar(ImageTab)->value(), 1);
    QCOMPARE(f.list(ImageTab)->y(), 14);
}

void LayersPanelTest::rowsInSightShow_data()
{
    QTest::addColumn<RowChange>("change");
    QTest::newRow("at rest") << RowChange::None;
    QTest::newRow("scrolled") << RowChange::Scroll;
    QTest::newRow("scrolled to the end") << RowChange::ScrollToEnd;
    QTest::newRow("taller window") << RowChange::TallerWindow;
    QTest::newRow("first row removed") << RowChange::FirstRemoved;
    QTest::newRow("to the button tab and back") << RowChange::TabsSwitched;
    QTest::newRow("second row made a button") << RowChange::SecondToButton;
}

void LayersPanelTest::rowsInSightShow()
{
    QFETCH(RowChange, change);
    // Twenty rows are far more than one view can hold.
    Rows f(20);
    QScrollBar *bar = f.bar(ImageTab);
    switch (change) {
    case RowChange::None: break;
    case RowChange::Scroll: bar->setValue(230); break;
    case RowChange::ScrollToEnd: bar->setValue(bar->maximum()); break;
    case RowChange::TallerWindow: f.window().resizeOuter({1080, 1000}); break;
    // The component is removed from the composition directly, not through the panel.
    case RowChange::FirstRemoved: f.composition().removeComponent(1); break;
    case RowChange::TabsSwitched:
        bar->setValue(120);
        f.widgets().layerTabs->setCurrentIndex(ButtonTab);
        f.widgets().layerTabs->setCurrentIndex(ImageTab);
        break;
    case RowChange::SecondToButton:
        QTest::mousePress(f.editor().layers().componentRow(2)->eventLabel(), Qt::LeftButton);
        QTest::mouseClick(f.widgets().buttonKind, Qt::LeftButton);
        // The converted row moves to the button list and shows while the button tab is current.
        // The image tab is then brought back.
        QCOMPARE(f.editor().layers().componentRow(2)->parentWidget(), f.list(ButtonTab));
        QVERIFY(f.editor().layers().componentRow(2)->isVisible());
        f.widgets().layerTabs->setCurrentIndex(ImageTab);
        break;
    }

    // Every row whose place in its list the layers group does not clip away is there to
    // be seen and pressed.
    QWidget *group = f.widgets().layersGroup;
    QFrame *list = f.list(ImageTab);
    int inSight = 0;
    for (LayerRow *row : f.editor().layers().tabRows(ImageTab)) {
        // The row's rect, mapped into the layers group's coordinates, decides whether the group
        // clips it.
        const QRect inGroup(list->mapTo(group, row->pos()), row->size());
        // Rows clipped by the group, or lying outside the list's own rect, are skipped.
        if (!group->rect().intersects(inGroup) || !list->rect().intersects(row->geometry()))
            continue;
        ++inSight;
        QVERIFY2(row->isVisible(), qPrintable(QStringLiteral("row at place %1").arg(row->tabPosition())));
        QCOMPARE(row->parentWidget(), list);
    }
    // At least five rows must count, so an empty view cannot pass vacuously.
    QVERIFY(inSight >= 5);
}

void LayersPanelTest::rowsEndWithTheirBar_data()
{
    QTest::addColumn<int>("height"); // of the window area below the menu bar
    QTest::addColumn<int>("tab");

    QTest::newRow("at start") << 750 << int(ImageTab);
    QTest::newRow("a taller window") << 1000 << int(ImageTab);
    QTest::newRow("a shorter window") << 640 << int(ImageTab);
    QTest::newRow("the text tab") << 750 << int(TextTab);
}

void LayersPanelTest::rowsEndWithTheirBar()
{
    QFETCH(int, height);
    QFETCH(int, tab);
    Rows f(12);
    for (int i = 0; i < 12; ++i) {
        // One prompt answer is queued for each text added.
        f.prompts().editAnswers << QStringLiteral("文本%1").arg(i);
        f.editor().elementCommands().addText();
    }
    f.window().resizeOuter({1080, height});
    f.widgets().layerTabs->setCurrentIndex(tab);
    QScrollBar *bar = f.bar(LayerTab(tab));
    QVERIFY(bar->isVisible());
    // The bar is put halfway, so rows lie both above and below the view.
    bar->setValue(bar->maximum() / 2);

    QWidget *form = f.window().formArea();
    const QImage shown = form->grab().toImage();
    // The bar's rect is mapped into the grabbed form's coordinates.
    const QRect bars = QRect(bar->mapTo(form, QPoint(0, 0)), bar->size());
    const QRect column = f.widgets().rightColumn->geometry();
    QVERIFY(bars.bottom() < form->height());
    // Rows show down to the bar's end, and below it only the column's own colour shows,
    // inside the window.
    const QRgb panel = f.widgets().rightColumn->palette().color(QPalette::Window).rgb();
    const int middle = column.left() + 100;
    // Two pixels above the bar's end, a row still covers the column.
    QVERIFY(shown.pixel(middle, bars.bottom() - 2) != panel);
    int rowPixels = 0;
    // The scan runs below the bar down to the column's end or the form's bottom, whichever comes
    // first. It skips two pixels at each side, and every pixel must be the column's own colour.
    for (int y = bars.bottom() + 1; y <= std::min(column.bottom(), form->height() - 1); ++y) {
        for (int x = column.left() + 2; x < column.right() - 1; ++x)
            rowPixels += shown.pixel(x, y) != panel;
    }
    QCOMPARE(rowPixels, 0);
}

void LayersPanelTest::addTextButtonWidth()
{
    Rows f(0);
    f.widgets().layerTabs->setCurrentIndex(TextTab);
    // With no texts, the add-text button is 190 wide and there is no bar.
    QCOMPARE(f.widgets().addText->width(), 190);
    QVERIFY(f.bar(TextTab)->isHidden());

    for (int id = 1; id <= 5; ++id)
        f.composition().addText({AttributeBag(QStringLiteral("id:%1\r\n").arg(id)), QStringLiteral("t"), QRect()});
    f.editor().layers().refreshLayerPanel();
    // Once the bar shows, the button narrows by 20 to make room for it.
    QCOMPARE(f.widgets().addText->width(), 170);
    QVERIFY(f.bar(TextTab)->isVisible());
    QCOMPARE(f.bar(TextTab)->maximum(), 69);
}

void LayersPanelTest::layerMenuFromTheCanvas()
{
    Rows f(2);
    // A right press on a component selects it, highlights its row, gives the focus holder focus
    // and opens the layer menu.
    f.pressElement(ElementRef::component(1), f.shownRect(ElementRef::component(1)).center(), Qt::RightButton);
    QVERIFY(f.editor().selection().element == ElementRef::component(1));
    QCOMPARE(f.editor().layers().highlightedRow(), f.editor().layers().componentRow(1));
    QVERIFY(f.widgets().focusHolder->hasFocus());
    QMenu *menu = f.window().contextMenus().layer;
    QVERIFY(menu->isVisible());
    menu->close();

    // A left press is the drag's, not the menu's.
    f.pressElement(ElementRef::component(2), f.shownRect(ElementRef::component(2)).center(), Qt::LeftButton);
    QVERIFY(!menu->isVisible());
}

void LayersPanelTest::rowPictures()
{
    const QImage normal = normalRowPicture();
    const QImage highlight = highlightRowPicture();
    for (const QImage &picture : {normal, highlight}) {
        // Both pictures are 197×56 with alpha, one pixel taller than the 55-pixel row pitch.
        QCOMPARE(picture.size(), QSize(197, 56));
        QVERIFY(picture.hasAlphaChannel());
        // The grey border runs along the top and bottom lines at the left, middle and right.
        for (int x : {0, 98, 196}) {
            QCOMPARE(picture.pixelColor(x, 0), QColor(166, 166, 166));
            QCOMPARE(picture.pixelColor(x, 55), QColor(166, 166, 166));
        }
    }
    QCOMPARE(normal.pixelColor(98, 1), QColor(243, 243, 243));
    QCOMPARE(normal.pixelColor(5, 54), QColor(243, 243, 243));
    // The highlight's centre is light blue, unlike the normal picture's near-white.
    QCOMPARE(highlight.pixelColor(98, 28), QColor(213, 241, 255));
}

void LayersPanelTest::thumbnailKeepsProportions()
{
    Rows f(0);
    f.drop({f.texture(QStringLiteral("wide.png"), {96, 24}, Qt::red)});
    PictureBox *thumbnail = f.editor().layers().componentRow(1)->thumbnail();
    // The thumbnail is a 48×48 box, inset 4 pixels in the row.
    QCOMPARE(thumbnail->geometry(), QRect(4, 4, 48, 48));
    const QImage shown = thumbnail->grab().toImage();
    QCOMPARE(shown.pixelColor(24, 24), QColor(Qt::red));
    // The scaled band is 12 pixels high and covers both the centre and (2, 19).
    QCOMPARE(shown.pixelColor(2, 19), QColor(Qt::red));
    QVERIFY(shown.pixelColor(24, 5) != QColor(Qt::red)); // 96 x 24 fits as 48 x 12
    QVERIFY(shown.pixelColor(24, 42) != QColor(Qt::red));
}

void LayersPanelTest::placesInSight_data()
{
    QTest::addColumn<int>("firstTop");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // Row k covers 55*(k-1) to 55*k. A band from 0 to 320 reaches rows 1 to 6, since row 6 starts
    // at 275.
    QTest::newRow("at rest") << 0 << 20 << 0 << 320 << 1 << 6;
    QTest::newRow("fewer rows than room") << 0 << 3 << 0 << 320 << 1 << 3;
    // With no rows the span is empty, with first 1 and last 0.
    QTest::newRow("no rows") << 0 << 0 << 0 << 320 << 1 << 0;
    // Row 4 ends at 221: at 221 its last line is clipped away, at 220 it still shows.
    QTest::newRow("a row's last line at the top") << 0 << 20 << 220 << 500 << 4 << 10;
    QTest::newRow("a row just above the top") << 0 << 20 << 221 << 500 << 5 << 10;
    // Row 7 starts at 330: a band ending there does not reach it.
    QTest::newRow("a row starting at the bottom") << 0 << 20 << 0 << 330 << 1 << 6;
    QTest::newRow("a row's first line at the bottom") << 0 << 20 << 0 << 331 << 1 << 7;
    // An offset of 35 shifts every row down, so row 6 starts at 310, past a band ending at 300.
    QTest::newRow("texts under the button") << 35 << 20 << 0 << 300 << 1 << 5;
    // The band starts beyond all five rows. Row 8 would be the first to reach it, since it covers
    // 385 to 440, so the span is empty with first 8 and last 5.
    QTest::newRow("scrolled past the last") << 0 << 5 << 400 << 700 << 8 << 5;
}

void LayersPanelTest::placesInSight()
{
    QFETCH(int, firstTop);
    QFETCH(int, count);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, first);
    QFETCH(int, last);

    const RowSpan span = rowsInSight(firstTop, count, top, bottom);
    QCOMPARE(span.first, first);
    QCOMPARE(span.last, last);
}

void LayersPanelTest::manyRowsLiveOnlyInSight()
{
    constexpr int count = 500;
    Rows f(1);
    Composition &composition = f.composition();
    // Each further component is a copy of component 1. It gets its own row title and is shifted 3
    // pixels right of the one before.
    ComponentRecord record = composition.component(1);
    for (int i = 2; i <= count; ++i) {
        record.rowTitle = QStringLiteral("r%1.png").arg(i);
        record.rect.translate(3, 0);
        composition.addComponent(record);
    }
    LayersPanel &layers = f.editor().layers();
    // Components added straight to the composition need the panel to be rebuilt.
    layers.refreshLayerPanel();
    QWidget *group = f.widgets().layersGroup;
    QFrame *list = f.list(ImageTab);
    // A screenful, the rows cut at either end, and one handed out below.
    const int screenful = group->height() / 55 + 3;
    // Counts every row widget in the window, in any list.
    auto rowWidgets = [&f] { return int(f.window().findChildren<LayerRow *>().size()); };
    QVERIFY2(rowWidgets() <= screenful, qPrintable(QString::number(rowWidgets())));

    // A far row selected on the Canvas takes the highlight out of sight.
    const ElementRef far = ElementRef::component(count - 2);
    f.pressElement(far, f.shownRect(far).center());
    f.release(f.shownRect(far).center());
    QCOMPARE(f.editor().selection().element, far);
    // The selected row is out of sight, so none of the row widgets shows the highlight.
    for (LayerRow *row : list->findChildren<LayerRow *>(QString(), Qt::FindDirectChildrenOnly))
        QCOMPARE(row->picture(), normalRowPicture());

    // Every member but the primary is marked, in sight.
    std::vector<ElementRef> members;
    for (int index = 1; index <= count; ++index)
        members.push_back(ElementRef::component(index));
    // A group selection of all 500 components is applied, with the far one as the primary.
    f.editor().groupSelection().apply(selectionOf(f.editor().selection(), members, far));

    QScrollBar *bar = f.bar(ImageTab);
    bar->setValue(bar->maximum());
    QVERIFY(rowWidgets() <= screenful);
    QSet<int> shown;
    for (LayerRow *row : list->findChildren<LayerRow *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only rows that are shown and lie within the group are checked.
        if (row->isHidden() || !QRect(list->mapTo(group, row->pos()), row->size()).intersects(group->rect()))
            continue;
        const int index = row->componentIndex();
        shown.insert(index);
        // Each row widget takes the place of the component it shows: y = (index - 1) * 55, at
        // place index.
        QCOMPARE(row->y(), (index - 1) * 55);
        QCOMPARE(row->tabPosition(), index);
        QCOMPARE(row->nameLabel()->text(), QStringLiteral("r%1.png").arg(index));
        QCOMPARE(row->picture(), ElementRef::component(index) == far ? highlightRowPicture() : normalRowPicture());
        const QWidget *mark = row->findChild<QWidget *>(QStringLiteral("多选标记"));
        // Every shown member except the primary carries the multi-select mark.
        QCOMPARE(mark && !mark->isHidden(), ElementRef::component(index) != far);
    }
    // Components 496, 498 and 500 must all have a row in sight at the end of the list.
    for (int index : {count - 4, count - 2, count})
        QVERIFY2(shown.contains(index), qPrintable(QString::number(index)));
    // The far component's row is now in sight and carries the highlight.
    QCOMPARE(layers.highlightedRow(), layers.componentRow(far.index));

    // Back at the top the first rows show again, unmarked once the selection is one.
    f.editor().groupSelection().collapse();
    // Value 1 is the resting position at the top of the list.
    bar->setValue(1);
    QVERIFY(rowWidgets() <= screenful);
    LayerRow *first = layers.componentRow(1);
    QCOMPARE(first->parentWidget(), list);
    QVERIFY(first->isVisible());
    QCOMPARE(first->nameLabel()->text(), composition.component(1).rowTitle);
    const QWidget *mark = first->findChild<QWidget *>(QStringLiteral("多选标记"));
    // With a single selection, the first row carries no visible mark.
    QVERIFY(!mark || mark->isHidden());
}
