/*
 * Tests the hover text edit and the hover preview. The edit tests use a plain CanvasFixture. The
 * preview tests use PreviewFixture, whose page views only record what they load, so the pages,
 * sizes and positions can be checked without a web engine. The last test loads the real module
 * from an empty folder to check what happens when it is missing.
 */
#include "HoverTextTest.h"

#include "actions/HoverPreview.h"
#include "actions/TextInputDialog.h"
#include "app/WebViewsModule.h"
#include "canvas/CanvasView.h"
#include "canvas/ComponentWidgets.h"
#include "support/CanvasFixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// A page view that only records what it was asked to show.
class RecordingView : public PageView
{
public:
    // Each construction raises the counter the fixture passed in, which lets the tests count how
    // many views were made.
    RecordingView(QWidget *parent, int *made) : m_widget(new QWidget(parent)) { ++*made; }
    QWidget *widget() override { return m_widget; }
    void load(const QString &filePath) override { loaded = filePath; }
    void setNavigationFilter(NavigationFilter) override {}
    QString loaded;

private:
    QWidget *m_widget;
};

struct PreviewFixture : CanvasFixture
{
    PreviewFixture()
        : CanvasFixture([this](QWidget *parent) {
              // The fixture's factory only makes RecordingView, which is what keeps the
              // static_cast in view() valid.
              auto view = std::make_unique<RecordingView>(parent, &viewsMade);
              return std::unique_ptr<PageView>(std::move(view));
          })
    {
        clickEmptyCanvas(); // the handles would cover most of the small component
    }
    RecordingView *view() { return static_cast<RecordingView *>(editor().hoverPreview().view()); }
    int viewsMade = 0;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing file gives empty bytes, so a comparison against expected page bytes fails instead
    // of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A canvas point over the component in these tests; {100, 100} serves as a point off it.
const QPoint inside(336, 354);

} // namespace

void HoverTextTest::editStoresTheTypedText()
{
    CanvasFixture f;
    f.prompts().editAnswers = {QStringLiteral("&cHello\r\n&lworld")};
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    // "&" is stored as "§", and the CR LF line break as the characters backslash, n, backslash.
    QCOMPARE(f.bag(u"hovertext"), QStringLiteral("§cHello\\n\\§lworld"));
    QCOMPARE(f.log().first(), QStringLiteral("置悬浮文字"));
    const QString page = previewPageFile(f.editor().runFolder(), QStringLiteral("11"));
    QCOMPARE(readAll(page), previewPageBytes(f.bag(u"hovertext")));

    // The next edit starts from the stored text with its lines and code signs.
    f.prompts().editAnswers = {QStringLiteral("x")};
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    // The stored form is turned back for editing: "\n\" becomes CR LF again.
    QCOMPARE(f.prompts().asked.last().text, QStringLiteral("§cHello\r\n§lworld"));
}

void HoverTextTest::emptiedTextRemovesTheHoverText()
{
    CanvasFixture f;
    f.setBag(u"hovertext", QStringLiteral("old"));
    f.prompts().editAnswers = {QString()};
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    QVERIFY(!f.composition().component(1).bag.text().contains(QStringLiteral("hovertext")));
    QCOMPARE(f.log().first(), QStringLiteral("已删除悬浮文字"));

    // Nothing to remove: nothing happens.
    f.prompts().editAnswers = {QString()};
    // The log size is taken before the second click, so the test checks that the click adds no
    // entry.
    const int logged = f.log().size();
    QTest::mouseClick(f.widgets().hoverText, Qt::LeftButton);
    QCOMPARE(f.log().size(), logged);
}

void HoverTextTest::textInputDialog()
{
    TextInputDialog dialog(nullptr, QStringLiteral("a\r\nb"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("可调窗口大小 - 完成后关闭即可 - 输入文本："));
    auto *edit = dialog.findChild<QPlainTextEdit *>(QStringLiteral("编辑框_文本"));
    QVERIFY(edit);
    // The edit shows CR LF as a plain line feed.
    QCOMPARE(edit->toPlainText(), QStringLiteral("a\nb"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(500, 400);
    const QSize outer = dialog.frameGeometry().size();
    // The edit fills the window's frame less 16 pixels of width and 39 of height.
    QCOMPARE(edit->size(), QSize(outer.width() - 16, outer.height() - 39));
    edit->appendPlainText(QStringLiteral("c"));
    dialog.close(); // closing in any way hands the text back
    // The text comes back with CR LF line breaks, including the line appended after opening.
    QCOMPARE(dialog.text(), QStringLiteral("a\r\nb\r\nc"));
}

void HoverTextTest::previewFollowsThePointer()
{
    PreviewFixture f;
    f.setBag(u"hovertext", QStringLiteral("AB\\n\\abcdef"));
    HoverPreview &preview = f.editor().hoverPreview();
    QVERIFY(preview.isHidden());

    f.moveTo(inside);
    QVERIFY(preview.isVisible());
    QVERIFY(f.editor().hover().previewShown);
    QCOMPARE(preview.size(), QSize(87, 65));
    // The view's widget sits 2 pixels up and left of the preview and is 2 pixels wider and 4
    // taller.
    QCOMPARE(f.view()->widget()->geometry(), QRect(-2, -2, 89, 69));
    const QPoint pointer = f.widgets().canvas->mapToGlobal(inside);
    // The preview sits 16 pixels right of and below the pointer, and the move below shifts it by
    // the same (2, 1).
    QCOMPARE(preview.pos(), pointer + QPoint(16, 16));
    QCOMPARE(f.view()->loaded, previewPageFile(f.editor().runFolder(), QStringLiteral("11")));
    QCOMPARE(readAll(f.view()->loaded), previewPageBytes(QStringLiteral("AB\\n\\abcdef")));

    f.moveTo(inside + QPoint(2, 1));
    QCOMPARE(preview.pos(), pointer + QPoint(18, 17));
    f.moveTo({100, 100});
    QVERIFY(preview.isHidden());
    QVERIFY(!f.editor().hover().previewShown);
}

void HoverTextTest::previewDuringADrag()
{
    PreviewFixture f;
    f.setBag(u"hovertext", QStringLiteral("tip"));
    f.moveTo(inside);
    HoverPreview &preview = f.editor().hoverPreview();
    QVERIFY(preview.isVisible());
    f.press(f.editor().canvasView().overlay(1), inside);
    QVERIFY(preview.isHidden());
    // While the press hides the preview, the hover state still counts it as shown.
    QVERIFY(f.editor().hover().previewShown); // kept, so that the release shows it again
    f.moveTo(inside + QPoint(4, 0));
    f.release(inside + QPoint(4, 0));
    QVERIFY(preview.isVisible());
}

void HoverTextTest::previewViewIsMadeOnFirstUse()
{
    PreviewFixture f;
    QCOMPARE(f.viewsMade, 0);
    QVERIFY(!f.editor().hoverPreview().view());
    f.moveTo(inside); // no hover text: nothing to show
    // A component without hover text makes no view.
    QCOMPARE(f.viewsMade, 0);
    f.setBag(u"hovertext", QStringLiteral("tip"));
    f.moveTo({100, 100});
    f.moveTo(inside);
    f.moveTo({100, 100});
    f.moveTo(inside);
    // Showing the preview again reuses the one view made on first use.
    QCOMPARE(f.viewsMade, 1);
    QCOMPARE(f.view()->widget()->objectName(), QStringLiteral("超文本浏览框1"));
}

void HoverTextTest::previewWithoutTheWebModule()
{
    // A program folder without the module: the loader says why once and makes no view.
    QTemporaryDir empty;
    QStringList reports;
    const PageViewFactory views =
        webViewsFromModule(empty.path(), [&reports](const QString &why) { reports << why; });
    QWidget owner;
    HoverPreview preview(&owner, views);
    // Presenting twice checks that the missing module is reported only once.
    for (int shown = 0; shown < 2; ++shown)
        preview.present(QStringLiteral("page.htm"), previewSize(QStringLiteral("tip")), {10, 10});
    QVERIFY(preview.isVisible());
    QVERIFY(!preview.view());
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports.first().contains(u"tarnel_webviews"));
    // A later factory call still makes no view and adds no report.
    QVERIFY(!views(&owner));
    QCOMPARE(reports.size(), 1);
}
