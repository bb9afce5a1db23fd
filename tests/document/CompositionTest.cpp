/*
 * Checks Composition, which holds component records indexed from 1 and text records with ids from
 * 1, each carrying an identity that stays with the record while its position changes. The tests
 * add, remove, move and put back records and take snapshots. After each change, componentIndexOf
 * and textIdOf must agree with a plain search by identity. Save references stored by identity must
 * end up in a record's bag when it is put back. withUnreadReferences must keep lines the program
 * never read next to the records they followed.
 */
#include "CompositionTest.h"

#include "document/Composition.h"

#include <QTest>
#include <vector>

void CompositionTest::identitiesOutliveIndices()
{
    Composition composition;
    composition.addComponent({AttributeBag(QStringLiteral("x:1\r\n")), {}, {}});
    composition.addComponent({AttributeBag(QStringLiteral("x:2\r\n")), {}, {}});
    composition.addText({AttributeBag(QStringLiteral("id:1\r\n")), QStringLiteral("t"), {}});
    // Indices and text ids start at 1, so the second component added is component(2).
    const quint64 first = composition.component(1).identity;
    const quint64 second = composition.component(2).identity;
    const quint64 text = composition.text(1).identity;
    // Zero must not be handed out, since the lookups answer 0 for an identity they don't find, as
    // componentIndexOf(first) shows after the removal.
    QVERIFY(first != 0 && second != first && text != first && text != second);

    composition.removeComponent(1);
    // Removing component 1 moves the second record down to index 1 while its identity stays the
    // same.
    QCOMPARE(composition.componentIndexOf(first), 0);
    QCOMPARE(composition.componentIndexOf(second), 1);
    composition.addComponent({AttributeBag(QStringLiteral("x:3\r\n")), {}, {}});
    // A new record never takes an identity that was given before.
    const quint64 third = composition.component(2).identity;
    QVERIFY(third != first && third != second && third != text);
    // textIdOf finds only text identities; a component's identity gives 0.
    QCOMPARE(composition.textIdOf(text), 1);
    QCOMPARE(composition.textIdOf(first), 0);
}

void CompositionTest::snapshotKeepsItsRecords()
{
    Composition composition;
    composition.addComponent({AttributeBag(QStringLiteral("x:1\r\n")), QRect(2, 4, 6, 8), {}});
    // Changes made to the composition after this point must not reach the snapshot, but the
    // snapshot's records keep the same identities.
    const std::unique_ptr<Composition> snapshot = composition.snapshot();
    composition.setComponentBag(1, AttributeBag(QStringLiteral("x:9\r\n")));
    composition.addComponent({});
    QCOMPARE(snapshot->componentCount(), 1);
    QCOMPARE(snapshot->component(1).bag.text(), QStringLiteral("x:1\r\n"));
    QCOMPARE(snapshot->component(1).rect, QRect(2, 4, 6, 8));
    QCOMPARE(snapshot->component(1).identity, composition.component(1).identity);
}

namespace {

/// The index of the record with `identity` found the slow way, by looking at each.
int searchedComponent(const Composition &composition, quint64 identity)
{
    // Visits every index from 1, so its answer, including 0 for none, is what the indexed lookup
    // must match.
    for (int index = 1; index <= composition.componentCount(); ++index) {
        if (composition.component(index).identity == identity)
            return index;
    }
    return 0;
}

// The same plain search over texts, by id from 1.
int searchedText(const Composition &composition, quint64 identity)
{
    for (int id = 1; id <= composition.textCount(); ++id) {
        if (composition.text(id).identity == identity)
            return id;
    }
    return 0;
}

} // namespace

void CompositionTest::identityLookupsFollowEveryMutation_data()
{
    // c / t: add a component / text; r2 / R2: remove component 2 / text 2; i2 / I2: put
    // the last removed component / text back at 2; m1-3: move component 1 to 3; s: go on
    // with a snapshot, the composition it was taken of kept and checked too.
    QTest::addColumn<QString>("steps");
    QTest::newRow("adds") << QStringLiteral("c c t c t");
    QTest::newRow("removals first, middle, last") << QStringLiteral("c c c c c c r1 r3 r4 r1 r2 r1");
    QTest::newRow("put back at the front and between") << QStringLiteral("c c c c r1 r2 i1 i2 r4 i4");
    QTest::newRow("moves down, up and nowhere") << QStringLiteral("c c c c c m1-5 m5-1 m2-4 m4-2 m3-3 m5-4");
    QTest::newRow("texts removed and put back") << QStringLiteral("t t t t R2 R1 I1 I3 R4 I4 t");
    QTest::newRow("components and texts mixed") << QStringLiteral("c t c t c r2 m1-2 t R1 i3 c I1 m4-1 r4 R3");
    QTest::newRow("snapshot, then changes to it") << QStringLiteral("c c c t t s r1 m1-2 R1 i1 c I2 s m3-1 r2");
}

void CompositionTest::identityLookupsFollowEveryMutation()
{
    QFETCH(QString, steps);
    // Holds the starting composition and each snapshot taken; every step acts on the newest one,
    // while all of them are checked.
    std::vector<std::unique_ptr<Composition>> compositions;
    compositions.push_back(std::make_unique<Composition>());
    std::vector<ComponentRecord> removedComponents;
    std::vector<TextRecord> removedTexts;
    // Only ever grows, so the identities of records removed since stay inside the checked range.
    quint64 highest = 0;
    for (const QString &step : steps.split(u' ')) {
        Composition &composition = *compositions.back();
        // For "m1-5", numbers is {"1", "5"}; for "c", it is {""}, first is 0, and the step ignores
        // it.
        const QStringList numbers = step.mid(1).split(u'-');
        const int first = numbers.at(0).toInt();
        switch (step.at(0).toLatin1()) {
        case 'c': composition.addComponent({AttributeBag(QStringLiteral("x:1\r\n")), {}, {}}); break;
        case 't': composition.addText({AttributeBag(QStringLiteral("id:1\r\n")), QStringLiteral("t"), {}}); break;
        case 'r':
            removedComponents.push_back(composition.component(first));
            composition.removeComponent(first);
            break;
        case 'R':
            removedTexts.push_back(composition.text(first));
            composition.removeText(first);
            break;
        case 'i':
            // The record goes back with its old identity, so the lookups must now find that
            // identity at its new index.
            composition.insertComponent(first, removedComponents.back(), {0, 1});
            removedComponents.pop_back();
            break;
        case 'I':
            composition.insertText(first, removedTexts.back());
            removedTexts.pop_back();
            break;
        case 'm': composition.moveComponent(first, numbers.at(1).toInt()); break;
        case 's': compositions.push_back(composition.snapshot()); break;
        default: QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // For an "s" step this scans the composition the snapshot was taken of, whose records the
        // snapshot shares by identity.
        for (int index = 1; index <= composition.componentCount(); ++index)
            highest = std::max(highest, composition.component(index).identity);
        for (int id = 1; id <= composition.textCount(); ++id)
            highest = std::max(highest, composition.text(id).identity);
        // Every identity ever given, and one never given, in every composition.
        for (const auto &checked : compositions) {
            // Starts at 0 so that the not-found answer is checked too.
            for (quint64 identity = 0; identity <= highest + 1; ++identity) {
                const QString where = QStringLiteral("after %1, identity %2").arg(step).arg(identity);
                QVERIFY2(checked->componentIndexOf(identity) == searchedComponent(*checked, identity),
                         qPrintable(where));
                QVERIFY2(checked->textIdOf(identity) == searchedText(*checked, identity), qPrintable(where));
            }
        }
    }
}

void CompositionTest::recordPutBackKeepsWhereTheSaveWroteIt_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("savedWhileAway");
    QTest::addColumn<bool>("unknown"); // another identity than the one removed
    QTest::addColumn<QString>("putBackBag"); // as an undo took it
    QTest::addColumn<QString>("expectedBag");

    // Saved at "m/1_5" (hover "h/1_6") before it left, unless saved at "m/1_7" while away.
    QTest::newRow("component taken before the save")
        << false << false << false << "x:1\r\n" << "x:1\r\nsrc_hovertext:h/1_6\r\nsrc:m/1_5\r\n";
    QTest::newRow("component naming an older save")
        << false << false << false << "x:1\r\nsrc:m/old\r\n" << "x:1\r\nsrc_hovertext:h/1_6\r\nsrc:m/1_5\r\n";
    // The save made while the record was away gave an empty hover reference, so no src_hovertext
    // line is written, and m/1_7 replaces the m/1_5 the bag held.
    QTest::newRow("component saved while away") << false << true << false << "x:1\r\nsrc:m/1_5\r\n"
                                                 << "x:1\r\nsrc:m/1_7\r\n";
    QTest::newRow("text taken before the save")
        << true << false << false << "id:1\r\n" << "id:1\r\nsrc_hovertext:h/1_6\r\nsrc:m/1_5\r\n";
    // A record this composition never knew (a recovered one) brings its own.
    QTest::newRow("unknown component") << false << false << true << "x:2\r\nsrc:r/1_1\r\n" << "x:2\r\nsrc:r/1_1\r\n";
}

void CompositionTest::recordPutBackKeepsWhereTheSaveWroteIt()
{
    QFETCH(bool, text);
    QFETCH(bool, savedWhileAway);
    QFETCH(bool, unknown);
    QFETCH(QString, putBackBag);
    QFETCH(QString, expectedBag);

    Composition composition;
    const AttributeBag unsaved(text ? QStringLiteral("id:1\r\n") : QStringLiteral("x:1\r\n"));
    if (text)
        composition.addText({unsaved, QStringLiteral("t"), {}});
    else
        composition.addComponent({unsaved, {}, {}});
    // Reads record 1 afresh on each call, because the record is replaced when it is put back.
    const auto bag = [&] { return text ? composition.text(1).bag : composition.component(1).bag; };
    // Not const, because the unknown case shifts it so that the put-back record carries an
    // identity other than the removed one.
    quint64 identity = text ? composition.text(1).identity : composition.component(1).identity;
    // The save's record, as a save hands it over.
    const SaveReferences saved{QStringLiteral("m/1_5"), QStringLiteral("h/1_6")};
    // Stored by identity, so the references outlive the removal two lines below.
    composition.setSaveReferences(identity, saved);
    QCOMPARE(composition.saveReferences(identity), saved);
    text ? composition.removeText(1) : composition.removeComponent(1);
    // The save reaches the references through the identity, although no record holds it at that
    // moment.
    if (savedWhileAway)
        composition.setSaveReferences(identity, {QStringLiteral("m/1_7"), QString()});
    if (unknown)
        identity += 100;

    const AttributeBag putBack(putBackBag);
    if (text)
        composition.insertText(1, {putBack, QStringLiteral("t"), {}, identity});
    else
        composition.insertComponent(1, {putBack, {}, {}, identity}, {0, 1});
    QCOMPARE(bag().text(), expectedBag);
    // After the put-back, the references stored for the identity and those written in the bag
    // agree.
    QCOMPARE(composition.saveReferences(identity), saveReferencesIn(bag()));
}

void CompositionTest::unreadReferencesKeepTheirPlace_data()
{
    // A list as the GUI file had it: "#n" the record n read from it, else an unread reference.
    QTest::addColumn<QStringList>("original");
    // The records a save writes, in its order; each is listed as "r" and its number.
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("unchanged") << QStringList{"#1", "x", "#2"} << QList<int>{1, 2} << QStringList{"r1", "x", "r2"};
    QTest::newRow("an unread one first") << QStringList{"x", "#1"} << QList<int>{1} << QStringList{"x", "r1"};
    QTest::newRow("several after one record keep their order")
        << QStringList{"#1", "x", "y", "#2"} << QList<int>{1, 2} << QStringList{"r1", "x", "y", "r2"};
    // r2 is not written, so x, which followed #2, goes after the nearest record above it that is
    // still written: r1.
    QTest::newRow("the record above deleted: the next one above it")
        << QStringList{"#1", "#2", "x", "#3"} << QList<int>{1, 3} << QStringList{"r1", "x", "r3"};
    QTest::newRow("every record above deleted: first")
        << QStringList{"#1", "x", "#2"} << QList<int>{2} << QStringList{"x", "r2"};
    // x followed r1 in the file, so it stays right after r1 wherever the save now puts r1.
    QTest::newRow("records reordered: after its own")
        << QStringList{"#1", "x", "#2"} << QList<int>{2, 1} << QStringList{"r2", "r1", "x"};
    QTest::newRow("a record added since") << QStringList{"#1", "x"} << QList<int>{1, 9} << QStringList{"r1", "x", "r9"};
    QTest::newRow("nothing read") << QStringList{"x", "y"} << QList<int>{} << QStringList{"x", "y"};
}

void CompositionTest::unreadReferencesKeepTheirPlace()
{
    QFETCH(QStringList, original);
    QFETCH(QList<int>, written);
    QFETCH(QStringList, listed);

    // Turns "#2" into the entry {2, "r2"} and any other line into an entry with 0, the mark of an
    // unread reference.
    QList<UnreadReferences::Entry> lines;
    for (const QString &line : original)
        lines.append(line.startsWith(u'#')
                         ? UnreadReferences::Entry{line.mid(1).toULongLong(), QStringLiteral("r") + line.mid(1)}
                         : UnreadReferences::Entry{0, line});
    QList<UnreadReferences::Entry> saved;
    for (int record : written)
        saved.append({quint64(record), QStringLiteral("r%1").arg(record)});
    QCOMPARE(withUnreadReferences(lines, saved), listed);

    // A save works on a snapshot, which takes them along.
    Composition composition;
    // guiFile and the Images list are filled here only to see that a snapshot carries them along.
    UnreadReferences unread;
    unread.guiFile = QStringLiteral("/q/gui/m.yml");
    unread.list(SetList::Images) = lines;
    composition.setUnreadReferences(unread);
    QCOMPARE(composition.snapshot()->unreadReferences().list(SetList::Images).size(), lines.size());
    QCOMPARE(composition.snapshot()->unreadReferences().guiFile, unread.guiFile);
}
