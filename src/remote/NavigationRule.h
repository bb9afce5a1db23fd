#pragma once

#include <QUrl>
#include <functional>

/// Opens an address outside the editor (the default browser, in a real run).
using LinkOpener = std::function<void(const QUrl &)>;

/// Only these schemes leave a notice for the browser: a remote page must not make the
/// editor open local files, run scripts or start programs.
bool opensInBrowser(const QUrl &url);

/// A link the user clicked in a notice: handed to `open` when its scheme may leave,
/// dropped otherwise.
void followClickedLink(const QUrl &url, const LinkOpener &open);
