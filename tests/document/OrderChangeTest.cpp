/*
 * Checks layer-order bookkeeping with QtTest tables. Order and flag edits on a four-component
 * composition are captured as a DocumentChange whose before and after sides undo and redo them.
 * reordered tells a change of relative order from plain adding or removing. rowsWithPlaced takes
 * touched rows out and puts placed ones back at one-based positions. The helpers turn a
 * composition, or a pair of tab row lists, into digit strings, so each expectation is one string
 * compared with QCOMPARE; this needs identities below 10.
 */
#include "OrderChangeTest.h"

#include "document/DocumentState.h"
#include "document/LayerOrder.h"
#include "document/OrderChange.h"
#include "support/BagOf.h"

#include <QTest>

namespace {

using Ids = std::vector<quint64>;

/// Images a (1), b (3), c (4) and button x (2), in that stacking order; identities 1 to 4.
void build(Composition &composition)
{
    // Only the type attribute differs between the four; the expected strings show the images as
    // the rows of tab 0 (134) and the button as the only row of tab 1.
    for (const char *kind : {"im", "bt", "im", "im"})
        composition.addComponent({bagOf({{"type", QString::fromLatin1(kind)}}), QRect(0, 0, 4, 4), {}});
}

/// Stacking order and both tabs' rows, by identity.
QString order(const Composition &composition)
{
    // Stacking order is read through one-based component indexes, then a '|' before each tab's
    // rows; the freshly built composition reads 1234|134|2.
    QString text;
    for (int index = 1; index <= composition.componentCount(); ++index)
        text += QString::number(composition.component(index).identity);
    for (int tab = 0; tab < 2; ++tab) {
        text += u'|';
        for (quint64 identity : composition.rowOrder(tab))
            text += QString::number(identity);
    }
    return text;
}

QString flags(const Composition &composition)
{
    // One digit per component, with locked counting 1 and hidden 2, so a component both locked and
    // hidden shows 3; the background adds only its lock, as L or -.
    QString text;
    for (int index = 1; index <= composition.componentCount(); ++index) {
        const ElementFlags flags = composition.component(index).flags;
        text += QString::number(int(flags.locked) + 2 * int(flags.hidden));
    }
    return text + (composition.background().locked ? u'L' : u'-');
}

} // namespace

void OrderChangeTest::editsUndoThroughTheirChange_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("flagsAfter");

    // Raising a moves it one row up its tab (134 to 314); in the stacking order it lands just
    // after b, which also takes it past the button between them.
    QTest::newRow("raise a past the button") << 0 << "2314|314|2" << "0000-";
    // Row 1 is the first row of the tab: c goes before a there and to the front of the stacking
    // order, while the button's tab is untouched.
    QTest::newRow("image to row 1") << 1 << "4123|413|2" << "0000-";
    QTest::newRow("lock and hide") << 2 << "1234|134|2" << "0300L";
}

void OrderChangeTest::editsUndoThroughTheirChange()
{
    QFETCH(int, edit);
    QFETCH(QString, after);
    QFETCH(QString, flagsAfter);

    Composition composition;
    build(composition);
    const QString orderBefore = order(composition);
    const QString flagsBefore = flags(composition);
    // The snapshot must be taken before the switch so that the change computed below spans exactly
    // this one edit.
    const DocumentState before = captureState(composition, {});
    switch (edit) {
    case 0: moveLayers(composition, {1}, LayerMove::Raise); break;
    case 1: moveToRow(composition, 4, 1); break;
    default:
        composition.setElementFlags(ElementRef::component(2), {true, true});
        composition.setElementFlags(ElementRef::background(), {true, true});
    }
    QCOMPARE(order(composition), after);
    QCOMPARE(flags(composition), flagsAfter);

    const DocumentChange change = changeBetween(before, captureState(composition, {}));
    // Both sides are then applied in turn to the same composition, so undo must restore order and
    // flags and redo must bring back the edited strings.
    QVERIFY(!change.isEmpty());
    applySide(composition, change.before, {});
    QCOMPARE(order(composition), orderBefore);
    QCOMPARE(flags(composition), flagsBefore);
    applySide(composition, change.after, {});
    QCOMPARE(order(composition), after);
    QCOMPARE(flags(composition), flagsAfter);
}

void OrderChangeTest::reorderIsToldFromAddingAndRemoving_data()
{
    QTest::addColumn<Ids>("before");
    QTest::addColumn<Ids>("after");
    QTest::addColumn<bool>("reorder");

    QTest::newRow("same") << Ids{1, 2, 3} << Ids{1, 2, 3} << false;
    QTest::newRow("one removed") << Ids{1, 2, 3} << Ids{1, 3} << false;
    QTest::newRow("one put back in the middle") << Ids{1, 3} << Ids{1, 2, 3} << false;
    QTest::newRow("swapped") << Ids{1, 2, 3} << Ids{2, 1, 3} << true;
    // Only the relative order of identities in both lists counts: here 1 and 3 swap while 2 is
    // dropped, so it is a reorder although an identity also went.
    QTest::newRow("moved while another went") << Ids{1, 2, 3} << Ids{3, 1} << true;
}

void OrderChangeTest::reorderIsToldFromAddingAndRemoving()
{
    QFETCH(Ids, before);
    QFETCH(Ids, after);
    QFETCH(bool, reorder);
    QCOMPARE(reordered(before, after), reorder);
}

namespace {

/// "123|45": the identities of both tabs' rows, one digit each.
std::array<Ids, 2> rowsFrom(const QString &text)
{
    // The text must contain a '|', since both halves are read with at(); each character becomes
    // one identity, and an empty half gives an empty tab.
    std::array<Ids, 2> rows;
    const QStringList tabs = text.split(u'|');
    for (int tab = 0; tab < 2; ++tab) {
        for (QChar digit : tabs.at(tab))
            rows[tab].push_back(quint64(digit.digitValue()));
    }
    return rows;
}

QString textOf(const std::array<Ids, 2> &rows)
{
    QString text;
    for (int tab = 0; tab < 2; ++tab) {
        if (tab)
            text += u'|';
        for (quint64 identity : rows[tab])
            text += QString::number(identity);
    }
    return text;
}

} // namespace

void OrderChangeTest::rowsPutBackLandAtTheirPlaces_data()
{
    // placed: "tab:position:identity" for each row put back, in the change's order.
    QTest::addColumn<QString>("rows");
    // touched lists identities taken out of their rows first; any that is not placed again stays
    // out, and one not yet in any row may still be placed.
    QTest::addColumn<QString>("touched");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing touched") << "123|45" << "" << "" << "123|45";
    // With 2 and 4 taken out the rows are 13|5; 4 at position 1 of tab 1 and 2 at position 2 of
    // tab 0 give back 123|45, so positions count from 1.
    QTest::newRow("put back where they were") << "123|45" << "24" << "1:1:4 0:2:2" << "123|45";
    QTest::newRow("to the top of its tab") << "123|45" << "3" << "0:1:3" << "312|45";
    QTest::newRow("into the other tab") << "123|45" << "1" << "1:2:1" << "23|415";
    QTest::newRow("past the end lands at the end") << "123|45" << "2" << "0:99:2" << "132|45";
    QTest::newRow("removed, not put back") << "123|45" << "2" << "" << "13|45";
    QTest::newRow("new row") << "123|45" << "6" << "1:1:6" << "123|645";
    // Top first: 3 at 1 before 5 at 3 before 1 at 5, each among the rows then there.
    QTest::newRow("several, top first") << "12345|" << "135" << "0:5:1 0:1:3 0:3:5" << "32541|";
    // All three rows are taken out first, so the tab starts empty: 2 at 1, 3 at 2 and 1 at 3 build
    // 231.
    QTest::newRow("whole tab put back in another order") << "123|" << "123" << "0:3:1 0:1:2 0:2:3" << "231|";
}

void OrderChangeTest::rowsPutBackLandAtTheirPlaces()
{
    QFETCH(QString, rows);
    QFETCH(QString, touched);
    QFETCH(QString, placed);
    QFETCH(QString, expected);
    QSet<quint64> touchedIds;
    for (QChar digit : touched)
        touchedIds.insert(quint64(digit.digitValue()));
    std::vector<std::pair<RowPlace, quint64>> placedRows;
    // SkipEmptyParts turns an empty placed column into no entries; the first two fields of an
    // entry go into RowPlace in that order.
    for (const QString &entry : placed.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u':');
        placedRows.emplace_back(RowPlace{parts.at(0).toInt(), parts.at(1).toInt()}, parts.at(2).toULongLong());
    }
    QCOMPARE(textOf(rowsWithPlaced(rowsFrom(rows), touchedIds, placedRows)), expected);
}
