#include "WebPageView.h"

#include <QFontDatabase>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The tooltip page is sized at 8 pixels a GBK byte: a face whose Latin letters are half
// as wide as its Chinese characters fills that box exactly.
QString evenWidthFace()
{
    for (const char16_t *face : {u"SimSun", u"NSimSun", u"WenQuanYi Micro Hei Mono"}) {
        if (QFontDatabase::hasFamily(QString::fromUtf16(face)))
            return QString::fromUtf16(face);
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

/// A page that lets a filter refuse the navigations of its main frame.
class FilteredPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    NavigationFilter filter;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        // Frames inside a page stay the page's business; only the view's own address is guarded.
        return !isMainFrame || !filter || filter(url);
    }
};

class WebPageView : public PageView
{
public:
    explicit WebPageView(QWidget *parent) : m_view(new QWebEngineView(parent)), m_page(new FilteredPage(m_view))
    {
        m_view->setPage(m_page);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        QWebEngineSettings *settings = m_view->settings();
        // The pages ask for no scroll bars; this engine needs to be told so.
        settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        settings->setFontFamily(QWebEngineSettings::StandardFont, evenWidthFace());
        settings->setFontSize(QWebEngineSettings::DefaultFontSize, 16);
    }

    QWidget *widget() override { return m_view; }
    void load(const QString &filePath) override { m_view->load(QUrl::fromLocalFile(filePath)); }
    void setNavigationFilter(NavigationFilter filter) override { m_page->filter = std::move(filter); }

private:
    QWebEngineView *m_view; // owned by its parent widget
    FilteredPage *m_page;   // owned by the view
};

} // namespace

extern "C" Q_DECL_EXPORT PageView *tarnelMakeWebPageView(QWidget *parent)
{
    return new WebPageView(parent);
}
