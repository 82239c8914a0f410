#pragma once
// Whether a program under test has done everything it was given to do, read
// from outside through /proc.
//
// A ping answered over X only proves that the program has read the events
// sent before it: Qt answers it while reading them, and hands the input read
// with it to the widgets afterwards, one or more turns of its event loop
// later. What the input then causes (a menu command opening a message box,
// say) happens later still. The program has done all that once its main
// thread sleeps in the event loop: in poll() on the loop's wake-up eventfd,
// with a timeout that is not zero. A zero timeout is the loop glancing at
// its sources between two tasks, and a poll on the display's socket is Xlib
// or xcb waiting for a reply of the X server in the middle of some work:
// neither is rest.
//
// Linux on x86-64 only, as the tests are. Reading another process's system
// call and memory takes the right to trace it: a parent has it (the soak
// test starts the program itself), and so does the same user where tracing
// is not kept to a process's own children (Yama's ptrace_scope 0), or root.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

#include "x_display.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

namespace eventLoop {

namespace detail {

// Reads `size` bytes at `address` of the process's memory.
inline bool readMemory(qint64 pid, std::uint64_t address, void* into, std::size_t size)
{
    const QByteArray path = QString("/proc/%1/mem").arg(pid).toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t got = ::pread(fd, into, size, off_t(address));
    ::close(fd);
    return got == ssize_t(size);
}

// The wake-up of an event loop, glib's or Qt's own, is an eventfd.
inline bool isEventFd(qint64 pid, int fd)
{
    const QByteArray link = QString("/proc/%1/fd/%2").arg(pid).arg(fd).toLocal8Bit();
    char target[64] = {};
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    return length > 0 && QByteArray(target, length) == "anon_inode:[eventfd]";
}

}  // namespace detail

// True when the main thread of process `pid` sleeps in its event loop.
inline bool resting(qint64 pid)
{
    // "NR ARG1 ... ARG6 SP PC" while in a system call, "running" or
    // "-1 SP PC" otherwise. The main thread's id is the process id.
    QFile file(QString("/proc/%1/task/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    if (fields.size() < 4)
        return false;
    bool ok = false;
    const long number = fields[0].toLong(&ok);
    if (!ok)
        return false;
    const std::uint64_t fds = fields[1].toULongLong(nullptr, 16);
    const std::uint64_t count = fields[2].toULongLong(nullptr, 16);
    const std::uint64_t timeout = fields[3].toULongLong(nullptr, 16);

    constexpr long poll = 7;     // poll(fds, nfds, milliseconds), as glib calls it
    constexpr long ppoll = 271;  // ppoll(fds, nfds, timespec*, sigmask), Qt's own loop
    bool waits = false;
    if (number == poll) {
        waits = std::uint32_t(timeout) != 0;
    } else if (number == ppoll) {
        timespec span{};
        waits = timeout == 0
            || (detail::readMemory(pid, timeout, &span, sizeof span) && (span.tv_sec != 0 || span.tv_nsec != 0));
    }
    if (!waits || count == 0 || count > 64)
        return false;

    struct PollFd {
        int fd;
        short events;
        short revents;
    };
    PollFd watched[64];
    if (!detail::readMemory(pid, fds, watched, sizeof(PollFd) * count))
        return false;
    for (std::uint64_t i = 0; i < count; ++i)
        if (detail::isEventFd(pid, watched[i].fd))
            return true;
    return false;
}

// Waits until the main thread of `pid` rests; false after `timeoutMs`.
inline bool waitUntilResting(qint64 pid, int timeoutMs)
{
    return QTest::qWaitFor([pid] { return resting(pid); }, timeoutMs);
}

// Waits until the program that owns `window` has done everything it was
// sent: the input read (a ping answered), its event loop resting, and one
// more ping answered, which comes back behind every request it made
// meanwhile, so the X server has its new windows too.
inline bool settled(XDisplay& x, Window window, qint64 pid, int timeoutMs)
{
    return x.ping(window, timeoutMs) && waitUntilResting(pid, timeoutMs) && x.ping(window, timeoutMs);
}

}  // namespace eventLoop
