#pragma once

#include <QApplication>
#include <functional>
#include <map>

/// The tests' application: around each input event it delivers (mouse, keys, wheel, drag
/// and drop, focus, context menu, shortcut) it tells its watchers, so that a fixture can
/// check what the handling of the event did to its document.
class WatchedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Watcher
    {
        std::function<void()> before;
        std::function<void(QEvent::Type type)> after;
    };

    /// The running application when it is one, else null.
    static WatchedApplication *instance();

    /// Returns a key for removeWatcher.
    int addWatcher(Watcher watcher);
    void removeWatcher(int key);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::map<int, Watcher> m_watchers;
    int m_nextKey = 0;
};
