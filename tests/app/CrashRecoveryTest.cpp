/*
 * Tests the editor's crash recovery: unsaved work is written to snapshots in the background, a
 * later start finds them, offers one, and then restores or discards it, and a normal end of a run
 * removes them. Most tests build an EditorFixture, edit it through its widgets and scripted
 * prompts, and force a snapshot with writeNow. They then start a second fixture whose option
 * callback plants that snapshot under leftName in the new run's recovery folder. The restored run
 * is compared with the original by composition, on-screen geometry and saved files. The snapshot
 * format is also exercised directly through SnapshotEncoder and readSnapshot, including hand-built
 * older versions and damaged bytes, while lock files, permissions and unreadable files check what
 * a start may touch.
 */
#include "CrashRecoveryTest.h"

#include "document/EditHistory.h"
#include "io/CrashRecovery.h"
#include "io/RecoverySnapshot.h"
#include "canvas/CanvasLayout.h"
#include "canvas/CanvasView.h"
#include "canvas/FocusHolder.h"
#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"
#include "panels/TextRow.h"
#include "app/OpenFlow.h"
#include "app/SaveFlow.h"
#include "app/UnsavedWorkGuard.h"
#include "support/EditorFixture.h"
#include "support/FifoWatchdog.h"
#include "support/WindowFrame.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Every group and other permission bit; tests mask with it to require that no one but the owner
// can reach the recovery folder or a snapshot.
const QFile::Permissions openToOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::WriteOther | QFile::ExeOther;

/// Gives the file to another user of the machine, which only the superuser may do; false
/// where that cannot be done.
bool giveToAnotherUser(const QString &path)
{
#ifdef Q_OS_UNIX
    constexpr uid_t nobody = 65534;
    // The effective user is checked first, so an ordinary run returns false without trying chown;
    // both the owner and the group become the id the code names nobody.
    return ::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), nobody, nobody) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

/// Whether the test runs with the superuser's rights, which no folder's permissions stop.
bool runsAsSuperuser()
{
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// The log lines the editor writes when it restores a left snapshot and when the user declines one;
// tests compare them with the log's first line.
const QString restoredLine = QStringLiteral("已恢复上次未保存的工作");
const QString discardedLine = QStringLiteral("未恢复上次的工作，记录已删除");
// The name under which tests plant a killed run's snapshot in the new run's recovery folder.
const QString leftName = QStringLiteral("run-1-left.snapshot");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unopenable file reads as an empty array, so a comparison with expected bytes
    // fails instead of the helper stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first so a test can write straight into a recovery folder the editor
    // has not made yet; mkpath's result is not checked, and a failure shows up as open failing.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // True only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

SnapshotReading readSnapshotFile(const QString &path)
{
    return readSnapshot(readFile(path));
}

/// Every file below `folder` by its relative path, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    // A QMap keeps the paths sorted, so two folders holding the same files compare equal whatever
    // order the iterator walks them in.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to the folder, so sets saved in different folders can be compared
        // directly.
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

/// Saves the editor's menu as "menu" into a folder of its own; returns the files written.
QMap<QString, QByteArray> saveMenu(EditorFixture &f)
{
    // Each run saves into its own out folder, so filesBelow sees only the files of this save.
    const QString out = f.folder() + QStringLiteral("/out");
    QDir().mkpath(out);
    // One scripted answer for each kind of prompt the save asks: the target folder, the encoding
    // choice and the menu's name.
    f.prompts().saveFolderAnswers << out;
    f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
    f.prompts().textAnswers << QStringLiteral("menu");
    f.editor().saveFlow().saveComposition();
    return filesBelow(out);
}

void selectRow(EditorFixture &f, int index)
{
    // Pressing the row's event label selects that component as a user's click would; the index
    // counts from 1, as in Composition.
    QTest::mousePress(f.editor().layers().componentRow(index)->eventLabel(), Qt::LeftButton);
}

/// Lets a lock go as a killed run does: its file stays, naming a process that is gone.
bool leaveLockOfDeadRun(std::unique_ptr<QLockFile> lock)
{
    const QString path = lock->fileName();
    // The bytes are read before unlock, because unlocking removes the lock file; they are written
    // back below so the file stays.
    const QByteArray held = readFile(path);
    lock->unlock();
    // The first line names the owner's process; no process has a number this high.
    const qsizetype firstLineEnd = held.indexOf('\n');
    // Only the first line changes and everything after it is kept, so "1234\nrest" becomes
    // "2147483646\nrest"; false if the file had no line ending after a first character, or if the
    // write failed.
    return firstLineEnd > 0 && writeFile(path, QByteArray("2147483646") + held.mid(firstLineEnd));
}

/// A menu a killed run might have left: a background and one component, a texture each.
QByteArray leftWork(QDateTime written = QDateTime::currentDateTimeUtc())
{
    Composition composition;
    QImage background(40, 30, QImage::Format_ARGB32);
    background.fill(Qt::darkBlue);
    // The background sits at (100,100) and the component below at (110,112), so a restore must
    // keep the component (10,12) from the background, as leftSnapshotAtStart checks.
    composition.setBackgroundRect({100, 100, 40, 30});
    composition.setBackgroundPicture(background);
    composition.markBackgroundSet();
    composition.setGuiValues({QStringLiteral("[local]gui/left.png"), QStringLiteral("-1"), QStringLiteral("-1"),
                              QStringLiteral("20"), QStringLiteral("15")});
    QImage part(8, 6, QImage::Format_ARGB32);
    part.fill(Qt::red);
    const AttributeBag bag = bagSet(bagSet({}, u"url", u"[local]parts\\left.png"), u"type", u"img");
    composition.addComponent({bag, QRect(110, 112, 8, 6), part, 0, QStringLiteral("left.png")});
    SnapshotEncoder encoder;
    // The textures root lies outside any fixture's folder, so the recovery question can be checked
    // to name the left work's folder and not this run's; the selection state is left empty.
    return encoder.encode({captureState(composition, {}), QStringLiteral("/elsewhere/textures/"), written});
}

/// What the user sees: each element's place on the Canvas, and the Canvas's in the window.
QList<QRect> drawing(EditorFixture &f)
{
    // The canvas and the GUI background come first, then components and texts, each counted from
    // 1, so the list holds 2 + components + texts entries.
    QList<QRect> places{f.widgets().canvas->geometry(), f.widgets().guiBackground->geometry()};
    for (int index = 1; index <= f.composition().componentCount(); ++index)
        places << f.editor().canvasView().shownRect(ElementRef::component(index));
    for (int id = 1; id <= f.composition().textCount(); ++id)
        places << f.editor().canvasView().shownRect(ElementRef::text(id));
    return places;
}

/// Starts an editor that finds the snapshot `snapshotPath` left by a killed run and
/// restores it.
std::unique_ptr<EditorFixture> restoring(const QString &snapshotPath,
                                         const std::function<void(MainWindow &)> &beforeShow = {})
{
    // Read now, because the callback below writes these bytes into the new run's recovery folder,
    // which is not the one the snapshot came from.
    const QByteArray left = readFile(snapshotPath);
    // The second callback scripts a yes to the recovery question; beforeShow lets a test change
    // the window before it is shown.
    return std::make_unique<EditorFixture>(
        [&](EditorOptions &options) { QVERIFY(writeFile(QDir(options.recoveryFolder).filePath(leftName), left)); },
        [](ScriptedPrompts &prompts) { prompts.recoveryAnswers << true; }, beforeShow);
}


/// The file as the version before the save bookkeeping wrote it: its document block alone.
QByteArray withoutSaveBookkeeping(const QByteArray &bytes)
{
    QDataStream in(bytes);
    quint32 magic = 0;
    quint16 version = 0;
    QByteArray payload;
    quint16 checksum = 0;
    in >> magic >> version;
    // The magic and the version are fixed-width integers read before the stream version is set;
    // the payload and the checksum are then read in the Qt 6.0 stream format.
    in.setVersion(QDataStream::Qt_6_0);
    in >> payload >> checksum;
    // Any bytes after the checksum are never read, so the save bookkeeping is dropped here.
    QByteArray previous;
    QDataStream out(&previous, QIODevice::WriteOnly);
    // Written back as format version 2 with the same payload and checksum; since the payload is
    // unchanged, the old checksum still matches it.
    out << magic << quint16(2);
    out.setVersion(QDataStream::Qt_6_0);
    out << payload << checksum;
    return previous;
}

bool sameUnread(const UnreadReferences &a, const UnreadReferences &b)
{
    // Two entry lists match only in count, in order, and in each entry's identity and reference.
    const auto sameEntries = [](const QList<UnreadReferences::Entry> &x, const QList<UnreadReferences::Entry> &y) {
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (x.at(i).identity != y.at(i).identity || x.at(i).reference != y.at(i).reference)
                return false;
        }
        return true;
    };
    // All three set lists must agree, then the GUI file, then the hover files' keys in the order
    // keys() returns them.
    for (SetList which : {SetList::Buttons, SetList::Images, SetList::Texts}) {
        if (!sameEntries(a.list(which), b.list(which)))
            return false;
    }
    if (a.guiFile != b.guiFile || a.hoverFiles.keys() != b.hoverFiles.keys())
        return false;
    for (auto hover = a.hoverFiles.cbegin(); hover != a.hoverFiles.cend(); ++hover) {
        // The keys already match, so value() finds each entry of a under the same key in b.
        const UnreadReferences::HoverFile other = b.hoverFiles.value(hover.key());
        if (other.holder != hover->holder || other.reference != hover->reference)
            return false;
    }
    return true;
}

bool sameKept(const KeptFiles &a, const KeptFiles &b)
{
    QStringList paths = a.files.keys();
    QStringList otherPaths = b.files.keys();
    // Both key lists are sorted, so the result does not depend on the order in which the
    // containers list their keys.
    paths.sort();
    otherPaths.sort();
    if (paths != otherPaths)
        return false;
    for (const QString &path : paths) {
        const KeptFiles::File x = a.files.value(path);
        const KeptFiles::File y = b.files.value(path);
        // A kept file matches only when its bytes, its gbk flag and its rendered text are all
        // equal.
        if (x.bytes != y.bytes || x.gbk != y.gbk || x.rendered != y.rendered)
            return false;
    }
    return true;
}

} // namespace

void CrashRecoveryTest::restoredWorkSavesOverItsSet()
{
    EditorFixture original;
    original.texture(QStringLiteral("gui/bg.png"), {100, 80});
    original.texture(QStringLiteral("b.png"), {16, 16});
    // The set is written below the fixture's folder in the layout the loader reads: the GUI file
    // under gui and each component's file under image.
    const QString quillon = original.folder() + QStringLiteral("/srv/Quillon");
    // Written by hand: comments, LF line ends, and a listed file that is not there.
    const QByteArray guiFile = "# 主菜单\ngui: '[local]gui\\bg.png'\nx: -1\ny: -1\nwidth: 50\nhigh: 40\n"
                               "image:\n- m/i1\n- m/gone   # 服务器上另有\n- m/i2\n";
    const QByteArray moved = "# 图标，手工调过\nimage: '[local]b.png'\nx: 1   # 左边\ny: 2\nwidth: 8\nhigh: 8\n";
    const QByteArray still = "image: \"[local]b.png\"\nx: 5\ny: 6\nwidth: 8\nhigh: 8\nextra: keep\n";
    const QMap<QString, QByteArray> set{{QStringLiteral("gui/m.yml"), guiFile},
                                        {QStringLiteral("image/m/i1.yml"), moved},
                                        {QStringLiteral("image/m/i2.yml"), still}};
    // A lambda because the set is written twice: once before loading it, and again before the
    // original run saves over it.
    const auto writeSet = [&] {
        for (auto file = set.cbegin(); file != set.cend(); ++file)
            QVERIFY(writeFile(quillon + u'/' + file.key(), file.value()));
    };
    writeSet();
    QVERIFY(original.editor().openFlow().load(quillon + QStringLiteral("/gui/m.yml")));
    QCOMPARE(original.composition().componentCount(), 2);
    // A listed name with no file on disk is held as an unread reference, so a save can still list
    // it.
    QCOMPARE(original.composition().unreadReferences().unreadIn(SetList::Images), QStringList{"m/gone"});
    selectRow(original, 1);
    // Moves the first component from x 1 to x 4; this is the only change any save may write.
    original.enter(original.widgets().component.x, QStringLiteral("4"));
    // Forces a snapshot now instead of waiting for the write interval.
    QVERIFY(original.editor().recovery().writeNow());
    // Kept until the end, where its bookkeeping is stripped to build a snapshot in the older
    // format.
    const QByteArray snapshot = readFile(original.editor().recovery().snapshotPath());

    // A second editor, as a new run would, restores the snapshot; it never opened the set itself.
    const std::unique_ptr<EditorFixture> restored = restoring(original.editor().recovery().snapshotPath());
    QCOMPARE(restored->log().first(), restoredLine);
    const auto saveOverSet = [&](EditorFixture &f) {
        // The same folder and name as the opened set, so the save writes over its files.
        f.prompts().saveFolderAnswers << quillon;
        f.prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
        f.prompts().textAnswers << QStringLiteral("m");
        // Over the existing GUI file, then over the opened files.
        f.prompts().messageAnswers << Prompts::Answer::Ok << Prompts::Answer::Ok;
        f.editor().saveFlow().saveComposition();
        QCOMPARE(f.log().first(), QStringLiteral("已全部保存完毕"));
    };
    saveOverSet(*restored);

    // The unread file is still listed, every comment is where it was, and only the moved
    // value changed.
    QMap<QString, QByteArray> expected = set;
    // Only the value changes: "x: 1   " followed by its comment becomes "x: 4   " with the spaces
    // and the comment untouched.
    expected[QStringLiteral("image/m/i1.yml")].replace("x: 1   ", "x: 4   ");
    const QMap<QString, QByteArray> saved = filesBelow(quillon);
    QCOMPARE(saved, expected);

    // As the run before the crash would have saved it.
    writeSet();
    // The original run saves over a fresh copy of the set, and the restored run's result must be
    // byte for byte the same.
    saveOverSet(original);
    QCOMPARE(filesBelow(quillon), saved);

    // A snapshot of the version before restores the document as it did, without them.
    const QString previous = original.folder() + QStringLiteral("/previous.snapshot");
    QVERIFY(writeFile(previous, withoutSaveBookkeeping(snapshot)));
    // Without the bookkeeping the document still restores with the same component bag, but it
    // comes back with no unread references and no kept files.
    const std::unique_ptr<EditorFixture> fromPrevious = restoring(previous);
    QCOMPARE(fromPrevious->log().first(), restoredLine);
    QCOMPARE(fromPrevious->composition().componentCount(), 2);
    QCOMPARE(fromPrevious->composition().component(1).bag, restored->composition().component(1).bag);
    QVERIFY(fromPrevious->composition().unreadReferences().isEmpty());
    QVERIFY(fromPrevious->composition().keptFiles().files.isEmpty());
}

void CrashRecoveryTest::saveBookkeepingIsKept_data()
{
    QTest::addColumn<QString>("form"); // how the written file is changed before it is read
    QTest::addColumn<int>("outcome");  // SnapshotReading::Outcome
    QTest::addColumn<bool>("kept");    // the save bookkeeping came back

    const int read = int(SnapshotReading::Outcome::Read);
    const int damaged = int(SnapshotReading::Outcome::Damaged);
    QTest::newRow("as written") << QString() << read << true;
    // Restores as that version restored it: the document without the bookkeeping.
    QTest::newRow("the version before") << QStringLiteral("previous") << read << false;
    QTest::newRow("a kept byte changed") << QStringLiteral("changed") << damaged << false;
    QTest::newRow("cut short") << QStringLiteral("cut") << damaged << false;
    QTest::newRow("a byte after the end") << QStringLiteral("longer") << damaged << false;
}

void CrashRecoveryTest::saveBookkeepingIsKept()
{
    QFETCH(QString, form);
    QFETCH(int, outcome);
    QFETCH(bool, kept);

    Composition composition;
    // One component, whose identity links it to the unread image entry and the hover file below.
    composition.addComponent({bagSet({}, u"src", u"m/i1"), QRect(1, 2, 8, 8), {}, 0, QStringLiteral("i1.png")});
    const quint64 identity = composition.component(1).identity;
    const QString i1 = QStringLiteral("/srv/Quillon/image/m/i1.yml");
    RecoverySnapshot snapshot{captureState(composition, {}), QStringLiteral("/textures/"),
                              QDateTime::currentDateTimeUtc()};
    snapshot.unread.guiFile = QStringLiteral("/srv/Quillon/gui/m.yml");
    // Entries with identity 0 are not tied to this component's identity, such as the unread
    // m/gone.
    snapshot.unread.list(SetList::Images) = {{identity, QStringLiteral("m/i1")}, {0, QStringLiteral("m/gone")}};
    snapshot.unread.list(SetList::Texts) = {{0, QStringLiteral("m/big")}};
    snapshot.unread.hoverFiles.insert(identity, {i1, QStringLiteral("hovertext/m/gone")});
    // Each kept file holds its bytes as read, a gbk flag and its rendered text; the second one is
    // the GUI file, flagged gbk.
    snapshot.kept.files.insert(i1, {"# 手写\nx: 1\n", false, QStringLiteral("x: 1\r\n")});
    snapshot.kept.files.insert(snapshot.unread.guiFile, {"\xD6\xF7: 1\n", true, QStringLiteral("主: 1\r\n")});

    // The same encoder writes twice and only the second result is read, so that result must carry
    // the later kept bytes and not the first ones.
    SnapshotEncoder encoder;
    encoder.encode(snapshot);
    // A save since wrote a file again: the next snapshot holds it as written then.
    snapshot.kept.files[i1].bytes = "# 手写\nx: 4\n";
    snapshot.kept.files[i1].rendered = QStringLiteral("x: 4\r\n");
    QByteArray bytes = encoder.encode(snapshot);
    // The changed row turns the first "x: 4" into "y: 4"; the cut and longer rows drop the last
    // byte or add one, and all three must make the whole snapshot read as damaged.
    if (form == u"previous")
        bytes = withoutSaveBookkeeping(bytes);
    else if (form == u"changed")
        bytes[bytes.indexOf("x: 4")] = 'y';
    else if (form == u"cut")
        bytes.chop(1);
    else if (form == u"longer")
        bytes.append('\0');

    const SnapshotReading reading = readSnapshot(bytes);
    QCOMPARE(int(reading.outcome), outcome);
    // A damaged snapshot has nothing more to compare.
    if (reading.outcome != SnapshotReading::Outcome::Read)
        return;
    QCOMPARE(reading.snapshot.state.components.size(), std::size_t(1));
    QCOMPARE(reading.snapshot.state.components.front().identity, identity);
    // When the bookkeeping is not kept, both parts must read back wholly empty, not partly filled.
    QVERIFY(sameUnread(reading.snapshot.unread, kept ? snapshot.unread : UnreadReferences()));
    QVERIFY(sameKept(reading.snapshot.kept, kept ? snapshot.kept : KeptFiles()));
}

void CrashRecoveryTest::restoredWorkSavesAsTheOriginal()
{
    EditorFixture original;
    // The first drop sets the background; the drops after it add components.
    original.drop({original.texture(QStringLiteral("gui/bg.png"), {120, 90})});
    original.drop({original.texture(QStringLiteral("parts/shared.png"), {20, 10}, Qt::green)});
    // Moves the shared component so that positions relative to the background are checked after
    // the restore.
    original.enter(original.widgets().component.x, QStringLiteral("7"));
    // A copy shows the very picture of its source.
    QTest::keyClick(original.widgets().focusHolder, Qt::Key_D, Qt::ControlModifier);
    original.drop({original.texture(QStringLiteral("parts/button.png"), {16, 8}, Qt::yellow)});
    // The third component is selected, made a button, named, and given a two-line hover text
    // through the scripted edit prompt.
    selectRow(original, 3);
    QTest::mouseClick(original.widgets().buttonKind, Qt::LeftButton);
    original.enter(original.widgets().component.name, QStringLiteral("开始"));
    original.prompts().editAnswers << QStringLiteral("&a点击\r\n开始");
    QTest::mouseClick(original.widgets().hoverText, Qt::LeftButton);
    // Two texts, one with a CRLF line break, so line ends have to survive the snapshot.
    for (const QString &caption : {QStringLiteral("标题"), QStringLiteral("second\r\nline")}) {
        original.prompts().editAnswers << caption;
        QTest::mouseClick(original.widgets().addText, Qt::LeftButton);
    }
    QCOMPARE(original.composition().componentCount(), 3);
    QCOMPARE(original.composition().textCount(), 2);

    QVERIFY(original.editor().recovery().writeNow());
    const QString written = original.editor().recovery().snapshotPath();
    const SnapshotReading reading = readSnapshotFile(written);
    QCOMPARE(reading.outcome, SnapshotReading::Outcome::Read);
    // The copy shares its source's texture, so four images on the canvas need only three stored
    // pictures.
    QCOMPARE(reading.pictureCount, 3); // the background, the shared texture and the button's
    QCOMPARE(reading.snapshot.texturesRoot, original.texturesRoot());

    EditorFixture restored(
        [&](EditorOptions &options) {
            QVERIFY(writeFile(QDir(options.recoveryFolder).filePath(leftName), readFile(written)));
        },
        [](ScriptedPrompts &prompts) { prompts.recoveryAnswers << true; });
    // The start asks exactly one recovery question, and it names the textures root of the left
    // work.
    const QList<ScriptedPrompts::Question> offers = restored.prompts().askedOf(QStringLiteral("recovery"));
    QCOMPARE(offers.size(), 1);
    QCOMPARE(offers.first().title, QStringLiteral("恢复未保存的工作"));
    QVERIFY(offers.first().text.contains(QDir::toNativeSeparators(original.texturesRoot())));
    QCOMPARE(restored.log().first(), restoredLine);

    const Composition &was = original.composition();
    const Composition &now = restored.composition();
    QCOMPARE(now.componentCount(), 3);
    QCOMPARE(now.textCount(), 2);
    // The row order in each of the two tabs the loop covers is kept.
    for (int tab = 0; tab < 2; ++tab)
        QCOMPARE(now.rowOrder(tab), was.rowOrder(tab));
    for (int index = 1; index <= 3; ++index) {
        QCOMPARE(now.component(index).picture, was.component(index).picture);
        QCOMPARE(now.component(index).rowTitle, was.component(index).rowTitle);
        QCOMPARE(now.component(index).rect.size(), was.component(index).rect.size());
        // Positions are compared relative to the background, so they hold even if the background
        // itself sits elsewhere.
        QCOMPARE(now.component(index).rect.topLeft() - now.backgroundRect().topLeft(),
                 was.component(index).rect.topLeft() - was.backgroundRect().topLeft());
        QVERIFY(restored.editor().layers().componentRow(index));
    }
    // Equal cache keys show the copy and its source share one image after the restore as well.
    QCOMPARE(now.component(2).picture.cacheKey(), now.component(1).picture.cacheKey());
    QCOMPARE(now.background().picture, was.background().picture);
    QCOMPARE(restored.widgets().gui.width->text(), original.widgets().gui.width->text());
    // The drop hint stays hidden once work has been restored, as it does in the original run.
    QVERIFY(!restored.widgets().dropHint->isVisible());
    QVERIFY(!restored.widgets().dropHintCaption->isVisible());

    // The left file is gone; the work is safe in this run's own snapshot.
    QVERIFY(!QFile::exists(QDir(restored.recoveryFolder()).filePath(leftName)));
    QCOMPARE(readSnapshotFile(restored.editor().recovery().snapshotPath()).outcome,
             SnapshotReading::Outcome::Read);
    // Restored work counts as unsaved until the user saves it.
    QVERIFY(restored.editor().unsavedWorkGuard().hasUnsavedWork());

    // Both editors drew the same run numbers from the same seed, so ids and stems agree.
    const QMap<QString, QByteArray> fromOriginal = saveMenu(original);
    QCOMPARE(fromOriginal.size(), 7); // the GUI, three components, two texts, one hover text
    // Both runs must write the same files with the same bytes.
    QCOMPARE(saveMenu(restored), fromOriginal);
}

void CrashRecoveryTest::restoredDrawingSitsWhereItSat()
{
    EditorFixture original;
    original.drop({original.texture(QStringLiteral("gui/bg.png"), {300, 200})});
    original.drop({original.texture(QStringLiteral("parts/a.png"), {40, 20}, Qt::green)});
    original.enter(original.widgets().component.x, QStringLiteral("30"));
    original.drop({original.texture(QStringLiteral("parts/b.png"), {24, 24}, Qt::yellow)});
    original.prompts().editAnswers << QStringLiteral("标题");
    QTest::mouseClick(original.widgets().addText, Qt::LeftButton);
    QVERIFY(original.editor().recovery().writeNow());

    EditorFixture restored(
        [&](EditorOptions &options) {
            QVERIFY(writeFile(QDir(options.recoveryFolder).filePath(leftName),
                              readFile(original.editor().recovery().snapshotPath())));
        },
        [](ScriptedPrompts &prompts) { prompts.recoveryAnswers << true; });
    QCOMPARE(restored.log().first(), restoredLine);

    // 2 widget rectangles + 2 components + 1 text = 5, so no element drops out of the comparison
    // below.
    QCOMPARE(drawing(restored).size(), 5);
    QCOMPARE(drawing(restored), drawing(original));
    // The position fields shown in the panels must match as well, not only the drawing.
    QCOMPARE(restored.widgets().gui.x->text(), original.widgets().gui.x->text());
    QCOMPARE(restored.widgets().component.x->text(), original.widgets().component.x->text());
}

void CrashRecoveryTest::restoredDrawingFollowsTheFrame_data()
{
    QTest::addColumn<bool>("framedAtShow"); // the window manager's frame changes after the show

    QTest::newRow("frame comes after the show") << false;
    QTest::newRow("frame goes after the show") << true;
}

void CrashRecoveryTest::restoredDrawingFollowsTheFrame()
{
    QFETCH(bool, framedAtShow);
    // framedAtShow decides whether the window has a frame when it is shown; setWindowFrame then
    // gives it the other state, as a window manager adding or removing a frame would.
    const auto frameAtShow = [framedAtShow](MainWindow &window) {
        window.setWindowFlag(Qt::FramelessWindowHint, !framedAtShow);
    };

    // Before the crash the frame changed long before the edits.
    EditorFixture original({}, {}, frameAtShow);
    QVERIFY(setWindowFrame(original.window(), !framedAtShow));
    original.drop({original.texture(QStringLiteral("gui/bg.png"), {300, 200})});
    original.drop({original.texture(QStringLiteral("parts/a.png"), {40, 20}, Qt::green)});
    original.enter(original.widgets().component.x, QStringLiteral("30"));
    original.prompts().editAnswers << QStringLiteral("标题");
    QTest::mouseClick(original.widgets().addText, Qt::LeftButton);
    QVERIFY(original.editor().recovery().writeNow());

    // The restoring run asks its question, and restores, before the frame changes.
    const std::unique_ptr<EditorFixture> restored =
        restoring(original.editor().recovery().snapshotPath(), frameAtShow);
    QCOMPARE(restored->log().first(), restoredLine);
    QVERIFY(setWindowFrame(restored->window(), !framedAtShow));

    // After the same frame change both windows have the same outer size, so the restored run's
    // layout must have followed the change as well.
    QCOMPARE(restored->window().outerSize(), original.window().outerSize());
    QCOMPARE(drawing(*restored), drawing(original));
    // The expected canvas size and background position come from the same layout function, fed the
    // window's outer size and the 300 by 200 background.
    const CanvasLayout layout = computeCanvasLayout(restored->window().outerSize(), QSize(300, 200));
    QCOMPARE(restored->widgets().canvas->size(), layout.shownCanvasSize);
    QCOMPARE(restored->widgets().guiBackground->pos(), layout.backgroundPos);
    QCOMPARE(restored->widgets().rightColumn->geometry(), original.widgets().rightColumn->geometry());
    QCOMPARE(restored->widgets().layersGroup->geometry(), original.widgets().layersGroup->geometry());
}

void CrashRecoveryTest::restoredSelectionIsShown_data()
{
    QTest::addColumn<int>("selected"); // 1 and 2: that component; 0: the text
    QTest::addColumn<int>("tab");

    // Component 1 stays an image; component 2 becomes a button through the click that follows its
    // drop.
    QTest::newRow("image") << 1 << int(ImageTab);
    QTest::newRow("button") << 2 << int(ButtonTab);
    QTest::newRow("text") << 0 << int(TextTab);
}

void CrashRecoveryTest::restoredSelectionIsShown()
{
    QFETCH(int, selected);
    QFETCH(int, tab);

    EditorFixture original;
    original.drop({original.texture(QStringLiteral("gui/bg.png"), {120, 90})});
    original.drop({original.texture(QStringLiteral("parts/a.png"), {20, 10}, Qt::green)});
    original.drop({original.texture(QStringLiteral("parts/b.png"), {16, 8}, Qt::yellow)});
    // The click applies to the component dropped just before it, which becomes component 2, the
    // button.
    QTest::mouseClick(original.widgets().buttonKind, Qt::LeftButton);
    original.prompts().editAnswers << QStringLiteral("标题");
    QTest::mouseClick(original.widgets().addText, Qt::LeftButton);
    // The text added last is selected, in its tab.
    if (selected)
        selectRow(original, selected);
    // Selecting a component's row switches to that component's tab; without a selection the newly
    // added text stays selected in the text tab.
    QCOMPARE(original.widgets().layerTabs->currentIndex(), tab);
    QVERIFY(original.editor().recovery().writeNow());

    const std::unique_ptr<EditorFixture> restored = restoring(original.editor().recovery().snapshotPath());
    QCOMPARE(restored->log().first(), restoredLine);
    LayersPanel &layers = restored->editor().layers();
    QCOMPARE(restored->widgets().layerTabs->currentIndex(), tab);
    QVERIFY(!restored->widgets().layerLists[tab]->isHidden());
    // Either the component's row or the first text row, cast to PictureBox so it can be compared
    // with highlightedRow.
    PictureBox *row = selected ? static_cast<PictureBox *>(layers.componentRow(selected))
                                : static_cast<PictureBox *>(layers.textRow(1));
    QVERIFY(row);
    QCOMPARE(layers.highlightedRow(), row);
    // Resize handles show only when a component is selected.
    QCOMPARE(restored->widgets().handles[0]->isVisible(), selected != 0);
    QCOMPARE(restored->editor().selection().kind, selected ? SelectionKind::Component : SelectionKind::Text);
}

void CrashRecoveryTest::leftSnapshotAtStart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lock"); // beside the snapshot: "none", "live" or "dead" (its run killed)
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("logged"); // empty: the start logs what it logs without a snapshot

    // One valid snapshot; the damaged rows below are all made from it.
    const QByteArray work = leftWork();
    QByteArray changed = work;
    // Flips one bit of the middle byte, a change the reader must detect.
    changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x20);
    QByteArray newer = work;
    // The stream writes the quint16 version big-endian, so raising its second byte raises the
    // version by one.
    newer[5] = char(newer[5] + 1); // the format version after the four bytes of the magic
    const QString damaged = QStringLiteral("恢复记录已损坏，无法恢复，已删除：") + leftName;

    const QString none = QStringLiteral("none");
    // Columns after the lock: the scripted answer, whether the question is asked, whether the work
    // comes back, whether the left file stays, and the expected first log line.
    QTest::newRow("killed run, restored") << work << none << true << true << true << false << restoredLine;
    QTest::newRow("killed run, not restored") << work << none << false << true << false << false << discardedLine;
    // A lock that names a dead process does not stop the offer or the restore.
    QTest::newRow("killed run's lock left") << work << QStringLiteral("dead") << true << true << true << false
                                            << restoredLine;
    // A live lock means another editor owns the snapshot: no question is asked, the file and its
    // lock stay, and the log matches a start without a snapshot.
    QTest::newRow("live editor's") << work << QStringLiteral("live") << true << false << false << true << QString();
    // Cut, changed, empty and foreign files are deleted without asking and logged with their name.
    QTest::newRow("cut short") << work.left(work.size() - 9) << none << true << false << false << false << damaged;
    QTest::newRow("a byte changed") << changed << none << true << false << false << false << damaged;
    QTest::newRow("empty") << QByteArray() << none << true << false << false << false << damaged;
    QTest::newRow("not a snapshot") << QByteArray("menu: x\r\n") << none << true << false << false << false
                                    << damaged;
    // A newer format is kept for the newer editor and logged instead of being deleted.
    QTest::newRow("newer format") << newer << none << true << false << false << true
                                  << QStringLiteral("恢复记录来自更新版本的编辑器，已保留：") + leftName;
}

void CrashRecoveryTest::leftSnapshotAtStart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lock);
    QFETCH(bool, answer);
    QFETCH(bool, offered);
    QFETCH(bool, restored);
    QFETCH(bool, kept);
    QFETCH(QString, logged);

    QString left;
    // Declared before the fixture so it outlives the callback that fills it; it would then be
    // destroyed after the fixture, so the scope guard below releases it first.
    std::unique_ptr<QLockFile> liveLock;
    EditorFixture f(
        [&](EditorOptions &options) {
            left = QDir(options.recoveryFolder).filePath(leftName);
            QVERIFY(writeFile(left, bytes));
            if (lock != QStringLiteral("none")) {
                // The lock sits beside the snapshot, named with ".lock" appended, the way the
                // editor's own lock does.
                liveLock = std::make_unique<QLockFile>(left + QStringLiteral(".lock"));
                // A zero timeout: the lock must be free in a fresh folder.
                QVERIFY(liveLock->tryLock(0));
                // An editor may have been open for hours: age alone makes no lock stale.
                QFile held(liveLock->fileName());
                QVERIFY(held.open(QIODevice::ReadWrite));
                QVERIFY(held.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
            }
            // Moves the lock out of liveLock, so in this row the scope guard has nothing left to
            // release.
            if (lock == QStringLiteral("dead"))
                QVERIFY(leaveLockOfDeadRun(std::move(liveLock)));
        },
        [&](ScriptedPrompts &prompts) { prompts.recoveryAnswers << answer; });
    // The lock goes before the test folder does.
    const auto unlock = qScopeGuard([&] { liveLock.reset(); });

    QCOMPARE(f.prompts().askedOf(QStringLiteral("recovery")).size(), offered ? 1 : 0);
    QCOMPARE(QFile::exists(left), kept);
    // Only a live run's lock survives the start; a dead run's lock does not stay.
    QCOMPARE(QFile::exists(left + QStringLiteral(".lock")), lock == QStringLiteral("live"));
    if (kept)
        QCOMPARE(readFile(left), bytes);
    // With no expected line, the whole log must equal a plain start's, so the left file adds
    // nothing to it.
    if (logged.isEmpty()) {
        EditorFixture plain;
        QCOMPARE(f.log(), plain.log());
    } else {
        QCOMPARE(f.log().first(), logged);
    }
    if (offered) {
        // Only the folder of the left work is named: this run's differs.
        const QString text = f.prompts().askedOf(QStringLiteral("recovery")).first().text;
        QVERIFY(text.contains(QDir::toNativeSeparators(QStringLiteral("/elsewhere/textures/"))));
        QVERIFY(text.contains(QDir::toNativeSeparators(f.texturesRoot())));
    }

    const Composition &composition = f.composition();
    // A restore brings back the background and the one component of leftWork; otherwise the
    // composition stays empty and the drop hint shows.
    QCOMPARE(composition.background().set, restored);
    QCOMPARE(composition.componentCount(), restored ? 1 : 0);
    QCOMPARE(f.widgets().dropHint->isVisible(), !restored);
    QCOMPARE(f.widgets().dropHintCaption->isVisible(), !restored);
    if (restored) {
        QCOMPARE(bagGet(composition.component(1).bag, u"url"), QStringLiteral("[local]parts\\left.png"));
        QCOMPARE(composition.component(1).rect.size(), QSize(8, 6));
        // The offset comes from leftWork: (110,112) minus (100,100) gives (10,12).
        QCOMPARE(composition.component(1).rect.topLeft() - composition.backgroundRect().topLeft(), QPoint(10, 12));
        QCOMPARE(composition.backgroundRect().size(), QSize(40, 30));
        QCOMPARE(f.widgets().gui.path->text(), QStringLiteral("[local]gui/left.png"));
        QCOMPARE(f.editor().layers().componentRow(1)->isVisible(), true);
    }

    // Restored work was never saved: closing asks about it.
    f.window().close();
    // A declined, damaged or foreign snapshot leaves nothing unsaved, so only the restored rows
    // ask on close.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("unsaved")).size(), restored ? 1 : 0);
}

void CrashRecoveryTest::newestLeftSnapshotIsOffered()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString older = QStringLiteral("run-2-older.snapshot");
    const QString newer = QStringLiteral("run-3-newer.snapshot");
    QString folder;
    EditorFixture f(
        [&](EditorOptions &options) {
            folder = options.recoveryFolder;
            // Ages are in seconds: the older snapshot was written 600 s ago and the newer one 60 s
            // ago, and each file's modification time says the same.
            for (const auto &[name, age] : {std::pair{older, 600}, std::pair{newer, 60}}) {
                const QString path = QDir(folder).filePath(name);
                QVERIFY(writeFile(path, leftWork(now.addSecs(-age))));
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
            }
        },
        [](ScriptedPrompts &prompts) { prompts.recoveryAnswers << false; });

    const QList<ScriptedPrompts::Question> offers = f.prompts().askedOf(QStringLiteral("recovery"));
    QCOMPARE(offers.size(), 1);
    // The question shows the newer snapshot's time in local HH:mm:ss, which proves that one is
    // offered.
    QVERIFY(offers.first().text.contains(now.addSecs(-60).toLocalTime().toString(QStringLiteral("HH:mm:ss"))));
    // It was declined, so the offered file is deleted.
    QVERIFY(!QFile::exists(QDir(folder).filePath(newer)));
    // The log reports the one record left waiting for the next start.
    QCOMPARE(f.log().first(), QStringLiteral("另有1份恢复记录，下次启动时再询问"));
    // The older one waits, unlocked, for the next start.
    QVERIFY(QFile::exists(QDir(folder).filePath(older)));
    QVERIFY(!QFile::exists(QDir(folder).filePath(older + QStringLiteral(".lock"))));
}

void CrashRecoveryTest::leftSnapshotThatIsNotRead_data()
{
    QTest::addColumn<QString>("kind"); // "large", "fifo" or "zero"
    QTest::addColumn<bool>("logged");  // a FIFO is not even listed as a snapshot
    QTest::newRow("over the largest snapshot") << "large" << true;
#ifdef Q_OS_UNIX
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a link to /dev/zero") << "zero" << true;
#endif
}

void CrashRecoveryTest::leftSnapshotThatIsNotRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, logged);
    QString left;
    std::unique_ptr<FifoWatchdog> fifo;
    QElapsedTimer clock;
    EditorFixture f([&](EditorOptions &options) {
        left = QDir(options.recoveryFolder).filePath(leftName);
        QVERIFY(QDir().mkpath(options.recoveryFolder));
        if (kind == "large") {
            // Sparse: the file claims its size without taking the disk.
            QVERIFY(writeFile(left, leftWork()));
            // Exactly one byte over largestSnapshotBytes.
            QVERIFY(QFile::resize(left, largestSnapshotBytes + 1));
        } else if (kind == "fifo") {
            // FifoWatchdog makes the FIFO at the snapshot's path; made() reports whether that
            // worked.
            fifo = std::make_unique<FifoWatchdog>(left);
            QVERIFY(fifo->made());
        } else {
            // A link to an endless device, which a reader going to its end would never finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), left));
        }
        // Started last in the callback, so the clock measures only the editor's start.
        clock.start();
    });
    // Not a speed goal: such a file is never read at length, nor waited for.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // Checked only in the FIFO row, the only one where fifo is set.
    QVERIFY(!fifo || !fifo->readerReleased());
    QCOMPARE(f.prompts().askedOf(QStringLiteral("recovery")).size(), 0);
    // Oversized and device-link files are logged as kept unread; a FIFO is not listed as a
    // snapshot at all.
    QCOMPARE(f.log().contains(QStringLiteral("无法读取恢复记录，已保留：") + leftName), logged);
    // Kept as it was: what it is, the editor cannot tell.
    const QFileInfo info(left);
    // isSymLink covers the link, which exists() would follow to its target.
    QVERIFY(info.isSymLink() || info.exists());
    if (kind == "large")
        QCOMPARE(info.size(), largestSnapshotBytes + 1);
    // Nothing was restored.
    QVERIFY(!f.composition().background().set);
}

void CrashRecoveryTest::writesAreCoalescedAndEndWithTheRun()
{
    // A 200 ms interval keeps the waits short while letting several commands fall inside one
    // interval.
    EditorFixture f([](EditorOptions &options) { options.recoveryIntervalMilliseconds = 200; });
    CrashRecovery &recovery = f.editor().recovery();
    QSignalSpy writes(&recovery, &CrashRecovery::snapshotWritten);
    const QString path = recovery.snapshotPath();
    QVERIFY(!QFile::exists(path));

    // Three commands at once, then the quiet moment: one write, with all three.
    f.drop({f.texture(QStringLiteral("gui/bg.png"), {60, 40})});
    f.drop({f.texture(QStringLiteral("parts/a.png"), {8, 8})});
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    QCOMPARE(f.editor().history().stack().count(), 3);
    // No file exists until the interval has passed after the last command.
    QVERIFY(!QFile::exists(path));
    QTRY_COMPARE(writes.size(), 1);
    // 400 ms, twice the interval, with still one write: the three commands were written together.
    QTest::qWait(400);
    QCOMPARE(writes.size(), 1);
    SnapshotReading reading = readSnapshotFile(path);
    QCOMPARE(reading.outcome, SnapshotReading::Outcome::Read);
    QCOMPARE(reading.snapshot.state.components.size(), std::size_t(1));
    // Kept for the undo check: one Right key moves the component by 2, so undoing it must give
    // nudged minus (2,0).
    const QPoint nudged = reading.snapshot.state.components.front().rect.topLeft();

    // An undo is a change of the document as much as an edit.
    f.editor().history().stack().undo();
    QTRY_COMPARE(writes.size(), 2);
    reading = readSnapshotFile(path);
    QCOMPARE(reading.snapshot.state.components.front().rect.topLeft(), nudged - QPoint(2, 0));
    // The run holds a lock beside its snapshot for as long as it lasts.
    QVERIFY(QFile::exists(path + QStringLiteral(".lock")));

    // A normal end leaves nothing behind, though the work was not saved.
    f.prompts().unsavedAnswers << Prompts::UnsavedWork::Discard;
    f.window().close();
    f.endEditor();
    // Hidden files are listed too, so any leftover file in the folder fails the test.
    QCOMPARE(QDir(f.recoveryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void CrashRecoveryTest::runEndsAfterTheWriteUnderWay()
{
    // Writes a millisecond after every edit, each on the worker, while edits go on.
    EditorFixture f([](EditorOptions &options) { options.recoveryIntervalMilliseconds = 1; });
    CrashRecovery &recovery = f.editor().recovery();
    QSignalSpy writes(&recovery, &CrashRecovery::snapshotWritten);
    const QString path = recovery.snapshotPath();
    f.drop({f.texture(QStringLiteral("gui/bg.png"), {60, 40})});
    f.drop({f.texture(QStringLiteral("parts/a.png"), {8, 8})});
    // 40 nudges with waits of 0, 1 or 2 ms, so background writes start while later edits keep
    // coming.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
        QTest::qWait(step % 3);
    }
    // At least one write finished during the nudges.
    QTRY_VERIFY(writes.size() > 0);

    // A write asked for now comes after any under way, and holds the last step.
    const auto writtenPlace = [&] {
        const SnapshotReading reading = readSnapshotFile(path);
        // An unreadable file gives (-1,-1), which matches no place, so a half-written snapshot
        // fails the comparison.
        return reading.outcome == SnapshotReading::Outcome::Read ? reading.snapshot.state.components.front().rect.topLeft()
                                                                 : QPoint(-1, -1);
    };
    QVERIFY(recovery.writeNow());
    const QPoint before = writtenPlace();
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    QVERIFY(recovery.writeNow());
    // One Right key moves by 2, so the snapshot written right after it must show before plus
    // (2,0).
    QCOMPARE(writtenPlace(), before + QPoint(2, 0));

    // Ending while the worker may be writing: nothing is written after the end.
    QTest::keyClick(f.widgets().focusHolder, Qt::Key_Right);
    // Waits 1 ms, the interval, so a background write may be under way as the run ends.
    QTest::qWait(1);
    f.prompts().unsavedAnswers << Prompts::UnsavedWork::Discard;
    f.window().close();
    f.endEditor();
    // Waits past the end so that a write finishing late would show up as a file in the folder.
    QTest::qWait(20);
    QCOMPARE(QDir(f.recoveryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void CrashRecoveryTest::signalKeepsUnsavedWork_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("with unsaved work") << true;
    QTest::newRow("with nothing to lose") << false;
}

void CrashRecoveryTest::signalKeepsUnsavedWork()
{
    QFETCH(bool, edited);
    EditorFixture f;
    if (edited)
        f.drop({f.texture(QStringLiteral("gui/bg.png"), {60, 40})});
    const QString folder = f.recoveryFolder();
    // Ends the way the editor does on a signal, then ends the fixture.
    f.editor().endedBySignal();
    f.endEditor();
    const QStringList left = QDir(folder).entryList({QStringLiteral("*.snapshot")}, QDir::Files);
    // A snapshot is left behind only when there was work to lose.
    QCOMPARE(left.size(), edited ? 1 : 0);
    // Without its lock, the snapshot is one a killed run left: the next start offers it.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files), QStringList());
}

void CrashRecoveryTest::selectedMembersAreKept()
{
    Composition composition;
    // Empty components and a text, only so the selection has identities to refer to.
    composition.addComponent({});
    composition.addComponent({});
    composition.addText({});
    Selection selection;
    selection.element = ElementRef::component(2);
    selection.kind = SelectionKind::Component;
    selection.members = {ElementRef::component(1), ElementRef::text(1), ElementRef::component(2)};
    const SelectionState state = selectionState(composition, selection);
    QCOMPARE(state.members.size(), std::size_t(3));
    const QDateTime written = QDateTime::currentDateTimeUtc();
    SnapshotEncoder encoder;
    const SnapshotReading reading =
        readSnapshot(encoder.encode({captureState(composition, state), QStringLiteral("/textures/"), written}));
    QCOMPARE(reading.outcome, SnapshotReading::Outcome::Read);
    // The whole selection, members included, must come back unchanged.
    QVERIFY(reading.snapshot.state.selection == state);

    // The first format knew no members: its snapshots still read, with one element selected.
    selection.members.clear();
    // No members this time, so the payload's tail holds a zero member count and the bytes the
    // comment below describes.
    const QByteArray current =
        encoder.encode({captureState(composition, selectionState(composition, selection)), QString(), written});
    QDataStream in(current);
    quint32 magic = 0;
    quint16 version = 0;
    QByteArray payload;
    quint16 checksum = 0;
    in >> magic >> version;
    in.setVersion(QDataStream::Qt_6_0);
    in >> payload >> checksum;
    // The member count (none), then a lock-and-hide byte per component and text and the
    // background's lock.
    payload.chop(int(sizeof(quint32)) + 2 + 1 + 1);
    QByteArray first;
    QDataStream out(&first, QIODevice::WriteOnly);
    // Unlike withoutSaveBookkeeping, the payload changed here, so its checksum is computed again
    // with qChecksum.
    out << magic << quint16(1);
    out.setVersion(QDataStream::Qt_6_0);
    out << payload << qChecksum(payload);
    const SnapshotReading old = readSnapshot(first);
    QCOMPARE(old.outcome, SnapshotReading::Outcome::Read);
    // The single selected element still comes back, found by the component's identity.
    QCOMPARE(old.snapshot.state.selection.component, composition.component(2).identity);
    QVERIFY(old.snapshot.state.selection.members.empty());
}

void CrashRecoveryTest::snapshotsAreTheUsersAlone_data()
{
    QTest::addColumn<bool>("folderExisted"); // made open to all before this run, by an earlier version

    QTest::newRow("folder made by this run") << false;
    QTest::newRow("folder left open by an earlier run") << true;
}

void CrashRecoveryTest::snapshotsAreTheUsersAlone()
{
    QFETCH(bool, folderExisted);
    EditorFixture f([&](EditorOptions &options) {
        if (folderExisted) {
            QVERIFY(QDir().mkpath(options.recoveryFolder));
            // In Qt's permission bits, owner and user may read, write and enter, while group and
            // others may read and enter.
            QVERIFY(QFile::setPermissions(options.recoveryFolder, QFile::Permissions(0x7755)));
        }
    });
    f.drop({f.texture(QStringLiteral("gui/bg.png"), {60, 40})});
    QVERIFY(f.editor().recovery().writeNow());
    // Written twice: a replacing write keeps the snapshot closed as well.
    f.drop({f.texture(QStringLiteral("parts/a.png"), {8, 8})});
    QVERIFY(f.editor().recovery().writeNow());

    const QFileInfo folder(f.recoveryFolder());
    const QFileInfo snapshot(f.editor().recovery().snapshotPath());
    QVERIFY(snapshot.exists());
    // No group or other bit may remain on the folder or on the snapshot, even when the folder
    // already existed open to others.
    QCOMPARE(folder.permissions() & openToOthers, QFile::Permissions());
    QVERIFY(folder.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(snapshot.permissions() & openToOthers, QFile::Permissions());
    QVERIFY(snapshot.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner));
}

void CrashRecoveryTest::anotherUsersSnapshotIsNotOffered()
{
    const QByteArray work = leftWork();
    QString left;
    bool given = false;
    EditorFixture f(
        [&](EditorOptions &options) {
            left = QDir(options.recoveryFolder).filePath(leftName);
            QVERIFY(writeFile(left, work));
            // Owner read and write, everyone else read only; the owner is then changed to another
            // user where the run is allowed to.
            QVERIFY(QFile::setPermissions(left, QFile::Permissions(0x6644)));
            given = giveToAnotherUser(left);
        },
        [](ScriptedPrompts &prompts) { prompts.recoveryAnswers << true; });
    // Skipped only after the fixture started, because only its callback can try the change of
    // owner.
    if (!given)
        QSKIP("only the superuser can give a file to another user");

    // Another user's file is neither offered, restored, removed nor locked, and adds nothing to
    // the log.
    QCOMPARE(f.prompts().askedOf(QStringLiteral("recovery")).size(), 0);
    QCOMPARE(f.composition().componentCount(), 0);
    // Not this run's to remove or to lock either.
    QCOMPARE(readFile(left), work);
    QVERIFY(!QFile::exists(left + QStringLiteral(".lock")));
    EditorFixture plain;
    QCOMPARE(f.log(), plain.log());
}

void CrashRecoveryTest::writeFailureNamesItsReason_data()
{
    QTest::addColumn<QString>("obstacle"); // what stands in the recovery folder's way
    QTest::addColumn<QString>("reason"); // %1: the recovery folder

    QTest::newRow("a file where the folder goes") << QStringLiteral("file") << QStringLiteral("%1 不是文件夹");
    QTest::newRow("a folder closed to the user") << QStringLiteral("closed") << QStringLiteral("没有写入 %1 的权限");
    QTest::newRow("a folder above closed to the user") << QStringLiteral("closed above")
                                                       << QStringLiteral("没有写入 %1 的权限");
}

void CrashRecoveryTest::writeFailureNamesItsReason()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    // The file row still runs as superuser, because a plain file in the folder's place blocks any
    // user.
    if (obstacle != QStringLiteral("file") && runsAsSuperuser())
        QSKIP("the superuser writes into any folder");

    QString closed; // the folder named in the reason
    EditorFixture f([&](EditorOptions &options) {
        closed = options.recoveryFolder;
        if (obstacle == QStringLiteral("file")) {
            // A plain file takes the folder's path, so the folder cannot be made.
            QVERIFY(writeFile(closed, "not a folder"));
            return;
        }
        if (obstacle == QStringLiteral("closed above")) {
            // The closed folder becomes a sibling named data and the recovery folder lies two
            // levels below it, so making it means writing into the closed folder.
            closed = QFileInfo(closed).absolutePath() + QStringLiteral("/data");
            options.recoveryFolder = closed + QStringLiteral("/tarnel/recovery");
        }
        QVERIFY(QDir().mkpath(closed));
        // Read and enter only, without write.
        QVERIFY(QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner));
    });
    // Write permission is given back at the end so the test folder can be removed.
    const auto reopen = qScopeGuard([&] {
        QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    f.drop({f.texture(QStringLiteral("gui/bg.png"), {60, 40})});
    QVERIFY(!f.editor().recovery().writeNow());
    const QStringList failures = f.log().filter(QStringLiteral("无法写入恢复记录"));
    QCOMPARE(failures.size(), 1);
    // The reason names the blocked folder with native separators: the recovery folder itself in
    // the first two rows, the closed folder above it in the third.
    QCOMPARE(failures.first(),
             QStringLiteral("无法写入恢复记录：") + reason.arg(QDir::toNativeSeparators(closed)));
}
