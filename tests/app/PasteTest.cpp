/*
 * Checks copy, cut and paste of canvas elements through the main menu actions and the application
 * clipboard. Each test fills a fixture's menu, selects, copies or cuts, and then pastes into the
 * same window or into a second one. It then compares the composition, the layer rows, the
 * selection and the undo stack. The clipboard is one per process, so a paste in one fixture reads
 * what another fixture copied. Copy takes the current selection, which is why selectAll runs
 * before each copy.
 */
#include "PasteTest.h"

#include "document/EditHistory.h"
#include "io/CopiedElements.h"
#include "canvas/FocusHolder.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "support/CanvasFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

namespace {

/// The menu of a CanvasFixture with its component made a named button with a hover
/// text, and a text added; everything selected.
void fillMenu(CanvasFixture &f)
{
    // The hover text goes straight into the bag. The name goes through the component's name box,
    // the way an edit from the panel does.
    f.setBag(u"hovertext", QStringLiteral("&6金色"));
    f.makeButton();
    f.enter(f.widgets().component.name, QStringLiteral("开始"));
    f.addText(QStringLiteral("在线\r\n12"));
    // Selecting everything puts both the button and the text into what copy takes.
    f.window().mainMenus().selectAll->trigger();
}

// Lists the selection as c<index> for components and t<index> for texts, in the order
// selectedElements yields them, so a list comparison also checks that order.
QStringList selectedNames(EditorFixture &f)
{
    QStringList names;
    for (ElementRef member : selectedElements(f.editor().selection()))
        names << (member.isComponent() ? QStringLiteral("c%1").arg(member.index) : QStringLiteral("t%1").arg(member.index));
    return names;
}

// Drops the x and y lines and sorts the rest, so two bags compare equal when they differ only in
// place or in line order. For example, "name:a\r\nx:5\r\ny:6" gives ["name:a"]; SkipEmptyParts
// drops the empty pieces between CRLFs.
QStringList withoutPlace(const AttributeBag &bag)
{
    QStringList lines = bag.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    lines.removeIf([](const QString &line) {
        return line.startsWith(QStringLiteral("x:")) || line.startsWith(QStringLiteral("y:"));
    });
    lines.sort();
    return lines;
}

} // namespace

void PasteTest::pastedIntoAnotherWindow()
{
    CanvasFixture from;
    fillMenu(from);
    from.window().mainMenus().copy->trigger();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // Besides the element format, the clipboard carries an image, checked next.
    QVERIFY(data->hasFormat(copiedElementsMimeType()));
    // Other programs get a picture of the elements, cut to the box around them.
    const QRect around = from.rect(1).united(from.textRect(1));
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), around.size());

    // Another window on the same textures folder, with a larger background elsewhere.
    EditorFixture to([&](EditorOptions &options) { options.texturesRoot = from.texturesRoot(); });
    to.drop({from.texturesRoot() + QStringLiteral("gui/bg.png")});
    to.enter(to.widgets().gui.width, QStringLiteral("80"));
    // Read after the drop and the width edit, so the count below sees only the paste's own steps.
    const int stepsBefore = to.editor().history().stack().count();
    to.window().mainMenus().paste->trigger();

    Composition &pasted = to.composition();
    QCOMPARE(pasted.componentCount(), 1);
    QCOMPARE(pasted.textCount(), 1);
    // Places are left out here, because the loop and the offset check below handle them.
    QCOMPARE(withoutPlace(pasted.component(1).bag), withoutPlace(from.composition().component(1).bag));
    QCOMPARE(pasted.text(1).caption, QStringLiteral("在线\r\n12"));
    // The places were free: the same units from the background's corner.
    for (const char16_t *key : {u"x", u"y"}) {
        QCOMPARE(bagGet(pasted.component(1).bag, key), bagGet(from.composition().component(1).bag, key));
        QCOMPARE(bagGet(pasted.text(1).bag, key), bagGet(from.composition().text(1).bag, key));
    }
    // Canvas positions are compared relative to each window's background corner, because the two
    // backgrounds sit at different canvas points.
    QCOMPARE(pasted.component(1).rect.topLeft() - pasted.backgroundRect().topLeft(),
             from.rect(1).topLeft() - from.composition().backgroundRect().topLeft());
    QCOMPARE(pasted.component(1).picture, from.composition().component(1).picture);
    // The layer row's label comes over with the element.
    QCOMPARE(to.editor().layers().componentRow(1)->nameLabel()->text(),
             from.editor().layers().componentRow(1)->nameLabel()->text());
    // After the paste only the new elements are selected.
    QCOMPARE(selectedNames(to), QStringList({QStringLiteral("c1"), QStringLiteral("t1")}));

    // One step, which takes both back.
    QCOMPARE(to.editor().history().stack().count(), stepsBefore + 1);
    QCOMPARE(to.editor().history().stack().undoText(), QStringLiteral("粘贴"));
    // One undo empties the composition, so the paste pushed a single step for both elements.
    to.editor().history().stack().undo();
    QCOMPARE(pasted.componentCount(), 0);
    QCOMPARE(pasted.textCount(), 0);
}

// Pasting over the occupied originals shifts each paste by 4 bag units, which is 8 Canvas pixels,
// per paste. With x "10", the first paste gets "14" and lies 8,8 off; the second gets "18" and
// lies 16,16 off.
void PasteTest::pastedOntoTheOriginalsMovesOn()
{
    CanvasFixture f;
    fillMenu(f);
    f.window().mainMenus().copy->trigger();
    const QString x = f.bag(u"x");
    for (int paste = 1; paste <= 2; ++paste) {
        f.window().mainMenus().paste->trigger();
        // The original counts as 1, so paste n makes component n + 1.
        QCOMPARE(f.composition().componentCount(), 1 + paste);
        QCOMPARE(f.bag(u"x", 1 + paste), QString::number(x.toInt() + 4 * paste));
        QCOMPARE(f.rect(1 + paste), f.rect(1).translated(8 * paste, 8 * paste));
        QCOMPARE(f.textRect(1 + paste), f.textRect(1).translated(8 * paste, 8 * paste));
    }
    // The selection follows the latest paste, not the originals.
    QCOMPARE(selectedNames(f), QStringList({QStringLiteral("c3"), QStringLiteral("t3")}));
}

void PasteTest::cutIsOneStep()
{
    CanvasFixture f;
    fillMenu(f);
    const QRect place = f.rect(1);
    // Cut removes both elements as one undo step under one name.
    f.window().mainMenus().cut->trigger();
    QCOMPARE(f.composition().componentCount(), 0);
    QCOMPARE(f.composition().textCount(), 0);
    QCOMPARE(f.editor().history().stack().undoText(), QStringLiteral("剪切"));

    // Its place is free again: a paste puts it back where it was.
    f.window().mainMenus().paste->trigger();
    QCOMPARE(f.composition().componentCount(), 1);
    QCOMPARE(f.rect(1), place);
    // The first undo takes back the paste and the second takes back the cut. That brings the
    // button and the text back together, with the name that was typed in.
    f.editor().history().stack().undo();
    f.editor().history().stack().undo();
    QCOMPARE(f.composition().componentCount(), 1);
    QCOMPARE(f.composition().textCount(), 1);
    QCOMPARE(f.bag(u"name"), QStringLiteral("开始"));
}

// One row per answer to the copy-in question: a folder name, or a cancel.
void PasteTest::texturesFromAnotherFolder_data()
{
    QTest::addColumn<bool>("copyIn");
    QTest::newRow("copied in") << true;
    QTest::newRow("declined") << false;
}

void PasteTest::texturesFromAnotherFolder()
{
    QFETCH(bool, copyIn);
    CanvasFixture from;
    // Selecting everything in a fresh fixture copies its one component, whose texture lies in the
    // first fixture's own folder.
    from.window().mainMenus().selectAll->trigger();
    from.window().mainMenus().copy->trigger();

    // A window on a textures folder of its own, which the copied part lies outside of.
    CanvasFixture to;
    // The text answer names a folder under the textures root to copy the part into; nullopt
    // answers as a cancelled prompt.
    if (copyIn)
        to.prompts().textAnswers << QStringLiteral("pasted");
    else
        to.prompts().textAnswers << std::nullopt;
    to.window().mainMenus().paste->trigger();

    // The question comes exactly once in both rows.
    QCOMPARE(to.prompts().askedOf(QStringLiteral("text")).size(), 1);
    if (copyIn) {
        // The fixture already holds its own component, so the pasted one is component 2. Its url
        // points into the chosen folder with the [local] prefix and backslashes, like the stored
        // records.
        QCOMPARE(to.composition().componentCount(), 2);
        QCOMPARE(bagGet(to.composition().component(2).bag, u"url"), QStringLiteral("[local]pasted\\part.png"));
        QVERIFY(QFile::exists(to.texturesRoot() + QStringLiteral("pasted/part.png")));
    } else {
        QCOMPARE(to.composition().componentCount(), 1);
        // When declined, nothing is pasted and the log names the part that could not come over.
        QVERIFY(to.log().join(u'\n').contains(QStringLiteral("part.png")));
        QVERIFY(!QFile::exists(to.texturesRoot() + QStringLiteral("pasted")));
    }
}

// While a line edit has focus, Ctrl+C and Ctrl+V act on its text, not on canvas elements.
void PasteTest::aBoxKeepsItsKeys()
{
    CanvasFixture f;
    f.makeButton();
    QLineEdit *name = f.widgets().component.name;
    name->setFocus();
    name->setText(QStringLiteral("开始"));
    name->selectAll();
    // Clearing first means the text found after the key press was written by this copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("开始"));
    QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(copiedElementsMimeType()));

    // Pasted into the box, the text stays text: no element comes.
    name->clear();
    // The box had been emptied, so getting the name back shows the paste went into it. The
    // unchanged count shows that no element came.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("开始"));
    QCOMPARE(f.composition().componentCount(), 1);
    // Off the box, the same key copies the selection.
    f.widgets().focusHolder->setFocus();
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(copiedElementsMimeType()));
}
