#pragma once

#include <QUrl>
#include <functional>

/// Opens an address outside the editor (the default browser, in a real run).
using LinkOpener = std::function<void(const QUrl &)>;

/// Only these schemes leave a notice view for the browser: a remote page must not make
/// the editor open local files or start programs.
bool opensInBrowser(const QUrl &url);

/// A notice view loads its page itself once; every later navigation is a followed link,
/// which goes to the browser (when its scheme is safe) and never into the view.
class FirstNavigationOnly
{
public:
    explicit FirstNavigationOnly(LinkOpener open) : m_open(std::move(open)) {}

    /// Whether the view may navigate to `url`.
    bool allow(const QUrl &url);

private:
    LinkOpener m_open;
    bool m_navigated = false;
};
