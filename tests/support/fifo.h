#pragma once
// A FIFO put where the program expects a file. Opening a FIFO to read waits
// for a writer: one stands ready here, so that a program that opens it gets a
// few bytes and an end instead of hanging, and the test can see that it did.
#include <QFile>
#include <QString>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FifoInPlace {
public:
    explicit FifoInPlace(const QString &path) {
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) != 0)
            return;
        // Kept to let the writer go at the end, wherever the FIFO went.
        m_handle = ::open(name.constData(), O_PATH | O_CLOEXEC);
        m_writer = std::thread([this, name] {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            if (!m_released)
                m_opened = true;
            [[maybe_unused]] const ssize_t written = ::write(fd, "ORDIVO?", 7);
            ::close(fd);
        });
    }
    ~FifoInPlace() {
        if (!m_writer.joinable())
            return;
        m_released = true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_handle);
        const int reader = ::open(self.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_writer.join();
        if (reader >= 0)
            ::close(reader);
        ::close(m_handle);
    }
    FifoInPlace(const FifoInPlace &) = delete;
    FifoInPlace &operator=(const FifoInPlace &) = delete;

    bool made() const { return m_handle >= 0; }
    // The program opened it and read it to its end.
    bool opened() const { return m_opened; }

private:
    int m_handle = -1;
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_released{false};
    std::thread m_writer;
};
