/*
 * Drives the Canvas's keyboard handling through a CanvasFixture, sending real key clicks to the
 * focus holder widgets and reading back the component's rectangle, its attribute bag and its
 * handles. Data slots feed rows that the test of the same name fetches column by column. Each test
 * builds a fresh fixture, so no state carries over between rows. The checks cover arrow nudges in
 * steps of one unit, keys that need a component selection, arrow keys on a selected text, the
 * exact Ctrl+S chord, and presses on panels that hand the focus back to the focus holder.
 */
#include "KeyboardTest.h"

#include "support/CanvasFixture.h"
#include "widgets/FocusHolder.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

void KeyboardTest::arrowsNudgeTheComponent_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    // The component sits at (332, 350): x 20, y 22, with x stored as "-1".
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPoint(334, 350) << "21" << "22";
    // Ctrl changes nothing here: the row expects the same one-unit step as a plain Left, x 19 and
    // left edge 330.
    QTest::newRow("left with Ctrl moves as left") << int(Qt::Key_Left) << int(Qt::ControlModifier)
                                                  << QPoint(330, 350) << "19" << "22";
    // A vertical step leaves the stored x untouched, so it stays "-1" while y goes from 22 to 21
    // and the top edge from 350 to 348.
    QTest::newRow("up keeps a centred x") << int(Qt::Key_Up) << 0 << QPoint(332, 348) << "-1" << "21";
    // Shift also moves a single unit: y 23, top edge 352.
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QPoint(332, 352) << "-1" << "23";
}

void KeyboardTest::arrowsNudgeTheComponent()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, x);
    QFETCH(QString, y);

    CanvasFixture f;
    // Set before the key, so every row starts from a centred x while the rectangle stays at (332,
    // 350).
    f.setBag(u"x", QStringLiteral("-1"));
    // The key goes to the focus holder, the widget that takes the component keys.
    QTest::keyClick(f.widgets().focusHolder, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.rect().topLeft(), topLeft);
    QCOMPARE(f.bag(u"x"), x);
    QCOMPARE(f.bag(u"y"), y);
    // The left-top handle follows the rectangle, five pixels up and left of its corner.
    QCOMPARE(f.widgets().handles[int(HandleKind::LeftTop)]->pos(), topLeft - QPoint(5, 5));
}

void KeyboardTest::keysNeedAComponentSelection()
{
    CanvasFixture f;
    f.clickEmptyCanvas(); // the background stands for no selection
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    // With the background selected, Right leaves the component where it was.
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350));

    // After a text selection the component keys rest until a component is selected again.
    f.editor().selection().element = ElementRef::component(1);
    // Only the kind makes this a text selection; the element still names component 1, so the kind
    // alone decides that the component keys are ignored.
    f.editor().selection().kind = SelectionKind::Text;
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350));
}

void KeyboardTest::textArrowsMoveTheText()
{
    CanvasFixture f;
    // The bag's x 5 and y 6 match the box at (302, 318): ten and twelve pixels past the background
    // corner at (292, 306), two pixels a unit.
    f.composition().addText({AttributeBag(QStringLiteral("id:1\r\nx:5\r\ny:6\r\n")), QStringLiteral("t"),
                             QRect(302, 318, 16, 16)});
    Selection &selection = f.editor().selection();
    selection.kind = SelectionKind::Text;
    selection.text = 1;
    // Text keys go to the separate text focus holder; one Left moves the box two pixels and x one
    // unit, from 5 to 4, with y unchanged.
    QTest::keyClick(f.widgets().textFocusHolder, Qt::Key_Left);
    QCOMPARE(f.composition().text(1).rect.topLeft(), QPoint(300, 318));
    QCOMPARE(bagGet(f.composition().text(1).bag, u"x"), QStringLiteral("4"));
    QCOMPARE(bagGet(f.composition().text(1).bag, u"y"), QStringLiteral("6"));
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350)); // the component stays
}

void KeyboardTest::ctrlSSavesWhateverIsSelected_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("saves");
    // Only Ctrl on its own with S saves; the rows with Shift or Alt added, or with no modifier,
    // must not.
    QTest::newRow("Ctrl+S") << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+S") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Alt+S") << int(Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("a lone S") << 0 << false;
}

void KeyboardTest::ctrlSSavesWhateverIsSelected()
{
    QFETCH(int, modifiers);
    QFETCH(bool, saves);

    CanvasFixture f;
    f.clickEmptyCanvas();
    // Both focus holders are tried, so the chord has to work whichever of them has the focus.
    for (QWidget *holder : {static_cast<QWidget *>(f.widgets().focusHolder),
                            static_cast<QWidget *>(f.widgets().textFocusHolder)}) {
        // Counted before each key, so the second holder's check is not thrown off by the first
        // one's question.
        const qsizetype asked = f.prompts().askedOf(QStringLiteral("saveFolder")).size();
        QTest::keyClick(holder, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
        // Without a folder chosen the save ends at its first question.
        QCOMPARE(f.prompts().askedOf(QStringLiteral("saveFolder")).size(), asked + (saves ? 1 : 0));
    }
}

void KeyboardTest::pressOnAPanelTakesTheFocus()
{
    CanvasFixture f;
    for (const char *name : {"透明标签14", "透明标签4", "图片框_组件属性", "外形框_图层_图片"}) {
        // Each round starts with the focus on the path field, so the focus holder can only have it
        // afterwards if the click moved it.
        f.widgets().gui.path->setFocus();
        auto *widget = f.window().findChild<QWidget *>(QString::fromUtf8(name));
        // A missing object name stops the test here instead of clicking a null widget.
        QVERIFY(widget);
        // The click at (2, 2) lands just inside the widget found by its object name.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
        // The failure message names the widget that did not hand over the focus.
        QVERIFY2(f.widgets().focusHolder->hasFocus(), name);
    }
}
