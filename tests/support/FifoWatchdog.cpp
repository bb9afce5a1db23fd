#include "FifoWatchdog.h"

#include <QFile>
#include <chrono>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

FifoWatchdog::FifoWatchdog(const QString &path, int patienceMilliseconds)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    m_made = ::mkfifo(name.constData(), 0600) == 0;
    if (!m_made)
        return;
    m_thread = std::thread([this, name, patienceMilliseconds] {
        const auto step = std::chrono::milliseconds(10);
        for (int waited = 0; waited < patienceMilliseconds && !m_stop; waited += 10)
            std::this_thread::sleep_for(step);
        while (!m_stop) {
            // Without O_NONBLOCK this would wait for a reader itself; with it, it opens only
            // when one is waiting.
            const int writing = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (writing >= 0) {
                m_released = true;
                ::close(writing);
            }
            // Opening the reading end never waits; a writer waiting for it goes on.
            const int reading = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            if (reading >= 0) {
                std::this_thread::sleep_for(step);
                char bytes[4096];
                while (::read(reading, bytes, sizeof bytes) > 0)
                    m_written = true;
                ::close(reading);
            }
            std::this_thread::sleep_for(step);
        }
    });
#else
    Q_UNUSED(path);
    Q_UNUSED(patienceMilliseconds);
#endif
}

FifoWatchdog::~FifoWatchdog()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}
