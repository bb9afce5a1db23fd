/*
 * Checks Document's modified flag and its file identity. Modification is judged by the content a
 * save would write, so lock changes count for nothing and undoing back to the saved state clears
 * the flag. Each change of the flag is announced through modifiedChanged. The OneComponent fixture
 * starts from a saved one-image document and plays named steps against it. A save that runs while
 * edits go on is played as "save begins", which captures the content, and "save ends", which marks
 * that captured content as saved.
 */
#include "DocumentTest.h"

#include "document/Document.h"
#include "io/SavedContent.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Turns a composition into the text a save would write; the document is built with it.
Document::ContentFunction content()
{
    return [](const Composition &composition) { return savedContent(composition, composition.guiValues()); };
}

/// A document with one image component, taken as saved.
struct OneComponent
{
    Document document{content(), [] {}};
    // Content captured at "save begins" and given to markSavedAs at "save ends", so edits made in
    // between are not counted as saved.
    QString laterSave;

    OneComponent()
    {
        // The component is added without an undo step, and markSaved follows, so the fixture
        // starts unmodified, as the test first checks.
        document.history().changeUnrecorded([this] {
            document.composition().addComponent(
                {AttributeBag(QStringLiteral("url:a.png\r\ntype:img\r\n")), QRect(0, 0, 10, 10), {}});
        });
        document.markSaved();
    }

    void renameTo(const QString &name)
    {
        Composition &composition = document.composition();
        // The bag change made while edit is alive is what one undo reverts.
        RecordedEdit edit(document.history(), QStringLiteral("rename"));
        composition.setComponentBag(1, bagSet(composition.component(1).bag, u"name", name));
    }

    void run(const QString &step)
    {
        QUndoStack &stack = document.history().stack();
        if (step == "edit")
            renameTo(QStringLiteral("开始") + QString::number(stack.count()));
        else if (step == "undo")
            stack.undo();
        else if (step == "redo")
            stack.redo();
        else if (step == "lock")
            toggleElementFlag(document.composition(), document.history(), ElementRef::component(1), ElementFlag::Lock);
        else if (step == "save")
            document.markSaved();
        else if (step == "save begins")
            laterSave = savedContent(document.composition(), document.composition().guiValues());
        else if (step == "save ends")
            document.markSavedAs(laterSave);
        else
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
};

} // namespace

void DocumentTest::modifiedFollowsWhatASaveWouldWrite_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<bool>>("announced");
    QTest::newRow("an edit") << QStringList{"edit"} << true << QList<bool>{true};
    QTest::newRow("an edit undone") << QStringList{"edit", "undo"} << false << QList<bool>{true, false};
    QTest::newRow("an edit undone and redone")
        << QStringList{"edit", "undo", "redo"} << true << QList<bool>{true, false, true};
    // The flag only changes once, on the first edit; undoing the second still leaves content
    // unlike the saved one.
    QTest::newRow("two edits, one undone") << QStringList{"edit", "edit", "undo"} << true << QList<bool>{true};
    // Lock and hide are not saved.
    QTest::newRow("a lock") << QStringList{"lock"} << false << QList<bool>{};
    QTest::newRow("an edit saved") << QStringList{"edit", "save"} << false << QList<bool>{true, false};
    QTest::newRow("undone past the save")
        << QStringList{"edit", "save", "undo"} << true << QList<bool>{true, false, true};
    // The captured content lacks the second edit, so marking it saved leaves the document modified
    // and announces nothing new.
    QTest::newRow("an edit made while a save ran")
        << QStringList{"edit", "save begins", "edit", "save ends"} << true << QList<bool>{true};
    QTest::newRow("a save that took every edit")
        << QStringList{"edit", "save begins", "save ends"} << false << QList<bool>{true, false};
}

void DocumentTest::modifiedFollowsWhatASaveWouldWrite()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, modified);
    QFETCH(QList<bool>, announced);
    OneComponent f;
    QVERIFY(!f.document.isModified());
    QSignalSpy spy(&f.document, &Document::modifiedChanged);
    for (const QString &step : steps)
        f.run(step);
    QCOMPARE(f.document.isModified(), modified);
    QList<bool> heard;
    for (const QList<QVariant> &signal : spy)
        heard << signal.at(0).toBool();
    QCOMPARE(heard, announced);
}

void DocumentTest::listenerThatComesLateHearsTheNextChange()
{
    OneComponent f;
    // Made while nobody listened: the first listener starts from a modified document.
    f.run(QStringLiteral("edit"));
    QSignalSpy spy(&f.document, &Document::modifiedChanged);
    f.run(QStringLiteral("edit"));
    // The document was already modified, so this second edit changes nothing to announce.
    QCOMPARE(spy.count(), 0);
    f.run(QStringLiteral("undo"));
    f.run(QStringLiteral("undo"));
    // Two undos bring back the saved content, and that single change is announced as false.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toBool(), false);
}

void DocumentTest::fileIdentityIsAnnouncedWhenItChanges()
{
    Document document(content(), [] {});
    QSignalSpy spy(&document, &Document::fileIdentityChanged);
    const FileIdentity opened{QStringLiteral("/srv/Quillon/gui/m.yml"), QStringLiteral("/srv/Quillon/"),
                              FileIdentity::Encoding::Gbk};
    document.setFileIdentity(opened);
    // Setting an identity equal to the current one announces nothing.
    document.setFileIdentity(opened);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(document.fileIdentity(), opened);

    // A new document names no set, and its save starts where the last one went.
    document.forgetFile();
    QCOMPARE(spy.count(), 2);
    // forgetFile clears the path and the encoding but keeps the folder to save into.
    QCOMPARE(document.fileIdentity(), (FileIdentity{QString(), opened.saveFolder, FileIdentity::Encoding::Unknown}));
}
