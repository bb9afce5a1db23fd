#pragma once

#include <QString>
#include <atomic>
#include <thread>

/// A FIFO made for a test, watched so that the test cannot hang on it. Opening a FIFO
/// waits for the other end: once `patienceMilliseconds` have passed, the guard keeps
/// opening the FIFO from both ends and closing it again until it ends, so a reader stuck
/// on it gets end-of-file, a writer gets its bytes taken, and the test fails instead of
/// hanging. Unix only; on other systems nothing is made.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString &path, int patienceMilliseconds = 3000);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    bool made() const { return m_made; }
    /// Whether something opened the FIFO for reading and had to be let go.
    bool readerReleased() const { return m_released; }
    /// Whether something wrote into the FIFO.
    bool written() const { return m_written; }

private:
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_written{false};
    std::thread m_thread;
};
