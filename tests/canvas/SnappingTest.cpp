#include "SnappingTest.h"

#include "document/EditHistory.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "canvas/PictureBox.h"
#include "canvas/SnapOverlays.h"
#include "canvas/Snapping.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

const QPoint pressPoint(336, 354); // inside component 1, at (332, 350), 20 × 10

/// The Canvas fixture with its own settings folder, so that switching snapping on here
/// never reaches another test, and a second component whose right edge is at x 466:
/// 16 × 16 at (450, 326), clear of the background's lines.
struct SnapFixture : CanvasFixture
{
    explicit SnapFixture(const QString &settingsFolder)
        : CanvasFixture([settingsFolder](EditorOptions &options) { options.userSettingsFolder = settingsFolder; })
    {
        drop({texture(QStringLiteral("parts/other.png"), {16, 16}, Qt::red)});
        setBag(u"x", QStringLiteral("79"), 2);
        setBag(u"y", QStringLiteral("10"), 2);
        editor().layoutCanvas(true);
        // A drag moves the selection.
        pressElements(pressPoint);
        release(pressPoint);
    }

    const GuideOverlay &guides() { return editor().snapping().guideOverlay(); }
    /// The guides lie over both components' pictures (the handles may lie over them).
    bool guidesOverElements()
    {
        const QObjectList stacking = widgets().canvas->children();
        const int guidePlace = stacking.indexOf(&guides());
        return guidePlace > stacking.indexOf(elementLayer());
    }
    QString guideText()
    {
        QStringList lines;
        for (const SnapGuide &guide : guides().guides().vertical)
            lines << QStringLiteral("x %1").arg(guide.at);
        for (const SnapGuide &guide : guides().guides().horizontal)
            lines << QStringLiteral("y %1").arg(guide.at);
        return lines.join(QStringLiteral(", "));
    }
};

} // namespace

void SnappingTest::dragOntoANeighbour_data()
{
    QTest::addColumn<bool>("snapping");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("guides");

    // The pointer goes 133 right and 20 down: the even step leaves the left edge at 464,
    // two pixels short of the other component's right edge (and six past its centre).
    QTest::newRow("snapping on") << true << Qt::KeyboardModifiers() << 466 << "87" << "x 466";
    QTest::newRow("Alt held") << true << Qt::KeyboardModifiers(Qt::AltModifier) << 464 << "86" << "";
    QTest::newRow("snapping off") << false << Qt::KeyboardModifiers() << 464 << "86" << "";
}

void SnappingTest::dragOntoANeighbour()
{
    QFETCH(bool, snapping);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(int, left);
    QFETCH(QString, x);
    QFETCH(QString, guides);

    QTemporaryDir settings;
    SnapFixture f(settings.path());
    QCOMPARE(f.rect(2), QRect(450, 326, 16, 16));
    if (snapping)
        f.window().mainMenus().snap->trigger();
    QCOMPARE(f.editor().snapping().enabled(), snapping);

    f.pressElements(pressPoint);
    f.moveTo(pressPoint + QPoint(60, 10), keys);
    f.moveTo(pressPoint + QPoint(133, 20), keys);
    QCOMPARE(f.rect().topLeft(), QPoint(left, 370));
    QCOMPARE(f.widgets().component.x->text(), x);
    QCOMPARE(f.guideText(), guides);
    QCOMPARE(f.guides().isVisible(), !guides.isEmpty());
    if (!guides.isEmpty()) {
        QVERIFY(f.guidesOverElements());
        QCOMPARE(f.guides().geometry(), f.widgets().canvas->rect());
    }

    f.release(pressPoint + QPoint(133, 20));
    QCOMPARE(f.bag(u"x"), x);
    QCOMPARE(f.bag(u"y"), QStringLiteral("32"));
    QCOMPARE(f.rect().topLeft(), QPoint(left, 370));
    QVERIFY(!f.guides().isVisible());
    QCOMPARE(f.guideText(), QString());
}

void SnappingTest::snappedDragIsOneUndoStep()
{
    QTemporaryDir settings;
    SnapFixture f(settings.path());
    f.window().mainMenus().snap->trigger();
    QUndoStack &stack = f.editor().history().stack();
    const int before = stack.index();

    f.pressElements(pressPoint);
    for (int step = 1; step <= 4; ++step)
        f.moveTo(pressPoint + QPoint(133 * step / 4, 20 * step / 4));
    f.release(pressPoint + QPoint(133, 20));
    QCOMPARE(f.rect().topLeft(), QPoint(466, 370));
    QCOMPARE(stack.index(), before + 1);
    QCOMPARE(stack.undoText(), QStringLiteral("移动组件"));

    stack.undo();
    QCOMPARE(f.rect().topLeft(), QPoint(332, 350));
    QCOMPARE(f.bag(u"x"), QStringLiteral("20"));
    QCOMPARE(f.bag(u"y"), QStringLiteral("22"));
    stack.redo();
    QCOMPARE(f.rect().topLeft(), QPoint(466, 370));
    QCOMPARE(f.bag(u"x"), QStringLiteral("87"));
}

void SnappingTest::resizeSnapsTheMovingEdge()
{
    QTemporaryDir settings;
    SnapFixture f(settings.path());
    f.window().mainMenus().snap->trigger();

    // The right edge, at 352, goes 94 right to 446: four short of the other's left edge.
    PictureBox *handle = f.widgets().handles[int(HandleKind::Right)];
    const QPoint grab = handle->geometry().center();
    f.press(handle, grab);
    f.moveTo(grab + QPoint(95, 0));
    QCOMPARE(f.rect(), QRect(332, 350, 118, 10));
    QCOMPARE(f.widgets().component.width->text(), QStringLiteral("59"));
    QCOMPARE(f.guideText(), QStringLiteral("x 450"));
    QVERIFY(f.guides().isVisible());
    QVERIFY(f.guidesOverElements());

    // With Alt the edge follows the pointer again, in even steps from the snapped handle.
    f.moveTo(grab + QPoint(95, 0), Qt::AltModifier);
    QCOMPARE(f.rect(), QRect(332, 350, 116, 10));
    QVERIFY(!f.guides().isVisible());

    f.moveTo(grab + QPoint(95, 0));
    f.release(grab + QPoint(95, 0));
    QCOMPARE(f.rect(), QRect(332, 350, 118, 10));
    QVERIFY(!f.guides().isVisible());
}

void SnappingTest::gridLiesOverTheBackgroundAndCatchesADrag()
{
    QTemporaryDir settings;
    SnapFixture f(settings.path());
    auto *grid = f.widgets().canvas->findChild<GridOverlay *>();
    QVERIFY(grid);
    QVERIFY(!grid->isVisible());

    f.prompts().gridAnswers << 5;
    f.window().mainMenus().grid->trigger();
    QCOMPARE(f.prompts().askedOf(QStringLiteral("grid")).size(), 1);
    QCOMPARE(f.prompts().askedOf(QStringLiteral("grid")).first().text, QStringLiteral("0"));
    QCOMPARE(f.editor().snapping().gridUnits(), 5);
    QVERIFY(grid->isVisible());
    QVERIFY(grid->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Over the background, under every element.
    const QObjectList stacking = f.widgets().canvas->children();
    QCOMPARE(stacking.indexOf(grid), stacking.indexOf(f.widgets().guiBackground) + 1);
    QVERIFY(stacking.indexOf(grid) < stacking.indexOf(f.elementLayer()));

    // The grid does not snap while snapping is off.
    f.pressElements(pressPoint);
    f.moveTo(pressPoint + QPoint(66, 40));
    QCOMPARE(f.rect().topLeft(), QPoint(398, 390));
    f.release(pressPoint + QPoint(66, 40));

    // Ten-pixel grid from the background's corner (292, 306). The step leaves the box at
    // (398, 390); 402 and 386 are grid lines four pixels off, and no element line is near.
    f.window().mainMenus().snap->trigger();
    f.pressElements(pressPoint + QPoint(66, 40));
    f.moveTo(pressPoint + QPoint(66, 40));
    QCOMPARE(f.rect().topLeft(), QPoint(402, 386));
    QCOMPARE(f.guideText(), QStringLiteral("x 402, y 386"));
    f.release(pressPoint + QPoint(66, 40));
    QCOMPARE(f.bag(u"x"), QStringLiteral("55"));
    QCOMPARE(f.bag(u"y"), QStringLiteral("40"));

    f.prompts().gridAnswers << 0;
    f.window().mainMenus().grid->trigger();
    QVERIFY(!grid->isVisible());
}

void SnappingTest::settingsLastBetweenRuns()
{
    QTemporaryDir settings;
    {
        SnapFixture f(settings.path());
        QAction *snap = f.window().mainMenus().snap;
        QVERIFY(!snap->isChecked());
        QVERIFY(!f.editor().snapping().enabled());
        QCOMPARE(f.editor().snapping().gridUnits(), 0);
        // The menu's key, from the Canvas.
        QTest::keyClick(f.widgets().focusHolder, Qt::Key_Semicolon, Qt::ControlModifier);
        QVERIFY(snap->isChecked());
        QVERIFY(f.editor().snapping().enabled());
        f.prompts().gridAnswers << 8;
        f.window().mainMenus().grid->trigger();
        // A cancelled question changes nothing.
        f.window().mainMenus().grid->trigger();
        QCOMPARE(f.editor().snapping().gridUnits(), 8);
    }
    {
        SnapFixture f(settings.path());
        QVERIFY(f.window().mainMenus().snap->isChecked());
        QVERIFY(f.editor().snapping().enabled());
        QCOMPARE(f.editor().snapping().gridUnits(), 8);
        QVERIFY(f.widgets().canvas->findChild<GridOverlay *>()->isVisible());
        f.window().mainMenus().snap->trigger();
    }
    SnapFixture f(settings.path());
    QVERIFY(!f.window().mainMenus().snap->isChecked());
    QVERIFY(!f.editor().snapping().enabled());
    QCOMPARE(f.editor().snapping().gridUnits(), 8);
}
