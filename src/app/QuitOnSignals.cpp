#include "QuitOnSignals.h"

#include <QCoreApplication>

// The one place with POSIX calls: a signal handler may do little more than write to a
// descriptor, so it wakes the event loop through a socket pair.
#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler can reach nothing but this; it is set once, before any handler runs.
int signalWriteEnd = -1;

extern "C" void wakeTheEventLoop(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
}

} // namespace

void quitOnTerminationSignals(std::function<void()> beforeQuitting)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    signalWriteEnd = ends[0];
    auto *notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, beforeQuitting] {
        notifier->setEnabled(false);
        if (beforeQuitting)
            beforeQuitting();
        // exit(), not quit(): it also ends a dialog's loop, and no window may refuse it.
        QCoreApplication::exit(0);
    });

    struct sigaction action = {};
    action.sa_handler = wakeTheEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
#else
void quitOnTerminationSignals(std::function<void()>) {}
#endif
