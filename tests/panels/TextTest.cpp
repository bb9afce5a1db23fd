/*
 * Tests adding, editing, selecting and dragging texts on the canvas through CanvasFixture and
 * EditorFixture, which give access to the editor's widgets and script the answers to its edit
 * prompt. Each test acts through clicks or keys on real widgets. It then checks the composition's
 * text records and their bags, the canvas view, the layer rows and tabs, the component edit boxes,
 * the undo stack and the log. With the window at its fixture size, bag positions are half the
 * pixel offset from the background's top-left at (292, 306).
 */
#include "TextTest.h"

#include "document/EditHistory.h"
#include "canvas/CanvasView.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/RowPictures.h"
#include "panels/TextRow.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>

void TextTest::noTextWithoutBackground()
{
    EditorFixture f;
    // Both the Ctrl+T shortcut on the focus holder and the add button try to add a text; without a
    // background, each only logs the same message.
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_T, Qt::ControlModifier);
    QTest::mouseClick(f.widgets().addText, Qt::LeftButton);
    QCOMPARE(f.composition().textCount(), 0);
    // The refusal comes before the edit prompt, so nothing is asked.
    QVERIFY(f.prompts().askedOf(QStringLiteral("edit")).isEmpty());
    QCOMPARE(f.log().mid(0, 2), QStringList({"尚未设置GUI底图", "尚未设置GUI底图"}));
    QVERIFY(f.widgets().layerLists[TextTab]->findChildren<TextRow *>().isEmpty());
}

void TextTest::cancelledDialogChangesNothing()
{
    CanvasFixture f;
    QUndoStack &stack = f.editor().history().stack();
    const int steps = stack.count();
    // std::nullopt is the scripted answer for a cancelled dialog.
    f.prompts().editAnswers << std::nullopt;
    QTest::mouseClick(f.widgets().addText, Qt::LeftButton);
    QCOMPARE(f.prompts().askedOf(QStringLiteral("edit")).size(), 1);
    QCOMPARE(f.composition().textCount(), 0);
    QCOMPARE(stack.count(), steps);
    QVERIFY(f.widgets().layerLists[TextTab]->findChildren<TextRow *>().isEmpty());

    // Confirmed empty, it is a text; a cancelled edit of it leaves it as it was.
    f.addText(QString());
    QCOMPARE(f.composition().textCount(), 1);
    f.prompts().editAnswers << std::nullopt;
    f.window().contextMenus().editText->trigger();
    QCOMPARE(f.composition().text(1).caption, QString());
    // Only the earlier addText added an undo step; the cancelled edit added none.
    QCOMPARE(stack.count(), steps + 1);
}

void TextTest::markupShowsAsTyped()
{
    CanvasFixture f;
    const QString markup = QStringLiteral("<h1>big</h1><font color=red>x</font>");
    f.addText(markup);
    f.setBag(u"name", markup);
    f.setBag(u"type", QStringLiteral("bt"));
    // Markup is placed in the text's caption, in the bag's name and in the dropped texture's file
    // name.
    f.drop({f.texture(QStringLiteral("<i>slanted.png"), {8, 8})});

    const QList<QLabel *> labels{f.editor().layers().textRow(1)->nameLabel(),
                                 f.editor().layers().componentRow(2)->nameLabel()};
    for (QLabel *label : labels) {
        QVERIFY2(label->text().contains(QStringLiteral("<")), qPrintable(label->objectName()));
        // The plain-text format keeps the tags as characters instead of rendering them.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // The Canvas writes a button's name as typed, as plain text.
    QVERIFY(f.editor().canvasView().caption(1).contains(QStringLiteral("<")));
}

void TextTest::selectedTextIsOutlined()
{
    CanvasFixture f;
    f.addText(QStringLiteral("ab"));
    f.addText(QStringLiteral("cd"));
    CanvasView &canvas = f.editor().canvasView();
    // Lists the ids of the texts the canvas currently marks, checking every id from 1 to the text
    // count.
    const auto marked = [&] {
        QList<int> ids;
        for (int id = 1; id <= f.composition().textCount(); ++id) {
            if (canvas.isMarked(id))
                ids << id;
        }
        return ids;
    };
    QCOMPARE(marked(), QList<int>{2}); // a new text is selected

    QTest::mouseClick(f.editor().layers().textRow(1)->nameLabel(), Qt::LeftButton);
    QCOMPARE(marked(), QList<int>{1});
    // The bottom pixel row of the selected text's picture must be mostly the outline colour, at
    // least a third of its width.
    const QImage picture = f.shownPixels(ElementRef::text(1));
    int outlined = 0;
    for (int x = 0; x < picture.width(); ++x)
        outlined += picture.pixelColor(x, picture.height() - 1) == QColor(40, 70, 130);
    QVERIFY2(outlined >= picture.width() / 3, qPrintable(QString::number(outlined)));

    // Pressing a component row moves the selection off the text, so no text stays marked.
    QTest::mousePress(f.editor().layers().componentRow(1)->eventLabel(), Qt::LeftButton);
    QCOMPARE(marked(), QList<int>());

    QTest::mouseClick(f.editor().layers().textRow(2)->nameLabel(), Qt::LeftButton);
    // A click on empty canvas clears the text selection.
    f.clickEmptyCanvas();
    QCOMPARE(marked(), QList<int>());

    QTest::mouseClick(f.editor().layers().textRow(2)->nameLabel(), Qt::LeftButton);
    // Delete on the text focus holder removes the selected text 2, leaving one text and none
    // marked.
    QTest::keyClick(f.widgets().textFocusHolder, Qt::Key_Delete);
    QCOMPARE(f.composition().textCount(), 1);
    QCOMPARE(marked(), QList<int>());
}

void TextTest::addedTextIsCentredAndSelected_data()
{
    QTest::addColumn<int>("widerBy");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("bag");

    // The Canvas is 684 × 711 in a window of the first size; the background is at (292, 306).
    QTest::newRow("Canvas 684: 660 free, left 330")
        << 0 << "abc" << QRect(330, 348, 24, 16) << "id:1\r\nx:19\r\ny:21\r\n";
    QTest::newRow("Canvas 685: 661 free made 662, left 331, x a half")
        << 1 << "abc" << QRect(331, 348, 24, 16) << "id:1\r\nx:19.5\r\ny:21\r\n";
    QTest::newRow("empty text: no line, at the centre")
        << 0 << "" << QRect(342, 356, 0, 0) << "id:1\r\nx:25\r\ny:25\r\n";
}

void TextTest::addedTextIsCentredAndSelected()
{
    QFETCH(int, widerBy);
    QFETCH(QString, caption);
    QFETCH(QRect, box);
    QFETCH(QString, bag);

    CanvasFixture f;
    // Widening the window by widerBy widens the canvas by the same amount.
    f.window().resize(f.window().size() + QSize(widerBy, 0));
    QCOMPARE(f.widgets().canvas->width(), 684 + widerBy);
    // A component is selected beforehand, so the checks below show that adding a text clears it.
    QVERIFY(f.editor().selection().hasComponent());
    const int id = f.addText(caption);

    QCOMPARE(id, 1);
    // The first edit prompt opens on an empty text.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("edit")).first().text, QString()); // opens empty
    const TextRecord &text = f.composition().text(1);
    QCOMPARE(text.rect, box);
    QCOMPARE(text.bag.text(), bag);
    QCOMPARE(text.caption, caption);
    const CanvasView &canvas = f.editor().canvasView();
    QCOMPARE(canvas.shownRect(ElementRef::text(1)), box);
    QCOMPARE(canvas.textCaption(1), caption);
    // An empty box is not required to be shown.
    QVERIFY(canvas.isShown(ElementRef::text(1)) || box.isEmpty());

    // Selected as a text: the component selection is cleared, the text tab shows its row.
    const Selection &selection = f.editor().selection();
    QCOMPARE(selection.kind, SelectionKind::Text);
    QCOMPARE(selection.text, 1);
    QVERIFY(selection.element == ElementRef::background());
    QCOMPARE(f.widgets().layerTabs->currentIndex(), int(TextTab));
    LayersPanel &layers = f.editor().layers();
    TextRow *row = layers.textRow(1);
    QCOMPARE(row->pos(), QPoint(0, 35));
    QCOMPARE(row->nameLabel()->text(), caption);
    QCOMPARE(layers.highlightedRow(), row);
    QCOMPARE(row->picture(), highlightRowPicture());
    const ComponentEdits &edits = f.widgets().component;
    // For a text only the x and y boxes are editable; the width, path and name boxes are disabled,
    // and the width box is left empty.
    QCOMPARE(edits.x->text(), bagGet(text.bag, u"x"));
    QVERIFY(edits.x->isEnabled() && edits.y->isEnabled());
    QVERIFY(!edits.width->isEnabled() && edits.width->text().isEmpty());
    QVERIFY(!edits.path->isEnabled() && !edits.name->isEnabled());
    QVERIFY(!f.widgets().clickAction->isEnabled());
    // Hover text stays available for a text while the click action does not, and no resize handle
    // shows.
    QVERIFY(f.widgets().hoverText->isEnabled());
    QVERIFY(!f.widgets().handles[0]->isVisible());
    QCOMPARE(f.log().first(), QStringLiteral("添加文本"));
}

void TextTest::editKeepsTheTopLeftCorner()
{
    CanvasFixture f;
    f.addText(QStringLiteral("ab"));
    f.addText(QStringLiteral("cd"));
    QTest::mouseClick(f.editor().layers().textRow(1)->nameLabel(), Qt::LeftButton);
    // Moving the text first lets the test show that an edit keeps the moved corner, not the place
    // the text was added at.
    QTest::keyClick(f.widgets().textFocusHolder, Qt::Key_Left);
    const QPoint moved = f.textRect(1).topLeft();
    const QString bagBefore = f.composition().text(1).bag.text();

    f.prompts().editAnswers << QStringLiteral("文本文本\r\nx");
    f.window().contextMenus().editText->trigger();

    // The prompt opens on the old caption.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("edit")).last().text, QStringLiteral("ab"));
    // The box grows to fit two lines but keeps its top-left corner.
    QCOMPARE(f.textRect(1), QRect(moved, QSize(64, 32)));
    QCOMPARE(f.composition().text(1).caption, QStringLiteral("文本文本\r\nx"));
    QCOMPARE(f.editor().canvasView().textCaption(1), QStringLiteral("文本文本\r\nx"));
    // The row label shows the \r\n line break as \n.
    QCOMPARE(f.editor().layers().textRow(1)->nameLabel()->text(), QStringLiteral("文本文本\nx"));
    // Editing the caption leaves the bag, with its x and y, unchanged.
    QCOMPARE(f.composition().text(1).bag.text(), bagBefore);
    QCOMPARE(f.composition().text(2).caption, QStringLiteral("cd"));
    QCOMPARE(f.log().first(), QStringLiteral("修改文本"));
}

void TextTest::rowPressSelectsTheTextOnly()
{
    CanvasFixture f;
    f.addText(QStringLiteral("ab"));
    f.addText(QStringLiteral("cd"));
    LayersPanel &layers = f.editor().layers();
    // Pressing a component row first brings up the image tab, which the later text press leaves in
    // place.
    QTest::mousePress(layers.componentRow(1)->eventLabel(), Qt::LeftButton); // the image tab shows
    QTest::mouseClick(layers.textRow(1)->nameLabel(), Qt::LeftButton);

    const Selection &selection = f.editor().selection();
    QCOMPARE(selection.kind, SelectionKind::Text);
    QCOMPARE(selection.text, 1);
    QVERIFY(selection.element == ElementRef::component(1)); // kept, but its keys rest
    // Keys now go to the text focus holder, where other tests use Left and Delete to move and
    // remove the text.
    QVERIFY(f.widgets().textFocusHolder->hasFocus());
    QCOMPARE(f.widgets().layerTabs->currentIndex(), int(ImageTab));
    QCOMPARE(layers.highlightedRow(), layers.textRow(1));
    // The component's row loses its highlight picture even though the component stays the selected
    // element.
    QCOMPARE(layers.componentRow(1)->picture(), normalRowPicture());
    QVERIFY(!f.widgets().handles[0]->isVisible());
    // The x box shows the text's x from its bag, and the path box is emptied.
    QCOMPARE(f.widgets().component.x->text(), f.textBag(u"x", 1));
    QVERIFY(f.widgets().component.path->text().isEmpty());

    // A right press selects as well and offers the text menu.
    QTest::mousePress(layers.textRow(2)->nameLabel(), Qt::RightButton);
    QCOMPARE(selection.text, 2);
    QMenu *menu = f.window().contextMenus().text;
    QVERIFY(menu->isVisible());
    menu->close();
}

void TextTest::labelAnswersTheMouse()
{
    CanvasFixture f;
    f.addText(QStringLiteral("abcd")); // 32 × 16 at (326, 348): x 17, y 21
    f.addText(QStringLiteral("ef"));
    QTest::mousePress(f.editor().layers().componentRow(1)->eventLabel(), Qt::LeftButton);
    // The component press hides the text list; pressing the text on the canvas below switches back
    // to the text tab.
    QVERIFY(f.widgets().layerLists[TextTab]->isHidden());

    // A drag moves the text in even steps and stores its place at the release.
    f.pressElements({330, 352});
    QCOMPARE(f.editor().selection().text, 1);
    QCOMPARE(f.widgets().layerTabs->currentIndex(), int(TextTab));
    f.moveTo({337, 342}); // odd pointer positions are skipped
    f.moveTo({336, 342});
    f.release({336, 342});
    // Worked drag: from (330, 352) to (336, 342) is (+6, −10), which moves (326, 348) to (332,
    // 338); the bag then gets x (332 − 292) / 2 = 20 and y (338 − 306) / 2 = 16.
    QCOMPARE(f.textRect(1).topLeft(), QPoint(332, 338));
    QCOMPARE(f.shownRect(ElementRef::text(1)).topLeft(), QPoint(332, 338));
    QCOMPARE(f.textBag(u"x", 1), QStringLiteral("20"));
    QCOMPARE(f.textBag(u"y", 1), QStringLiteral("16"));
    // The drag state is cleared by the release.
    QVERIFY(!f.editor().drag().moving);
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350)); // the component stays

    // A right press selects the text and opens the text menu.
    f.pressElements(f.textRect(2).center(), Qt::RightButton);
    f.release(f.textRect(2).center());
    QCOMPARE(f.editor().selection().text, 2);
    QMenu *menu = f.window().contextMenus().text;
    QVERIFY(menu->isVisible());
    menu->close();
}
