/*
 * Tests the lock and hide flags of components, texts and the background. It checks that each
 * toggle from the layers panel, or the background lock menu action, is one labelled, undoable
 * history edit that leaves no unsaved work. Flagged builds one document with a known mix of flags
 * by clicking. checkFlagged asserts that mix in the composition, the row toggles, the menu check
 * and the canvas, so the same checks serve a clicked document and one restored from a recovery
 * snapshot. asPreviousFormat strips the trailing flag bytes from a snapshot and re-checksums it,
 * so the reader can be tested on version-1 bytes.
 */
#include "ElementFlagsTest.h"

#include "document/EditHistory.h"
#include "io/CrashRecovery.h"
#include "io/RecoverySnapshot.h"
#include "canvas/CanvasView.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextRow.h"
#include "app/MainMenus.h"
#include "app/UnsavedWorkGuard.h"
#include "support/CanvasFixture.h"

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

/// The Canvas fixture with a text, a second component locked and hidden, the text hidden
/// and the background locked.
struct Flagged : CanvasFixture
{
    explicit Flagged(const std::function<void(EditorOptions &)> &adjust = {}) : CanvasFixture(adjust)
    {
        drop({texture(QStringLiteral("parts/second.png"), {16, 8}, Qt::red)});
        addText(QStringLiteral("标题"));
        // The fixture already holds component 1 (a restore counts 2 components), so row 2 is the
        // texture dropped just above; lock is clicked before the eye.
        const RowFlagToggles &second = editor().layers().componentRow(2)->flagToggles();
        QTest::mouseClick(second.lock, Qt::LeftButton);
        QTest::mouseClick(second.eye, Qt::LeftButton);
        QTest::mouseClick(editor().layers().textRow(1)->flagToggles().eye, Qt::LeftButton);
        window().mainMenus().lockBackground->trigger();
    }
};

// ElementFlags lists locked first, then hidden, so text 1's {false, true} means hidden only, and
// component 1 stays fully unflagged.
void checkFlagged(EditorFixture &f)
{
    const Composition &c = f.composition();
    QCOMPARE(c.elementFlags(ElementRef::component(1)), (ElementFlags{false, false}));
    QCOMPARE(c.elementFlags(ElementRef::component(2)), (ElementFlags{true, true}));
    QCOMPARE(c.elementFlags(ElementRef::text(1)), (ElementFlags{false, true}));
    QVERIFY(c.background().locked);
    QVERIFY(f.window().mainMenus().lockBackground->isChecked());
    QVERIFY(f.editor().layers().componentRow(2)->flagToggles().lock->isOn());
    QVERIFY(f.editor().layers().textRow(1)->flagToggles().eye->isOn());
    QVERIFY(!f.editor().canvasView().isShown(ElementRef::component(2)));
    QVERIFY(!f.editor().canvasView().isShown(ElementRef::text(1)));
}

/// The snapshot bytes as the previous format wrote them: the same document without the
/// flags that close the payload.
QByteArray asPreviousFormat(const QByteArray &bytes, int flagBytes)
{
    QDataStream in(bytes);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    // The header is read before the version is set; only the payload and its checksum use the
    // Qt_6_0 layout, and the rewrite keeps that same split.
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray payload;
    quint16 checksum = 0;
    in >> payload >> checksum;
    // The flags close the payload, so chopping from the end removes them; the caller passes 4 + 2
    // + 1 + 1 = 8 bytes.
    payload.chop(flagBytes);
    QByteArray previous;
    QDataStream out(&previous, QIODevice::WriteOnly);
    // The magic is kept as read, and the version is replaced by 1.
    out << magic << quint16(1);
    out.setVersion(QDataStream::Qt_6_0);
    // The checksum covers the payload, so it is recomputed over the shortened bytes instead of
    // reusing the one read.
    out << payload << qChecksum(payload);
    return previous;
}

} // namespace

void ElementFlagsTest::togglesAreUndoableAndNoUnsavedWork_data()
{
    QTest::addColumn<int>("element"); // ElementRef::Kind
    QTest::addColumn<bool>("lock");
    QTest::addColumn<QString>("label");

    QTest::newRow("lock a component") << int(ElementRef::Kind::Component) << true << "锁定";
    QTest::newRow("hide a component") << int(ElementRef::Kind::Component) << false << "隐藏";
    QTest::newRow("lock a text") << int(ElementRef::Kind::Text) << true << "锁定";
    QTest::newRow("hide a text") << int(ElementRef::Kind::Text) << false << "隐藏";
    // The background has no hide row: it is reached only through the lockBackground menu action.
    QTest::newRow("lock the background") << int(ElementRef::Kind::Background) << true << "锁定";
}

void ElementFlagsTest::togglesAreUndoableAndNoUnsavedWork()
{
    QFETCH(int, element);
    QFETCH(bool, lock);
    QFETCH(QString, label);

    CanvasFixture f;
    f.addText(QStringLiteral("标题"));
    const auto kind = ElementRef::Kind(element);
    // The background takes index 0; components and texts use index 1, the first of each.
    const ElementRef ref{kind, kind == ElementRef::Kind::Background ? 0 : 1};
    FlagToggle *toggle = nullptr;
    // toggle stays null for the background, and the clicks and shownOn both branch on that null to
    // use the menu action instead.
    if (kind != ElementRef::Kind::Background) {
        LayersPanel &layers = f.editor().layers();
        const RowFlagToggles &toggles = kind == ElementRef::Kind::Text ? layers.textRow(1)->flagToggles()
                                                                       : layers.componentRow(1)->flagToggles();
        toggle = lock ? toggles.lock : toggles.eye;
    }
    const auto flagOn = [&] {
        const ElementFlags flags = f.composition().elementFlags(ref);
        return lock ? flags.locked : flags.hidden;
    };
    const auto shownOn = [&] {
        return toggle ? toggle->isOn() : f.window().mainMenus().lockBackground->isChecked();
    };
    // Marking saved first means the check after the click sees only what the toggle changed.
    f.editor().unsavedWorkGuard().markSaved();
    QUndoStack &history = f.editor().history().stack();
    // The baseline is taken after addText, so only the toggle's own edits are counted.
    const int edits = history.count();

    toggle ? QTest::mouseClick(toggle, Qt::LeftButton) : f.window().mainMenus().lockBackground->trigger();
    QVERIFY(flagOn());
    QVERIFY(shownOn());
    QCOMPARE(history.count(), edits + 1);
    QCOMPARE(history.undoText(), label);
    // A flag toggle is recorded in the history yet does not count as unsaved work.
    QVERIFY(!f.editor().unsavedWorkGuard().hasUnsavedWork());

    history.undo();
    QVERIFY(!flagOn());
    QVERIFY(!shownOn());
    history.redo();
    QVERIFY(flagOn());
    QVERIFY(shownOn());
    // A second click takes it back, as its own edit.
    toggle ? QTest::mouseClick(toggle, Qt::LeftButton) : f.window().mainMenus().lockBackground->trigger();
    QVERIFY(!flagOn());
    // Two clicks give two edits: the second is not merged into the first.
    QCOMPARE(history.count(), edits + 2);
}

void ElementFlagsTest::flagsSurviveARestore()
{
    Flagged original;
    checkFlagged(original);
    // writeNow writes the snapshot file; its bytes are then copied as a leftover snapshot into the
    // new fixture's recovery folder.
    QVERIFY(original.editor().recovery().writeNow());
    QFile written(original.editor().recovery().snapshotPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();

    EditorFixture restored(
        [&](EditorOptions &options) {
            // The options callback runs before the editor is built, so the folder and the leftover
            // file exist when the editor looks for them.
            QDir().mkpath(options.recoveryFolder);
            QFile left(QDir(options.recoveryFolder).filePath(QStringLiteral("run-1-left.snapshot")));
            QVERIFY(left.open(QIODevice::WriteOnly));
            left.write(bytes);
        },
        [](ScriptedPrompts &prompts) { prompts.recoveryAnswers << true; });
    QCOMPARE(restored.composition().componentCount(), 2);
    checkFlagged(restored);
}

void ElementFlagsTest::snapshotOfThePreviousFormatStillReads()
{
    Flagged f;
    QVERIFY(f.editor().recovery().writeNow());
    QFile written(f.editor().recovery().snapshotPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The selection's member count (none), a byte per component and per text, and the
    // background's lock.
    const SnapshotReading previous = readSnapshot(asPreviousFormat(bytes, 4 + 2 + 1 + 1));
    QCOMPARE(previous.outcome, SnapshotReading::Outcome::Read);
    const SnapshotReading current = readSnapshot(bytes);
    QCOMPARE(previous.snapshot.state.components.size(), current.snapshot.state.components.size());
    for (std::size_t i = 0; i < current.snapshot.state.components.size(); ++i) {
        // Only the flags differ between the two readings; every component's bag must match.
        QCOMPARE(previous.snapshot.state.components[i].bag, current.snapshot.state.components[i].bag);
        // A snapshot without flag bytes reads every element as unflagged.
        QCOMPARE(previous.snapshot.state.components[i].flags, ElementFlags{});
    }
    QCOMPARE(previous.snapshot.state.texts.at(0).flags, ElementFlags{});
    QVERIFY(!previous.snapshot.state.background.locked);
    // The background lock read as false from the old bytes but true from the current ones.
    QVERIFY(current.snapshot.state.background.locked);
}

void ElementFlagsTest::newDocumentUnlocksTheBackground()
{
    Flagged f;
    // Resetting clears the background lock in both the composition and the menu check.
    f.editor().resetDocument();
    QVERIFY(!f.composition().background().locked);
    QVERIFY(!f.window().mainMenus().lockBackground->isChecked());
}
