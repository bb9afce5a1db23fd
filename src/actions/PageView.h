#pragma once

#include <QString>
#include <functional>
#include <memory>

class QUrl;
class QWidget;

/// Decides whether a view may go to an address; false keeps the view where it is.
using NavigationFilter = std::function<bool(const QUrl &)>;

/// A view that shows a local HTML page. The editor's pages render in a web engine, which
/// costs much the moment a view exists, so views are made only when first needed.
class PageView
{
public:
    virtual ~PageView() = default;
    virtual QWidget *widget() = 0;
    virtual void load(const QString &filePath) = 0;
    /// Asked before every navigation of the page, its own load included.
    virtual void setNavigationFilter(NavigationFilter filter) = 0;
};

/// Makes a page view as a child of `parent`.
using PageViewFactory = std::function<std::unique_ptr<PageView>(QWidget *parent)>;
