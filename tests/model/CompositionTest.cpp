/*
 * Checks that Composition gives every record a lasting identity that is separate from its
 * one-based index, and that snapshot() copies records, so later edits to the composition leave the
 * snapshot unchanged.
 */
#include "CompositionTest.h"

#include "model/Composition.h"

#include <QTest>

void CompositionTest::identitiesOutliveIndices()
{
    Composition composition;
    composition.addComponent({AttributeBag(QStringLiteral("x:1\r\n")), {}, {}});
    composition.addComponent({AttributeBag(QStringLiteral("x:2\r\n")), {}, {}});
    composition.addText({AttributeBag(QStringLiteral("id:1\r\n")), QStringLiteral("t"), {}});
    // Components and texts draw from one identity pool, so no two records share an identity, and 0
    // is never given.
    const quint64 first = composition.component(1).identity;
    const quint64 second = composition.component(2).identity;
    const quint64 text = composition.text(1).identity;
    QVERIFY(first != 0 && second != first && text != first && text != second);

    composition.removeComponent(1);
    // A removed identity maps to index 0, and the second component moves down from index 2 to 1.
    QCOMPARE(composition.componentIndexOf(first), 0);
    QCOMPARE(composition.componentIndexOf(second), 1);
    composition.addComponent({AttributeBag(QStringLiteral("x:3\r\n")), {}, {}});
    // A new record never takes an identity that was given before.
    const quint64 third = composition.component(2).identity;
    QVERIFY(third != first && third != second && third != text);
    // textIdOf gives a text's one-based index, and 0 for an identity that belongs to no text.
    QCOMPARE(composition.textIdOf(text), 1);
    QCOMPARE(composition.textIdOf(first), 0);
}

void CompositionTest::snapshotKeepsItsRecords()
{
    Composition composition;
    composition.addComponent({AttributeBag(QStringLiteral("x:1\r\n")), QRect(2, 4, 6, 8), {}});
    const std::unique_ptr<Composition> snapshot = composition.snapshot();
    composition.setComponentBag(1, AttributeBag(QStringLiteral("x:9\r\n")));
    // An empty record is added to check that it does not appear in the snapshot.
    composition.addComponent({});
    QCOMPARE(snapshot->componentCount(), 1);
    QCOMPARE(snapshot->component(1).bag.text(), QStringLiteral("x:1\r\n"));
    QCOMPARE(snapshot->component(1).rect, QRect(2, 4, 6, 8));
    // The snapshot keeps each record's identity, so records can be matched across the two
    // compositions.
    QCOMPARE(snapshot->component(1).identity, composition.component(1).identity);
}
