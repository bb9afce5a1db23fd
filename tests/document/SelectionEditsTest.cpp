/*
 * Checks how a Selection's members and primary change when an element is toggled, and how member
 * references shift as elements are removed or inserted. It also checks how a SelectionState taken
 * from a composition rebuilds the members after the composition's indexes have moved. Selections
 * are written as text, members before a '/' and the primary after it, with '-' for none.
 */
#include "SelectionEditsTest.h"

#include "document/DocumentState.h"
#include "document/SelectionEdits.h"
#include "support/SelectionText.h"

#include <QTest>

namespace {

/// "c2" is component 2, "t1" text 1.
ElementRef parse(const QString &name)
{
    // The index is everything after the first letter, so c12 is component 12; any name that does
    // not start with c is read as a text.
    const int index = name.mid(1).toInt();
    return name.startsWith(u'c') ? ElementRef::component(index) : ElementRef::text(index);
}

Selection selectionOfText(const QString &described)
{
    const QStringList parts = described.split(u'/');
    std::vector<ElementRef> elements;
    for (const QString &name : parts[0].split(u' ', Qt::SkipEmptyParts))
        elements.push_back(parse(name));
    // A primary written as - gives a default ElementRef.
    return selectionOf(Selection{}, elements, parts[1] == u"-" ? ElementRef() : parse(parts[1]));
}

} // namespace

void SelectionEditsTest::toggle_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("after");

    QTest::newRow("joins a single one as primary") << "c1/c1" << "c2" << "c1 c2/c2";
    QTest::newRow("a text joins components") << "c1 c2/c2" << "t1" << "c1 c2 t1/t1";
    QTest::newRow("another member leaves, the primary stays") << "c1 c2 c3/c3" << "c1" << "c2 c3/c3";
    // When the primary is toggled off, the last remaining member, here c3, becomes primary.
    QTest::newRow("the primary leaves for the last remaining") << "c1 c2 c3/c2" << "c2" << "c1 c3/c3";
    QTest::newRow("down to one is a single selection") << "c1 t1/t1" << "t1" << "c1/c1";
    QTest::newRow("the last one out leaves nothing") << "c1/c1" << "c1" << "/-";
    QTest::newRow("from nothing") << "/-" << "t2" << "t2/t2";
}

void SelectionEditsTest::toggle()
{
    QFETCH(QString, before);
    QFETCH(QString, clicked);
    QFETCH(QString, after);

    const Selection toggled = withToggled(selectionOfText(before), parse(clicked));
    QCOMPARE(selectionText(toggled), after);
    // Members are kept only for several.
    QCOMPARE(toggled.members.size() >= 2, selectedElements(toggled).size() >= 2);
}

void SelectionEditsTest::membersFollowRemovalAndInsertion()
{
    Selection selection = selectionOfText(QStringLiteral("c1 c3 t2/c3"));
    // Removing component 2 shifts c3 down to c2 and leaves c1 and t2 alone.
    followRemoval(selection, ElementRef::component(2));
    QCOMPARE(selectionText(selection), QStringLiteral("c1 c2 t2/c3")); // the primary is the caller's
    // Inserting text 1 pushes the existing t2 up to t3; components are not shifted by a text.
    followInsertion(selection, ElementRef::text(1));
    QCOMPARE(selectionText(selection), QStringLiteral("c1 c2 t3/c3"));
    // Removing c1 turns the old c2 into c1, and removing t3 drops that member, so one member is
    // left.
    followRemoval(selection, ElementRef::component(1));
    followRemoval(selection, ElementRef::text(3));
    QVERIFY(selection.members.empty());
}

void SelectionEditsTest::undoStateNamesMembersByIdentity()
{
    Composition composition;
    for (int i = 0; i < 3; ++i)
        composition.addComponent({});
    composition.addText({});
    const Selection selection = selectionOfText(QStringLiteral("c3 t1 c2/c2"));
    const SelectionState state = selectionState(composition, selection);

    composition.removeComponent(1);
    // After component 1 goes, the members keep their listed order but are renumbered, c3 to c2 and
    // c2 to c1, because the state holds identities.
    QCOMPARE(selectionText(selectionFrom(composition, state)), QStringLiteral("c2 t1 c1/c1"));
    composition.removeComponent(2);
    composition.removeText(1);
    // One member left is no group.
    QVERIFY(selectionFrom(composition, state).members.empty());
}
