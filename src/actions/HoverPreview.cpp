/*
 * Shows a hover text's rendered page in a small tool window and writes those pages to the run's
 * folder. The window itself exists from construction, while its page view is made through the
 * factory on the first present call and reused after that. The page file is named from the run
 * folder and a key, and writePreviewPage writes to that same name.
 */
#include "HoverPreview.h"

#include <QDir>
#include <QSaveFile>

namespace {
// 225 of 255 gives an opacity of about 0.88.
constexpr double previewOpacity = 225.0 / 255.0;
} // namespace

HoverPreview::HoverPreview(QWidget *owner, PageViewFactory makeView)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_makeView(std::move(makeView))
{
    setObjectName(QStringLiteral("悬浮文字预览"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowOpacity(previewOpacity);
    resize(363, 177);
}

void HoverPreview::present(const QString &pageFile, const PreviewSize &size, QPoint topLeft)
{
    // The factory is tried once; a null result clears it so that later calls neither retry nor
    // load a page.
    if (!m_view && m_makeView) {
        m_view = m_makeView(this);
        if (m_view)
            m_view->widget()->setObjectName(QStringLiteral("超文本浏览框1"));
        else
            m_makeView = nullptr; // no engine: the box shows without a page, and is not asked again
    }
    m_pageFile = pageFile;
    if (m_view) {
        m_view->load(pageFile);
        // The view sits 2 pixels up and left of the window's corner and takes the box size, which
        // is separate from the window size.
        m_view->widget()->setGeometry(-2, -2, size.box.width(), size.box.height());
        m_view->widget()->show();
    }
    resize(size.window);
    move(topLeft);
    show();
}

QString previewPageFile(const QString &runFolder, const QString &key)
{
    // For example, folder "run" and key "15" give "run/15.htm" on Unix.
    return runFolder + QDir::separator() + key + QStringLiteral(".htm");
}

void writePreviewPage(const QString &runFolder, const QString &key, const QString &hoverText)
{
    QSaveFile file(previewPageFile(runFolder, key));
    // QSaveFile only replaces the old file on commit, so a failed open or write leaves the
    // previous page in place.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(previewPageBytes(hoverText));
        file.commit();
    }
}
