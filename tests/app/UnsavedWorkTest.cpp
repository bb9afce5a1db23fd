/*
 * Checks when closing the window asks about unsaved work and what each answer does. The Closing
 * fixture's scripted prompts answer a save's folder, encoding and name questions. closing() builds
 * the work named in its row, queues the answers to the unsaved-work question and closes the
 * window. It then checks whether the question was asked, whether the window closed and whether the
 * menu file was written. editsAfterASaveAskAgain changes the model directly and checks that
 * unsaved work follows what a save would write rather than whether anything was edited.
 */
#include "UnsavedWorkTest.h"

#include "app/SaveFlow.h"
#include "app/UnsavedWorkGuard.h"
#include "support/EditorFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

// QTest columns need a type the meta-type system knows; declaring the enum lets a QList of it be a
// column.
Q_DECLARE_METATYPE(Prompts::UnsavedWork)

namespace {

struct Closing : EditorFixture
{
    QString out() const { return folder() + QStringLiteral("/out"); }
    /// Answers one save's folder, encoding and name questions.
    void scriptSave()
    {
        QDir().mkpath(out());
        prompts().saveFolderAnswers << out();
        prompts().encodingAnswers << EncodingChoice{ExportEncoding::Utf8, false};
        prompts().textAnswers << QStringLiteral("menu");
    }
    // A save counts as done when this file exists in the output folder.
    bool saved() const { return QFile::exists(out() + QStringLiteral("/Quillon/gui/menu.yml")); }
};

} // namespace

void UnsavedWorkTest::closing_data()
{
    QTest::addColumn<QString>("work"); // what is done before closing
    // These are the replies queued for the unsaved-work question; rows that expect no question
    // leave the list empty.
    QTest::addColumn<QList<Prompts::UnsavedWork>>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");

    using W = Prompts::UnsavedWork;
    QTest::newRow("nothing done") << "none" << QList<W>{} << false << true << false;
    QTest::newRow("a window resize is no work") << "resize" << QList<W>{} << false << true << false;
    QTest::newRow("a drop, then Cancel keeps the editor") << "drop" << QList<W>{W::Cancel} << true << false << false;
    QTest::newRow("a drop, then Discard closes") << "drop" << QList<W>{W::Discard} << true << true << false;
    QTest::newRow("a drop, then Save saves and closes") << "drop save" << QList<W>{W::Save} << true << true << true;
    // Save is chosen, but plain drop never calls scriptSave, so the save's folder question gets no
    // answer and the editor stays open.
    QTest::newRow("a cancelled save keeps the editor") << "drop" << QList<W>{W::Save} << true << false << false;
    QTest::newRow("a typed GUI x is work") << "gui x" << QList<W>{W::Cancel} << true << false << false;
    QTest::newRow("after a whole save, closing asks nothing") << "drop saved" << QList<W>{} << false << true
                                                             << true;
}

void UnsavedWorkTest::closing()
{
    QFETCH(QString, work);
    QFETCH(QList<Prompts::UnsavedWork>, answers);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, saved);

    Closing f;
    // Work is matched by prefix and suffix: drop save and drop saved both drop, and the suffix
    // decides whether save answers are queued and whether a save runs now.
    if (work.startsWith(QStringLiteral("drop")))
        f.drop({f.texture(QStringLiteral("gui/bg.png"), {40, 30})});
    if (work == QStringLiteral("resize"))
        f.window().resizeOuter({1200, 800});
    if (work == QStringLiteral("gui x"))
        f.enter(f.widgets().gui.x, QStringLiteral("12"));
    // drop saved does not end with save, hence both suffix checks.
    if (work.endsWith(QStringLiteral("save")) || work.endsWith(QStringLiteral("saved")))
        f.scriptSave();
    if (work.endsWith(QStringLiteral("saved"))) {
        f.editor().saveFlow().saveComposition();
        QVERIFY(f.saved());
    }
    f.prompts().unsavedAnswers = answers;

    f.window().close();
    QTest::qWait(50); // the save runs after the close event
    QCOMPARE(f.prompts().askedOf(QStringLiteral("unsaved")).size(), asked ? 1 : 0);
    QCOMPARE(!f.window().isVisible(), closed);
    QCOMPARE(f.saved(), saved);
    if (asked) {
        const ScriptedPrompts::Question question = f.prompts().askedOf(QStringLiteral("unsaved")).first();
        QCOMPARE(question.title, QStringLiteral("未保存的修改"));
    }
}

void UnsavedWorkTest::editsAfterASaveAskAgain()
{
    Closing f;
    f.drop({f.texture(QStringLiteral("gui/bg.png"), {40, 30})});
    f.drop({f.texture(QStringLiteral("parts/a.png"), {8, 8})});
    f.scriptSave();
    f.editor().saveFlow().saveComposition();
    QVERIFY(!f.editor().unsavedWorkGuard().hasUnsavedWork());

    // Any change of what a save writes is work again; back to what was saved, it is not.
    const AttributeBag saved = f.composition().component(1).bag;
    f.composition().setComponentBag(1, bagSet(saved, u"x", u"3"));
    QVERIFY(f.editor().unsavedWorkGuard().hasUnsavedWork());
    // Restoring the saved bag clears the unsaved work, so the guard compares against what was
    // saved rather than keeping a flag.
    f.composition().setComponentBag(1, saved);
    QVERIFY(!f.editor().unsavedWorkGuard().hasUnsavedWork());
    const QRect box = f.composition().component(1).rect;
    // A size change is written by a save, so it counts as work.
    f.composition().setComponentRect(1, QRect(box.topLeft(), box.size() + QSize(2, 0)));
    QVERIFY(f.editor().unsavedWorkGuard().hasUnsavedWork());
    f.composition().setComponentRect(1, box.translated(40, 0)); // a place on the screen only
    QVERIFY(!f.editor().unsavedWorkGuard().hasUnsavedWork());
    // Only the save's own record of its files differs: no work either.
    f.composition().setComponentBag(1, bagSet(saved, u"src", u"elsewhere/1_1"));
    QVERIFY(!f.editor().unsavedWorkGuard().hasUnsavedWork());
}
