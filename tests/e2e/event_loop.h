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
// with no timer due soon (below). A zero timeout is the loop glancing at its
// sources between two tasks, and a poll on the display's socket is Xlib or
// xcb waiting for a reply of the X server in the middle of some work:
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
// The loop sleeps until its next timer is due: the poll's timeout is the
// time left on the program's nearest timer, or none when no timer is
// pending. A timer due within a second is work about to be done, not rest:
// Qt brings a tooltip up 500 ms after the pointer came to rest on a control
// with a hint, and takes it away 300 ms after the pointer left the control,
// while the tip stays on screen (polls with 483 to 525 ms and with 285 ms
// left, measured on the program); a check of the screen right then would
// find what is about to change. The loop at rest has no timer pending, or
// one of seconds: a tip on screen goes by itself after 2500 ms (the loop
// polls with about 2 s left once it is up), and Qt's own housekeeping wakes
// the program once, 30 s after start (a poll with 30 s left at start, with
// none once it has run). Menus, message boxes and the keys the tests press
// start no timer. A wait that meets a timer due soon ends a second later at
// most, once the timer has run and the loop sleeps again.
//
// The system calls are read by the numbers the build's own headers give
// them, as the program under test is built for the same machine: poll() is
// there on some architectures only (arm64 and other newer ones have ppoll()
// alone, which glibc's poll() calls), and 32-bit ones with a 64-bit time
// have ppoll_time64() too, with its own layout of the timeout. Reading
// another process's system call and memory takes the right to trace it: a
// parent has it (the soak test starts the program itself), and so does the
// same user where tracing is not kept to a process's own children (Yama's
// ptrace_scope 0), or root.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

#include "x_display.h"

#include <fcntl.h>
#include <linux/time_types.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace eventLoop {

namespace detail {

// Reads `size` bytes at `address` of the process's memory.
inline bool readMemory(qint64 pid, std::uint64_t address, void* into, std::size_t size)
{
    const QByteArray path = QString("/proc/%1/mem").arg(pid).toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
#ifdef __GLIBC__
    // Where off_t has 32 bits, as glibc's 32-bit ABIs have by default, it
    // does not reach the upper half of the address space, where stacks lie.
    const ssize_t got = ::pread64(fd, into, size, off64_t(address));
#else
    const ssize_t got = ::pread(fd, into, size, off_t(address));
#endif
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

// The system call the main thread of a process is in, with its first
// three arguments; none while it runs.
struct SystemCall {
    long number = -1;
    std::uint64_t args[3] = {};
};

inline std::optional<SystemCall> currentCall(qint64 pid)
{
    // "NR ARG1 ... ARG6 SP PC" while in a system call, "running" or
    // "-1 SP PC" otherwise. The main thread's id is the process id.
    QFile file(QString("/proc/%1/task/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    if (fields.size() < 4)
        return std::nullopt;
    SystemCall call;
    bool ok = false;
    call.number = fields[0].toLong(&ok);
    if (!ok || call.number < 0)
        return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i)
        call.args[i] = fields[qsizetype(i) + 1].toULongLong(nullptr, 16);
    return call;
}

// The timeout a ppoll() was given at `address` in the process's memory,
// rounded up to whole milliseconds: -1 for none (a null address).
template <typename TimeSpec>
std::optional<std::int64_t> timeoutAt(qint64 pid, std::uint64_t address)
{
    if (address == 0)
        return -1;
    TimeSpec span{};
    if (!readMemory(pid, address, &span, sizeof span) || span.tv_sec < 0 || span.tv_nsec < 0)
        return std::nullopt;
    return std::int64_t(span.tv_sec) * 1000 + (std::int64_t(span.tv_nsec) + 999999) / 1000000;
}

// How long a poll waits at most, in whole milliseconds: -1 for no limit;
// none where the call is no poll or its timeout cannot be read.
inline std::optional<std::int64_t> pollTimeoutMs(qint64 pid, const SystemCall& call)
{
    switch (call.number) {
#ifdef __NR_poll
    // poll(fds, nfds, milliseconds), where the architecture has it; negative: none.
    case __NR_poll: return std::max<std::int64_t>(std::int32_t(call.args[2]), -1);
#endif
    // ppoll(fds, nfds, timespec*, sigmask), null for none: Qt's own loop,
    // and glib's poll() where there is no poll system call. Its timespec
    // has the kernel's long fields (32 bits on a 32-bit architecture).
    case __NR_ppoll: return timeoutAt<__kernel_old_timespec>(pid, call.args[2]);
#ifdef __NR_ppoll_time64
    // The same with 64-bit fields, on 32-bit architectures.
    case __NR_ppoll_time64: return timeoutAt<__kernel_timespec>(pid, call.args[2]);
#endif
    default: return std::nullopt;
    }
}

// Whether an event loop's wake-up is among the `count` descriptors watched
// at `fds` in the process's memory.
inline bool watchesEventFd(qint64 pid, std::uint64_t fds, std::uint64_t count)
{
    if (count == 0 || count > 64)
        return false;
    pollfd watched[64];
    if (!readMemory(pid, fds, watched, sizeof(pollfd) * count))
        return false;
    for (std::uint64_t i = 0; i < count; ++i)
        if (isEventFd(pid, watched[i].fd))
            return true;
    return false;
}

}  // namespace detail

// A timer of the program due within this is work still to come.
inline constexpr std::int64_t timerDueSoonMs = 1000;

// True when the main thread of process `pid` sleeps in its event loop, with
// no timer due soon.
inline bool resting(qint64 pid)
{
    const std::optional<detail::SystemCall> call = detail::currentCall(pid);
    if (!call)
        return false;

    // read(fd, buffer, count): Wine waiting to be woken.
    constexpr std::uint64_t wineWakeUpSize = 16;
    if (call->number == __NR_read)
        return call->args[2] == wineWakeUpSize && detail::isOwnWaitPipe(pid, int(call->args[0]));

    const std::optional<std::int64_t> timeout = detail::pollTimeoutMs(pid, *call);
    if (!timeout || (*timeout >= 0 && *timeout < timerDueSoonMs))
        return false;
    return detail::watchesEventFd(pid, call->args[0], call->args[1]);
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
