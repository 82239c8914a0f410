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
// A Windows program under Wine rests in WaitMessage(), once PeekMessage()
// has found no message left (GetMessage() rests the same way): its thread
// waits for the Wine server to wake it, in read() of a 16-byte wake-up on the
// read end of the thread's own wait pipe (whose write end the thread keeps
// too). Wine gets there only once nothing is left to do, no message and no
// window to paint, and hands the painted pixels to the X server before it
// waits. Its other reads (the replies to its requests to the server) come on
// a pipe whose write end only the server holds.
//
// Linux on x86-64 only, as the tests are. Reading another process's system
// call and memory takes the right to trace it: a parent has it (the soak
// test starts the program itself), and so does the same user where tracing
// is not kept to a process's own children (Yama's ptrace_scope 0), or root.

#include <QByteArray>
#include <QDir>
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

// What a descriptor of the process is ("pipe:[1234]", "socket:[…]", a path).
inline QByteArray linkOf(qint64 pid, int fd)
{
    const QByteArray link = QString("/proc/%1/fd/%2").arg(pid).arg(fd).toLocal8Bit();
    char target[256] = {};
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    return length > 0 ? QByteArray(target, length) : QByteArray();
}

// The wake-up of an event loop, glib's or Qt's own, is an eventfd.
inline bool isEventFd(qint64 pid, int fd)
{
    return linkOf(pid, fd) == "anon_inode:[eventfd]";
}

// Whether the descriptor is open for writing (O_WRONLY or O_RDWR).
inline bool writable(qint64 pid, int fd)
{
    QFile info(QString("/proc/%1/fdinfo/%2").arg(pid).arg(fd));
    if (!info.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : info.readAll().split('\n'))
        if (line.startsWith("flags:"))
            return (line.mid(6).trimmed().toUInt(nullptr, 8) & O_ACCMODE) != O_RDONLY;
    return false;
}

// Under Wine: `fd` is the read end of a pipe whose write end the process holds as well.
inline bool isOwnWaitPipe(qint64 pid, int fd)
{
    const QByteArray pipe = linkOf(pid, fd);
    if (!pipe.startsWith("pipe:") || writable(pid, fd))
        return false;
    const QDir fds(QString("/proc/%1/fd").arg(pid));
    for (const QString& other : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const int otherFd = other.toInt();
        if (otherFd != fd && linkOf(pid, otherFd) == pipe && writable(pid, otherFd))
            return true;
    }
    return false;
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
    // The first three arguments.
    std::uint64_t args[3];
    for (std::size_t i = 0; i < 3; ++i)
        args[i] = fields[qsizetype(i) + 1].toULongLong(nullptr, 16);

    constexpr long read = 0;  // read(fd, buffer, count), Wine waiting to be woken
    constexpr std::uint64_t wineWakeUpSize = 16;
    if (number == read)
        return args[2] == wineWakeUpSize && detail::isOwnWaitPipe(pid, int(args[0]));

    const std::uint64_t fds = args[0];
    const std::uint64_t count = args[1];
    const std::uint64_t timeout = args[2];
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
