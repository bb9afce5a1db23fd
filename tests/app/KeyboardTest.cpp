/*
 * Drives CanvasFixture's canvas with key clicks and mouse presses. It checks that arrows nudge the
 * selected component or text, that keys need the right selection, which modifiers make Ctrl+S
 * save, that presses on panels take focus, and a table of shortcuts for each selection kind.
 * Component keys go to focusHolder and text keys to textFocusHolder. Results are read from the
 * on-screen rects and from the stored attribute bags.
 */
#include "KeyboardTest.h"

#include "canvas/FocusHolder.h"
#include "canvas/PictureBox.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextRow.h"
#include "support/CanvasFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Each row gives a key and modifiers, then the expected top-left on screen and the stored x and y.
// One unit is two pixels: Right takes the corner from 332 to 334 and x from 20 to 21, while Shift
// moves ten units, so y goes from 22 to 32 and the corner from 350 to 370. A vertical move keeps
// the stored "-1". A horizontal move writes the real x, so Left gives 19. Ctrl adds nothing.
void KeyboardTest::arrowsNudgeTheComponent_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    // The component sits at (332, 350): x 20, y 22, with x stored as "-1".
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPoint(334, 350) << "21" << "22";
    QTest::newRow("left with Ctrl moves as left") << int(Qt::Key_Left) << int(Qt::ControlModifier)
                                                  << QPoint(330, 350) << "19" << "22";
    QTest::newRow("up keeps a centred x") << int(Qt::Key_Up) << 0 << QPoint(332, 348) << "-1" << "21";
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << QPoint(332, 352) << "-1" << "23";
    QTest::newRow("Shift+down moves ten units") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QPoint(332, 370)
                                                << "-1" << "32";
    QTest::newRow("Ctrl+Shift+left moves ten units")
        << int(Qt::Key_Left) << int(Qt::ControlModifier | Qt::ShiftModifier) << QPoint(312, 350) << "10" << "22";
}

void KeyboardTest::arrowsNudgeTheComponent()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, x);
    QFETCH(QString, y);

    CanvasFixture f;
    // Stores x as "-1" before the key press, the value the vertical rows expect to stay in place.
    f.setBag(u"x", QStringLiteral("-1"));
    QTest::keyClick(f.widgets().focusHolder, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.rect().topLeft(), topLeft);
    QCOMPARE(f.bag(u"x"), x);
    QCOMPARE(f.bag(u"y"), y);
    // The left-top handle sits 5 pixels up and left of the component's corner and must follow the
    // move.
    QCOMPARE(f.widgets().handles[int(HandleKind::LeftTop)]->pos(), topLeft - QPoint(5, 5));
}

void KeyboardTest::keysNeedAComponentSelection()
{
    CanvasFixture f;
    f.clickEmptyCanvas(); // the background stands for no selection
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    // (332, 350) is the component's resting spot; it has not moved.
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350));

    // After a text selection the component keys rest until a component is selected again.
    Selection textAfterComponent = f.editor().selection();
    // The element still names component 1, but with the kind set to Text the component keys on
    // focusHolder must leave it alone.
    textAfterComponent.element = ElementRef::component(1);
    textAfterComponent.kind = SelectionKind::Text;
    f.editor().selectionModel().set(textAfterComponent);
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350));
}

void KeyboardTest::textArrowsMoveTheText()
{
    CanvasFixture f;
    // The bag is parsed from CR LF "key:value" lines. Left moves the text 2 pixels, from 302 to
    // 300, and lowers x from 5 to 4, the same two pixels per unit as a component.
    f.composition().addText({AttributeBag(QStringLiteral("id:1\r\nx:5\r\ny:6\r\n")), QStringLiteral("t"),
                             QRect(302, 318, 16, 16)});
    Selection selection = f.editor().selection();
    selection.kind = SelectionKind::Text;
    selection.text = 1;
    f.editor().selectionModel().set(selection);
    QTest::keyClick(f.widgets().textFocusHolder, Qt::Key_Left);
    QCOMPARE(f.composition().text(1).rect.topLeft(), QPoint(300, 318));
    QCOMPARE(bagGet(f.composition().text(1).bag, u"x"), QStringLiteral("4"));
    QCOMPARE(bagGet(f.composition().text(1).bag, u"y"), QStringLiteral("6"));
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350)); // the component stays
}

// Only plain Ctrl+S saves; Shift or Alt added, or no modifier at all, must not.
void KeyboardTest::ctrlSSavesWhateverIsSelected_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("saves");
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
    // Both holders are tried in turn. The count of save-folder questions is taken before each key,
    // so each holder is checked on its own.
    for (QWidget *holder : {static_cast<QWidget *>(f.widgets().focusHolder),
                            static_cast<QWidget *>(f.widgets().textFocusHolder)}) {
        const qsizetype asked = f.prompts().askedOf(QStringLiteral("saveFolder")).size();
        QTest::keyClick(holder, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
        // Without a folder chosen the save ends at its first question.
        QCOMPARE(f.prompts().askedOf(QStringLiteral("saveFolder")).size(), asked + (saves ? 1 : 0));
    }
}

void KeyboardTest::pressOnAPanelTakesTheFocus()
{
    CanvasFixture f;
    // For each named widget, focus is first moved to the gui path box. A click at (2, 2) must then
    // put focus on focusHolder.
    for (const char *name : {"透明标签14", "透明标签4", "图片框_组件属性", "外形框_图层_图片"}) {
        f.widgets().gui.path->setFocus();
        auto *widget = f.window().findChild<QWidget *>(QString::fromUtf8(name));
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY2(f.widgets().focusHolder->hasFocus(), name);
    }
}

void KeyboardTest::shortcutsBySelection_data()
{
    QTest::addColumn<QString>("selected"); // "nothing", "component" or "text"
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("effect");

    const int ctrl = Qt::ControlModifier;
    // A local table keeps each case on one line. Its fields are the row name, the selection kind,
    // the key, the modifiers and the expected effect.
    const struct
    {
        const char *name;
        const char *selected;
        int key;
        int modifiers;
        const char *effect;
    } rows[] = {
        {"nothing: Right", "nothing", Qt::Key_Right, 0, "none"},
        {"nothing: Delete", "nothing", Qt::Key_Delete, 0, "none"},
        {"nothing: Ctrl+D", "nothing", Qt::Key_D, ctrl, "none"},
        {"nothing: Ctrl+T", "nothing", Qt::Key_T, ctrl, "text added"},
        {"nothing: Ctrl+S", "nothing", Qt::Key_S, ctrl, "save"},
        {"component: Right", "component", Qt::Key_Right, 0, "component moved"},
        {"component: Ctrl+Left", "component", Qt::Key_Left, ctrl, "component moved"},
        {"component: Delete", "component", Qt::Key_Delete, 0, "component deleted"},
        {"component: Ctrl+D", "component", Qt::Key_D, ctrl, "component copied"},
        {"component: Ctrl+Shift+D", "component", Qt::Key_D, ctrl | Qt::ShiftModifier, "none"},
        {"component: a lone D", "component", Qt::Key_D, 0, "none"},
        {"component: Ctrl+T", "component", Qt::Key_T, ctrl, "text added"},
        {"component: Ctrl+S", "component", Qt::Key_S, ctrl, "save"},
        {"component: Ctrl+Alt+S", "component", Qt::Key_S, ctrl | Qt::AltModifier, "none"},
        {"text: Left", "text", Qt::Key_Left, 0, "text moved"},
        {"text: Delete", "text", Qt::Key_Delete, 0, "text deleted"},
        {"text: Ctrl+D copies no text", "text", Qt::Key_D, ctrl, "none"},
        {"text: Ctrl+T", "text", Qt::Key_T, ctrl, "text added"},
        {"text: Ctrl+S", "text", Qt::Key_S, ctrl, "save"},
        {"text: Ctrl+Shift+T", "text", Qt::Key_T, ctrl | Qt::ShiftModifier, "none"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.selected << row.key << row.modifiers << row.effect;
}

void KeyboardTest::shortcutsBySelection()
{
    QFETCH(QString, selected);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);

    CanvasFixture f;
    // The canvas then holds one component and one text, so counts of 0 or 2 below reveal a delete,
    // a copy or an addition.
    f.addText(QStringLiteral("ab"));
    // A component is selected by pressing its row's event label, a text by clicking its row's name
    // label, and nothing by clicking the empty canvas.
    if (selected == QStringLiteral("component"))
        QTest::mousePress(f.editor().layers().componentRow(1)->eventLabel(), Qt::LeftButton);
    else if (selected == QStringLiteral("text"))
        QTest::mouseClick(f.editor().layers().textRow(1)->nameLabel(), Qt::LeftButton);
    else
        f.clickEmptyCanvas();
    const QRect component = f.rect();
    const QRect text = f.textRect(1);

    // The keys go to whichever holder the selection gave the focus.
    QWidget *holder = QApplication::focusWidget();
    // A text selection must focus textFocusHolder; a component selection or none must focus
    // focusHolder.
    QCOMPARE(holder, selected == QStringLiteral("text") ? static_cast<QWidget *>(f.widgets().textFocusHolder)
                                                         : static_cast<QWidget *>(f.widgets().focusHolder));
    QTest::keyClick(holder, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // The first matching check wins, in a fixed order: component count, component rect, text
    // count, text rect, then a save-folder question. So each case must have a single effect. For
    // example, Ctrl+T reads as "text added" even if something else also changed lower in the list.
    QString observed = QStringLiteral("none");
    Composition &composition = f.composition();
    if (composition.componentCount() == 0)
        observed = QStringLiteral("component deleted");
    else if (composition.componentCount() == 2)
        observed = QStringLiteral("component copied");
    else if (f.rect() != component)
        observed = QStringLiteral("component moved");
    else if (composition.textCount() == 0)
        observed = QStringLiteral("text deleted");
    else if (composition.textCount() == 2)
        observed = QStringLiteral("text added");
    else if (f.textRect(1) != text)
        observed = QStringLiteral("text moved");
    else if (!f.prompts().askedOf(QStringLiteral("saveFolder")).isEmpty())
        observed = QStringLiteral("save");
    QCOMPARE(observed, effect);
}
