#include "WebPageView.h"

#include <QUrl>
#include <QWebEngineView>

namespace {

class WebPageView : public PageView
{
public:
    explicit WebPageView(QWidget *parent) : m_view(new QWebEngineView(parent))
    {
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
    }

    QWidget *widget() override { return m_view; }
    void load(const QString &filePath) override { m_view->load(QUrl::fromLocalFile(filePath)); }

private:
    QWebEngineView *m_view; // owned by its parent widget
};

} // namespace

std::unique_ptr<PageView> makeWebPageView(QWidget *parent)
{
    return std::make_unique<WebPageView>(parent);
}
