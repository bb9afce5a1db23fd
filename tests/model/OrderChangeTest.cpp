/*
 * Checks that layer-order and flag edits on a Composition are caught by comparing two
 * DocumentState captures, and that the resulting DocumentChange replays in both directions.
 * order() and flags() render the composition as short strings, so a single comparison covers the
 * stacking order, both tabs' rows and every lock and hide flag. Each edit runs between two
 * captureState calls; applying the change's before side must restore the first strings, and
 * applying the after side must bring back the edited ones. reordered is checked separately for
 * telling a real reorder from plain additions and removals.
 */
#include "OrderChangeTest.h"

#include "model/DocumentState.h"
#include "model/LayerOrder.h"
#include "model/OrderChange.h"
#include "support/BagOf.h"

#include <QTest>

namespace {

using Ids = std::vector<quint64>;

/// Images a (1), b (3), c (4) and button x (2), in that stacking order; identities 1 to 4.
void build(Composition &composition)
{
    for (const char *kind : {"im", "bt", "im", "im"})
        composition.addComponent({bagOf({{"type", QString::fromLatin1(kind)}}), QRect(0, 0, 4, 4), {}});
}

/// Stacking order and both tabs' rows, by identity.
QString order(const Composition &composition)
{
    QString text;
    for (int index = 1; index <= composition.componentCount(); ++index)
        text += QString::number(composition.component(index).identity);
    // In the built composition, tab 0 lists images 1, 3 and 4 and tab 1 lists button 2, giving
    // "1234|134|2".
    for (int tab = 0; tab < 2; ++tab) {
        text += u'|';
        for (quint64 identity : composition.rowOrder(tab))
            text += QString::number(identity);
    }
    return text;
}

QString flags(const Composition &composition)
{
    QString text;
    for (int index = 1; index <= composition.componentCount(); ++index) {
        const ElementFlags flags = composition.component(index).flags;
        // One digit per component: locked adds 1 and hidden adds 2, so 3 means both.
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

    // Raising image 1 passes the button and lands above image 3, the next row in its own tab: 1234
    // becomes 2314.
    QTest::newRow("raise a past the button") << 0 << "2314|314|2" << "0000-";
    // Moving the last image to row 1 puts it first in both the stacking order and the image tab.
    QTest::newRow("image to row 1") << 1 << "4123|413|2" << "0000-";
    // The button at position 2 becomes 3 (locked and hidden), and the background lock shows as L.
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
    // A non-empty change shows the edit was seen; each side is then applied in turn and compared
    // with its strings.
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

    // reordered is false when the lists differ only by added or removed identities, and true when
    // identities present in both change their relative order: 1, 2, 3 becoming 3, 1 puts 3 before
    // 1.
    QTest::newRow("same") << Ids{1, 2, 3} << Ids{1, 2, 3} << false;
    QTest::newRow("one removed") << Ids{1, 2, 3} << Ids{1, 3} << false;
    QTest::newRow("one put back in the middle") << Ids{1, 3} << Ids{1, 2, 3} << false;
    QTest::newRow("swapped") << Ids{1, 2, 3} << Ids{2, 1, 3} << true;
    QTest::newRow("moved while another went") << Ids{1, 2, 3} << Ids{3, 1} << true;
}

void OrderChangeTest::reorderIsToldFromAddingAndRemoving()
{
    QFETCH(Ids, before);
    QFETCH(Ids, after);
    QFETCH(bool, reorder);
    QCOMPARE(reordered(before, after), reorder);
}
