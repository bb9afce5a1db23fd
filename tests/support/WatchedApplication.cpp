/*
 * Wraps event delivery so that registered watchers hear about input events. notify calls every
 * watcher's before, delivers the event, then calls after with the event type. Watchers are kept in
 * a map under increasing keys, so they are called in registration order.
 */
#include "WatchedApplication.h"

#include <vector>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
    case QEvent::FocusOut: return true;
    default: return false;
    }
}

} // namespace

WatchedApplication *WatchedApplication::instance()
{
    return dynamic_cast<WatchedApplication *>(QCoreApplication::instance());
}

int WatchedApplication::addWatcher(Watcher watcher)
{
    m_watchers.emplace(m_nextKey, std::move(watcher));
    return m_nextKey++;
}

void WatchedApplication::removeWatcher(int key)
{
    m_watchers.erase(key);
}

bool WatchedApplication::notify(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Non-input events, and any event while no watcher is registered, go straight through.
    if (!isInput(type) || m_watchers.empty())
        return QApplication::notify(receiver, event);
    // A watcher may go while the event is handled (its fixture ends the editor).
    std::vector<int> keys;
    // Keys are copied first so that each one is looked up again after delivery. A watcher removed
    // during handling is skipped, and one added during handling gets neither call.
    for (const auto &[key, watcher] : m_watchers) {
        keys.push_back(key);
        watcher.before();
    }
    const bool handled = QApplication::notify(receiver, event);
    for (int key : keys) {
        const auto watcher = m_watchers.find(key);
        if (watcher != m_watchers.end())
            watcher->second.after(type);
    }
    return handled;
}
